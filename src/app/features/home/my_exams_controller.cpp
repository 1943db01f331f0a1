/*
 * Sends exam changes to the backend and puts the list it answers with into the shared query, so
 * whoever watches that query sees the change without a second request.
 */
#include "features/home/my_exams_controller.h"

#include "data/data_providers.h"

#include <QPointer>

namespace qv {

MyExamsController::MyExamsController(DataProviders &data, StudyApiSource api, QObject *parent)
    : QObject(parent), m_data(&data), m_api(std::move(api))
{ }

QueryOf<std::optional<QList<MyExam>>> &MyExamsController::state()
{
    return m_data->myExams();
}

QCoro::Task<> MyExamsController::save(QString date, std::optional<QString> id, QString name)
{
    // Nothing after the await reads a member: the data pointer is a local that turns null if its
    // object goes, and the shared pointer keeps the API alive meanwhile.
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
    // A failed request throws here, which skips setValue.
    QList<MyExam> exams = co_await std::move(pending);
    if (data)
        data->myExams().setValue(std::move(exams));
}

} // namespace qv
