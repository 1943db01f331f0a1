#pragma once

#include "api/study_api.h"
#include "features/student_videos/video_request_items.h"
#include "ui/query_state.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>
#include <memory>

namespace qv {

class DataProviders;
class StudentApp;
class VideoUploadsController;
template<typename T>
class QueryOf;

// One video request's page: the request (`requestId`) as its page shows it,
// with the state of asking for it for `AsyncView`, whether an upload for it
// is under way, and the two actions on the student's own video, each
// followed by asking every student-video list again.
class VideoRequestController : public qv::QueryState, public UsesApp<VideoRequestController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString requestId READ requestId WRITE setRequestId NOTIFY changed)
    // "en" or "hi": the language of the page's texts.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    Q_PROPERTY(qv::VideoRequestDetail detail READ detail NOTIFY changed)
    // An upload for this request is under way: the page shows its card.
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    // One of the actions runs.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        VideoUploadsController *uploads = nullptr;
        StudyApiSource api;
        // Asks every student-video list again after an action.
        std::function<void()> refreshAll;
        // The error text of a failure, in the language of the moment.
        std::function<QString(const std::exception_ptr &)> errorText;
    };

    explicit VideoRequestController(QObject *parent = nullptr);
    ~VideoRequestController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString requestId() const { return m_requestId; }
    void setRequestId(const QString &requestId);
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    VideoRequestDetail detail() const { return m_detail; }
    bool uploading() const { return m_uploading; }
    bool busy() const { return m_busy; }
    bool refreshing() const;

    bool loading() const override;
    bool hasValue() const override;
    ErrorInfo error() const override;
    void refresh() override;

    // After the student confirmed: withdraws the own video, or takes back
    // the permission to use it. Tells the outcome through `message`.
    Q_INVOKABLE void withdraw();
    Q_INVOKABLE void takeBack();
    QCoro::Task<> act(std::function<QCoro::Task<>(std::shared_ptr<StudyApi>)> run, QString doneText);

    // The texts said after each action, in the language of the moment.
    static QString withdrawnText();
    static QString takenBackText();

Q_SIGNALS:
    // A short message for the student.
    void message(const QString &text);

private:
    void follow();
    void rebuild();

    Dependencies m_deps;
    QString m_requestId;
    QString m_language = QStringLiteral("en");
    std::shared_ptr<QueryOf<MyVideoRequest>> m_query;
    VideoRequestDetail m_detail;
    bool m_uploading = false;
    bool m_busy = false;
    bool m_used = false;
};

} // namespace qv
