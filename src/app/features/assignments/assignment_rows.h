#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One row of the assignments list, its texts in the language of the moment.
struct AssignmentRowItem
{
    Q_GADGET
    QML_VALUE_TYPE(assignmentRow)
    Q_PROPERTY(QString assignmentId MEMBER assignmentId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // The course and the due time.
    Q_PROPERTY(QString dueLine MEMBER dueLine CONSTANT)
    Q_PROPERTY(QString stateLabel MEMBER stateLabel CONSTANT)
    Q_PROPERTY(QColor stateColor MEMBER stateColor CONSTANT)
    Q_PROPERTY(bool late MEMBER late CONSTANT)
    // "8 / 10"; "" without marks.
    Q_PROPERTY(QString marks MEMBER marks CONSTANT)

public:
    QString assignmentId;
    QString title;
    QString dueLine;
    QString stateLabel;
    QColor stateColor;
    bool late = false;
    QString marks;

    friend bool operator==(const AssignmentRowItem &, const AssignmentRowItem &) = default;
};

// One line of the Today tab's due card.
struct DueSoonItem
{
    Q_GADGET
    QML_VALUE_TYPE(dueSoonLine)
    Q_PROPERTY(QString assignmentId MEMBER assignmentId CONSTANT)
    // The title and the due time.
    Q_PROPERTY(QString text MEMBER text CONSTANT)

public:
    QString assignmentId;
    QString text;

    friend bool operator==(const DueSoonItem &, const DueSoonItem &) = default;
};

} // namespace qv
