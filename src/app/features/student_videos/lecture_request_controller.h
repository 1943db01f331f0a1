#pragma once

#include "api/study_api.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>

namespace qv {

class RecordListModel;
class StudentApp;
template<typename T>
class QueryOf;

// The sheet that asks the coaching to let the student teach a topic: the
// student's courses (none while they load or when they failed), the chosen
// course (the only one when there is just one), the topic and the pitch as
// typed, and sending them. `sent` once the backend took the request (the
// lecture requests are asked again first); `failed` keeps everything typed.
class LectureRequestController : public QObject, public UsesApp<LectureRequestController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")
    // MyCourse rows: `id` and `title`.
    Q_PROPERTY(qv::RecordListModel *courses READ courses CONSTANT)
    // "" while none is chosen.
    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY changed)
    Q_PROPERTY(QString topic READ topic WRITE setTopic NOTIFY changed)
    Q_PROPERTY(QString pitch READ pitch WRITE setPitch NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)

public:
    struct Dependencies
    {
        QueryOf<QList<MyCourse>> *courses = nullptr;
        StudyApiSource api;
        // Asks the student's lecture requests again.
        std::function<void()> lecturesChanged;
    };

    explicit LectureRequestController(QObject *parent = nullptr);
    ~LectureRequestController() override;

    // The courses must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    RecordListModel *courses() const { return m_courses; }
    QString courseId() const { return m_courseId; }
    void setCourseId(const QString &courseId);
    QString topic() const { return m_topic; }
    void setTopic(const QString &topic);
    QString pitch() const { return m_pitch; }
    void setPitch(const QString &pitch);
    bool busy() const { return m_busy; }
    // Not busy, a course chosen and a topic of three characters or more.
    bool canSend() const;

    // Sends the request: the trimmed topic, and the trimmed pitch or none.
    Q_INVOKABLE void send();

Q_SIGNALS:
    void changed();
    void sent();
    void failed(const qv::ErrorInfo &error);

private:
    void coursesChanged();
    QCoro::Task<> run(QString courseId, QString topic, std::optional<QString> pitch);

    Dependencies m_deps;
    RecordListModel *m_courses;
    QString m_courseId;
    QString m_topic;
    QString m_pitch;
    bool m_busy = false;
};

} // namespace qv
