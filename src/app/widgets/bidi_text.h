#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace qv {

// Mixed-script text for `BidiText`, as the QML singleton `Bidi`
// (bidi_paragraphs.h holds the rules).
class BidiTextRules : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Bidi)
    QML_SINGLETON

public:
    using QObject::QObject;
    static BidiTextRules *create(QQmlEngine *, QJSEngine *) { return new BidiTextRules; }

    // The paragraphs as maps of `text` (with a direction mark in front, so
    // that the text lays out in its paragraph's direction whatever its first
    // letter), `rightToLeft` and `blank` (nothing but white space).
    Q_INVOKABLE static QVariantList paragraphs(const QString &text);
    // The one-paragraph form for a line limit, with its direction mark.
    Q_INVOKABLE static QString joined(const QString &text);
    Q_INVOKABLE static bool rightToLeft(const QString &text);
};

} // namespace qv
