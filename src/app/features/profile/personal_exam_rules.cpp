#include "features/profile/personal_exam_rules.h"

#include <algorithm>

namespace qv::exams {

qint64 personalCount(const QList<MyExam> &exams)
{
    return std::count_if(exams.begin(), exams.end(), [](const MyExam &exam) { return exam.personal; });
}

bool canAddExam(const std::optional<QList<MyExam>> &exams)
{
    return personalCount(exams.value_or(QList<MyExam>())) < kPersonalExamLimit;
}

QString limitMessage(Language language)
{
    return textIn(
        language, "qv::MyExams", QT_TRANSLATE_NOOP("qv::MyExams", "You can add up to %1 exams of your own."))
        .arg(kPersonalExamLimit);
}

QDate lastExamDay(const QDate &today)
{
    // QDate::addYears keeps to the calendar: a day that the target year
    // lacks becomes the last day of that month.
    return today.addYears(5);
}

QDate pickerStart(const std::optional<QDate> &chosen, const QDate &today)
{
    if (!chosen || !chosen->isValid() || *chosen < today)
        return today;
    return *chosen;
}

bool canSaveExam(const QString &name, const std::optional<QDate> &day, bool saving)
{
    return !name.trimmed().isEmpty() && day.has_value() && !saving;
}

QString deleteTitle(const QString &name, Language language)
{
    //: %1 is the exam's name.
    return textIn(language, "qv::MyExams", QT_TRANSLATE_NOOP("qv::MyExams", "Delete “%1”?")).arg(name);
}

} // namespace qv::exams
