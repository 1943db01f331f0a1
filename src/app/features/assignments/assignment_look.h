#pragma once

#include "api/assignment_models.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace qv {

// The label and colour of a hand-in state for QML, as the singleton
// `AssignmentLook`. `state` is a SubmissionState by number (pending 0,
// missing 1, submitted 2, checked 3, redo 4); `language` is `Kit.language`,
// passed so that a binding reads the label again when the language switches.
class AssignmentLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString stateLabel(int state, const QString &language);
    Q_INVOKABLE static QColor stateColor(int state);

    // Violet to hand in, red missed, blue submitted, green checked, amber
    // redo: wherever a state shows.
    static QColor colorOf(SubmissionState state);
};

} // namespace qv
