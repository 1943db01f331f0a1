#pragma once

#include "api/streak_models.h"
#include "ui/kit_language.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The student's own exams: how many may be added, the days the date picker
// offers and when the form may save.
namespace qv::exams {

inline constexpr qint64 kPersonalExamLimit = 5;

// The exams the student added (the coaching's do not count).
qint64 personalCount(const QList<MyExam> &exams);
// Below the limit.
bool canAddExam(const std::optional<QList<MyExam>> &exams);
// "You can add up to 5 exams of your own."
QString limitMessage(Language language);

// The last day the picker offers: the same month and day five years on, by
// the calendar (29 February falls back to 28 February in a common year).
QDate lastExamDay(const QDate &today);
// Where the picker opens: the chosen day, unless there is none or it lies
// before today.
QDate pickerStart(const std::optional<QDate> &chosen, const QDate &today);
// A name with something besides blanks, a day, and no save under way.
bool canSaveExam(const QString &name, const std::optional<QDate> &day, bool saving);

// "Delete “<name>”?"
QString deleteTitle(const QString &name, Language language);

} // namespace qv::exams
