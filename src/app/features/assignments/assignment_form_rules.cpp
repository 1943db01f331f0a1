/*
 * Holds the answer form's decisions as plain functions of their arguments, with no state, so the
 * assignment page and the form can ask them at any time.
 */
#include "features/assignments/assignment_form_rules.h"

using namespace Qt::StringLiterals;

namespace qv::assignmentForm {

bool isSpeaking(const MyAssignmentDetail &detail)
{
    return detail.ielts && detail.ielts->speaking;
}

bool formShown(const MyAssignmentDetail &detail, bool again)
{
    if (!detail.canSubmit)
        return false;
    return !detail.submission || again || detail.state == SubmissionState::Redo;
}

QString recordingName(qsizetype attached, const QString &clipName)
{
    const qsizetype dot = clipName.lastIndexOf(u'.');
    const QString extension = dot >= 0 ? clipName.mid(dot) : u".m4a"_s;
    return u"recording-"_s + QString::number(attached + 1) + extension;
}

// The first failing check decides the answer, so the order is the priority: a spoken task with
// typed text but no recording gives NoRecording, because the text is looked at only after that.
SubmitProblem submitProblem(const SubmitCheck &check)
{
    if (!check.micIdle)
        return SubmitProblem::RecordingRunning;
    if (check.unsentPages > 0)
        return SubmitProblem::RecordingUnsent;
    if (check.speaking && check.pages == 0)
        return SubmitProblem::NoRecording;
    if (check.pages == 0 && check.text.trimmed().isEmpty())
        return check.allowFiles ? SubmitProblem::NothingAdded : SubmitProblem::NothingWritten;
    return SubmitProblem::None;
}

} // namespace qv::assignmentForm
