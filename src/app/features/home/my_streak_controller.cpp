/*
 * Saves the study goal or the reminder and puts the streak the backend answers with into the
 * shared query.
 */
#include "features/home/my_streak_controller.h"

#include "data/data_providers.h"

#include <QPointer>

namespace qv {

MyStreakController::MyStreakController(DataProviders &data, StudyApiSource api, QObject *parent)
    : QObject(parent), m_data(&data), m_api(std::move(api))
{ }

QueryOf<std::optional<MyStreak>> &MyStreakController::state()
{
    return m_data->myStreak();
}

QCoro::Task<> MyStreakController::save(std::optional<int> minutes, std::optional<bool> reminderOn)
{
    // Taken before the await, so that the code after it needs no member of this controller and can
    // see whether the data is still there.
    const QPointer<DataProviders> data = m_data;
    const std::shared_ptr<StudyApi> api = m_api();
    QCoro::Task<MyStreak> pending = api->setMyStudyGoal(minutes, reminderOn);
    MyStreak streak = co_await std::move(pending);
    if (data)
        data->myStreak().setValue(std::move(streak));
}

} // namespace qv
