/*
 * Builds the strings the assignment list, its pages and the due card display. Nothing is stored
 * here: each call takes the language and looks its words up afresh, so callers get new text after
 * a language switch simply by calling again. Dates go through the shared formatter in the same
 * language, so one line never mixes two.
 */
#include "features/assignments/assignment_texts.h"

#include "api/model_reading.h"
#include "ui/kit_format.h"

using namespace Qt::StringLiterals;

namespace qv::assignments {

namespace {

// QT_TRANSLATE_NOOP only marks a literal for extraction; the lookup happens here, so the context
// must match the one in the macros.
QString assignmentText(Language language, const char *source)
{
    return textIn(language, "qv::Assignments", source);
}

} // namespace

QString stateLabel(SubmissionState state, Language language)
{
    // Pending, like a value outside the enum, falls to the last return. Without a default label,
    // compilers can warn when a new state is not handled.
    switch (state) {
    case SubmissionState::Pending:
        break;
    case SubmissionState::Missing:
        return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Missed"));
    case SubmissionState::Submitted:
        return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Submitted"));
    case SubmissionState::Checked:
        return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Checked"));
    case SubmissionState::Redo:
        return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Do it again"));
    }
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "To hand in"));
}

QString rowDueLine(const QString &courseTitle, const QDateTime &dueAt, Language language)
{
    QStringList pieces;
    if (!courseTitle.isEmpty())
        pieces.append(courseTitle);
    // With neither course nor due time the result is an empty string; with just one of them there
    // is no separator.
    if (isGivenMoment(dueAt)) {
        pieces.append(assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Due %1"))
                          .arg(formatDateTime(dueAt, language)));
    }
    return pieces.join(u" · "_s);
}

QString dueSoonCaption(qsizetype count, Language language)
{
    if (count == 1)
        return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "Assignment due soon"));
    return assignmentText(language, QT_TRANSLATE_NOOP("qv::Assignments", "%1 assignments due soon"))
        .arg(count);
}

QString dueSoonLine(const MyAssignment &assignment, Language language)
{
    if (!isGivenMoment(assignment.dueAt))
        return assignment.title;
    return assignment.title + u" · "_s + formatDateTime(assignment.dueAt, language);
}

} // namespace qv::assignments
