#pragma once

#include "api/study_api.h"
#include "data/query.h"

#include <QObject>

namespace qv {

class DataProviders;

// myExamsProvider: the student's exams. Saving and deleting replace the list
// with the backend's answer; a failure reaches the caller and keeps the list.
class MyExamsController : public QObject
{
    Q_OBJECT

public:
    // `data` must outlive the controller.
    MyExamsController(DataProviders &data, StudyApiSource api, QObject *parent = nullptr);

    QueryOf<std::optional<QList<MyExam>>> &state();
    // `date` is a day key; `id` none adds an exam.
    QCoro::Task<> save(QString date, std::optional<QString> id, QString name);
    QCoro::Task<> remove(QString examId);

private:
    DataProviders *m_data;
    StudyApiSource m_api;
};

} // namespace qv
