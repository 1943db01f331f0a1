/*
 * Holds the input of one exam form and sends it to be saved. start() fills the fields, the setters
 * and the date picker change them, and each accepted change emits the one changed() signal that
 * the form's properties share. saveNow() runs only while canSave() agrees and ends in saved() or
 * failed(), unless the form is gone by then.
 */
#include "features/profile/exam_form_controller.h"

#include "api/model_reading.h"
#include "api/streak_models.h"
#include "app.h"
#include "app_services.h"
#include "features/home/my_exams_controller.h"
#include "features/profile/personal_exam_rules.h"
#include "ui/guarded_run.h"

#include <stdexcept>

namespace qv {

ExamFormController::ExamFormController(QObject *parent) : QObject(parent) { }

void ExamFormController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    Q_EMIT changed();
}

ExamFormController::Dependencies ExamFormController::dependenciesFrom(StudentApp &app)
{
    MyExamsController &exams = app.services().myExams();
    return {.save = [&exams](QString date, std::optional<QString> id,
                        QString name) { return exams.save(std::move(date), std::move(id), std::move(name)); },
        .today = [] { return QDate::currentDate(); }};
}

void ExamFormController::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &) {
        // No app behind the engine: the sheet shows its input and saves nothing.
    }
}

void ExamFormController::start(const QString &id, const QString &name, const QString &dayKey)
{
    // Every field is overwritten, so nothing stays from an earlier use of the form. With an empty
    // id dayKey is ignored and no day is chosen. Lowering m_saving matters after a successful
    // save, which leaves it raised.
    m_id = id;
    m_name = name;
    m_day.reset();
    if (!id.isEmpty())
        m_day = dayOf(dayKey);
    m_saving = false;
    Q_EMIT changed();
}

void ExamFormController::setExamId(const QString &id)
{
    if (m_id == id)
        return;
    m_id = id;
    Q_EMIT changed();
}

void ExamFormController::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT changed();
}

QDate ExamFormController::pickerStart() const
{
    return exams::pickerStart(m_day, earliest());
}

QDate ExamFormController::earliest() const
{
    // The picker's start and the latest day are both worked out from this date, so a replaced
    // `today` moves the whole range.
    return m_deps.today ? m_deps.today() : QDate::currentDate();
}

QDate ExamFormController::latest() const
{
    return exams::lastExamDay(earliest());
}

bool ExamFormController::canSave() const
{
    return exams::canSaveExam(m_name, m_day, m_saving);
}

void ExamFormController::pickDay(const QDateTime &day)
{
    setDay(day.date());
}

void ExamFormController::setDay(QDate day)
{
    // An invalid date, also one from an invalid moment given to pickDay(), leaves the earlier
    // choice in place.
    if (!day.isValid())
        return;
    m_day = day;
    Q_EMIT changed();
}

QCoro::Task<> ExamFormController::saveNow()
{
    // canSave() takes m_saving into account, and the dereference of m_day below relies on it to
    // refuse a form without a day.
    if (!canSave() || !m_deps.save)
        co_return;
    m_saving = true;
    Q_EMIT changed();
    GuardedRun run(this);
    const std::optional<QString> id = m_id.isEmpty() ? std::nullopt : std::optional(m_id);
    const std::exception_ptr failure
        = co_await GuardedRun<>::attempt(m_deps.save(dayKey(*m_day), id, m_name.trimmed()));
    if (!run.alive())
        co_return;
    if (failure) {
        // Lowered before failed() is sent, so a listener already finds the form ready for another
        // try with its input intact.
        m_saving = false;
        Q_EMIT changed();
        Q_EMIT failed(ErrorInfo::from(failure));
        co_return;
    }
    // A save that went through keeps the flag up: the sheet closes.
    Q_EMIT saved();
}
} // namespace qv
