/*
 * Turns a hand-in state into its label and colour. Numbers from QML are first brought into the
 * enum's range, then take the same path as typed callers of `colorOf`.
 */
#include "features/assignments/assignment_look.h"

#include "features/assignments/assignment_texts.h"
#include "ui/palette.h"

#include <algorithm>

namespace qv {

namespace {

SubmissionState assignmentLookState(int state)
{
    // A number outside the enum takes the nearest end: -1 becomes Pending and 7 becomes Redo.
    return SubmissionState(std::clamp(state, int(SubmissionState::Pending), int(SubmissionState::Redo)));
}

} // namespace

QString AssignmentLook::stateLabel(int state, const QString &language)
{
    return assignments::stateLabel(assignmentLookState(state), languageNamed(language));
}

QColor AssignmentLook::stateColor(int state)
{
    return colorOf(assignmentLookState(state));
}

QColor AssignmentLook::colorOf(SubmissionState state)
{
    switch (state) {
    // Pending leaves the switch for the violet below, which is also the answer for a value no case
    // names.
    case SubmissionState::Pending:
        break;
    case SubmissionState::Missing:
        return QColor::fromRgba(palette::danger);
    case SubmissionState::Submitted:
        return QColor::fromRgba(palette::teal);
    case SubmissionState::Checked:
        return QColor::fromRgba(palette::success);
    case SubmissionState::Redo:
        return QColor::fromRgba(palette::amber);
    }
    return QColor::fromRgba(palette::violet);
}

} // namespace qv
