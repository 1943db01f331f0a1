#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

namespace qv {

// One item of a markup list: its marker ("•", or "1.", "2.", …), its text
// as rich text (escaped, bold and italic the only tags) and without marks.
struct MarkupItemView
{
    Q_GADGET
    QML_VALUE_TYPE(markupItem)
    Q_PROPERTY(QString marker MEMBER marker CONSTANT)
    Q_PROPERTY(QString richText MEMBER richText CONSTANT)
    Q_PROPERTY(QString plainText MEMBER plainText CONSTANT)

public:
    QString marker;
    QString richText;
    QString plainText;
};

// One block of a markup text as `MarkupText` lays it out. `richText` (and
// each item's) holds the source text escaped, with bold and italic as the
// only tags; `plainText` is the same without the marks, for screen readers.
struct MarkupBlockView
{
    Q_GADGET
    QML_VALUE_TYPE(markupBlock)
    Q_PROPERTY(bool heading MEMBER heading CONSTANT)
    Q_PROPERTY(bool list MEMBER list CONSTANT)
    // 1 to 3 for a heading.
    Q_PROPERTY(int level MEMBER level CONSTANT)
    Q_PROPERTY(QString richText MEMBER richText CONSTANT)
    Q_PROPERTY(QString plainText MEMBER plainText CONSTANT)
    // A list's items; none for a heading or a paragraph.
    Q_PROPERTY(QList<qv::MarkupItemView> items MEMBER items CONSTANT)

public:
    bool heading = false;
    bool list = false;
    int level = 0;
    QString richText;
    QString plainText;
    QList<MarkupItemView> items;
};

// The blocks of a teacher's markup for QML, as the singleton `Markup`.
class MarkupView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Markup)
    QML_SINGLETON

public:
    using QObject::QObject;

    // Parsed afresh at every call; none for a blank text.
    Q_INVOKABLE static QList<qv::MarkupBlockView> blocks(const QString &text);
};

} // namespace qv
