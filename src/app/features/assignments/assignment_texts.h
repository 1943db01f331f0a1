#pragma once

#include "api/assignment_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QString>

// The assignment screens' texts, made when read: the label of each hand-in
// state, which the list and the assignment page share, and the lines of the
// list and the Today tab's due card.
namespace qv::assignments {

// "To hand in", "Missed", "Submitted", "Checked" or "Do it again".
QString stateLabel(SubmissionState state, Language language);

// A row's second line: the course, then "Due " and the due time; a due time
// the server did not give is left out.
QString rowDueLine(const QString &courseTitle, const QDateTime &dueAt, Language language);

// The due card's caption: "Assignment due soon" for one, "3 assignments due
// soon" for more.
QString dueSoonCaption(qsizetype count, Language language);
// One line of the due card: the title, " · " and the due time.
QString dueSoonLine(const MyAssignment &assignment, Language language);

} // namespace qv::assignments
