#pragma once

#include "api/study_api.h"
#include "data/query.h"

#include <QObject>

namespace qv {

class DataProviders;

// myStreakProvider: the server's streak; saving the goal or the reminder
// replaces it with the answer. A failure reaches the caller.
class MyStreakController : public QObject
{
    Q_OBJECT

public:
    // `data` must outlive the controller.
    MyStreakController(DataProviders &data, StudyApiSource api, QObject *parent = nullptr);

    QueryOf<std::optional<MyStreak>> &state();
    QCoro::Task<> save(std::optional<int> minutes, std::optional<bool> reminderOn);

private:
    DataProviders *m_data;
    StudyApiSource m_api;
};

} // namespace qv
