#pragma once

#include "data_providers.h"

#include <QObject>

namespace qv {

// myExamsProvider: the student's exams. Saving and deleting replace the list
// with the backend's answer; a failure reaches the caller and keeps the list.
class MyExamsController : public QObject
{
    Q_OBJECT

public:
    MyExamsController(DataProviders &data, DataProviders::ApiSource api, QObject *parent = nullptr);

    QueryOf<std::optional<QList<MyExam>>> &state() { return m_data->myExams(); }
    // `date` is a day key; `id` none adds an exam.
    QCoro::Task<> save(QString date, std::optional<QString> id, QString name);
    QCoro::Task<> remove(QString examId);

private:
    DataProviders *m_data;
    DataProviders::ApiSource m_api;
};

// myStreakProvider: the server's streak; saving the goal or the reminder
// replaces it with the answer. A failure reaches the caller.
class MyStreakController : public QObject
{
    Q_OBJECT

public:
    MyStreakController(DataProviders &data, DataProviders::ApiSource api, QObject *parent = nullptr);

    QueryOf<std::optional<MyStreak>> &state() { return m_data->myStreak(); }
    QCoro::Task<> save(std::optional<int> minutes, std::optional<bool> reminderOn);

private:
    DataProviders *m_data;
    DataProviders::ApiSource m_api;
};

} // namespace qv
