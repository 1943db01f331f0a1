#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>

namespace qv {

// A subject's colours and glyph as QML reads them.
struct SubjectToneValue
{
    Q_GADGET
    QML_VALUE_TYPE(subjectTone)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor soft MEMBER soft CONSTANT)
    Q_PROPERTY(QColor deep MEMBER deep CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)

public:
    QColor accent;
    QColor soft;
    QColor deep;
    QString icon;
};

// `SubjectTone.of(seed, subject)` in QML.
class SubjectToneQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SubjectTone)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE qv::SubjectToneValue of(const QString &seed, const QString &subject = {}) const;
};

} // namespace qv
