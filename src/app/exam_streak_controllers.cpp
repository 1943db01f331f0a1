/*
 * Sends changes to the student's exams and streak to the backend and puts each answer into the
 * shared DataProviders, where state() reads it. The shared value is set only after the answer has
 * come, so an exception from the request leaves it as it was.
 */
#include "exam_streak_controllers.h"

#include <QPointer>

namespace qv {

MyExamsController::MyExamsController(DataProviders &data, DataProviders::ApiSource api, QObject *parent)
    : QObject(parent), m_data(&data), m_api(std::move(api))
{ }

QCoro::Task<> MyExamsController::save(QString date, std::optional<QString> id, QString name)
{
    // The providers may be destroyed during the wait; the QPointer then reads null and the answer
    // is dropped.
    const QPointer<DataProviders> data = m_data;
    const std::shared_ptr<StudyApi> api = m_api();
    QCoro::Task<QList<MyExam>> pending = api->saveMyExam(date, id, name);
    QList<MyExam> exams = co_await std::move(pending);
    if (data)
        data->myExams().setValue(std::move(exams));
}

QCoro::Task<> MyExamsController::remove(QString examId)
{
    const QPointer<DataProviders> data = m_data;
    const std::shared_ptr<StudyApi> api = m_api();
    QCoro::Task<QList<MyExam>> pending = api->deleteMyExam(examId);
    QList<MyExam> exams = co_await std::move(pending);
    if (data)
        data->myExams().setValue(std::move(exams));
}

MyStreakController::MyStreakController(DataProviders &data, DataProviders::ApiSource api, QObject *parent)
    : QObject(parent), m_data(&data), m_api(std::move(api))
{ }

QCoro::Task<> MyStreakController::save(std::optional<int> minutes, std::optional<bool> reminderOn)
{
    const QPointer<DataProviders> data = m_data;
    // Held as a shared pointer in the coroutine, so the API object outlives the request even if
    // its source lets go of it.
    const std::shared_ptr<StudyApi> api = m_api();
    QCoro::Task<MyStreak> pending = api->setMyStudyGoal(minutes, reminderOn);
    MyStreak streak = co_await std::move(pending);
    if (data)
        data->myStreak().setValue(std::move(streak));
}

} // namespace qv
