#pragma once

#include "api/study_api.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QSet>

#include <QCoroTask>

#include <optional>

namespace qv {

class PullToRefresh;
class QueryAdapter;
class RecordListModel;
class StudentApp;
class VideoUploadsController;
template<typename T>
class QueryOf;

// The lectures screen: the student's lecture requests newest first as cards
// (each with the upload of its video while one runs), whether lectures are
// open and a new request may be asked, and cancelling a request. Opening it
// resumes the stored uploads and asks the requests afresh. Cards follow the
// requests, the uploads, the cancels under way and the language.
class LecturesController : public QObject, public UsesApp<LecturesController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")
    Q_MOC_INCLUDE("ui/record_list_model.h")
    // "en" or "hi": the language of the cards' texts.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // The request to tint, "" for none.
    Q_PROPERTY(QString highlightId READ highlightId WRITE setHighlightId NOTIFY changed)
    // The requests as the async view shows them: empty on a backend without
    // lectures.
    Q_PROPERTY(qv::QueryAdapter *lectures READ lectures NOTIFY lecturesChanged)
    // Loaded, and the coaching takes lectures.
    Q_PROPERTY(bool lecturesOn READ lecturesOn NOTIFY changed)
    // Loaded, and a new request may be asked ("I want to teach").
    Q_PROPERTY(bool canRequest READ canRequest NOTIFY changed)
    // LectureCardItem rows, newest first.
    Q_PROPERTY(qv::RecordListModel *cards READ cards CONSTANT)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        QueryOf<std::optional<MyLectures>> *lectures = nullptr;
        VideoUploadsController *uploads = nullptr;
        StudyApiSource api;
    };

    explicit LecturesController(QObject *parent = nullptr);
    ~LecturesController() override;

    // Both must outlive this object. Resumes the stored uploads and asks
    // the requests again.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString language() const;
    void setLanguage(const QString &language);
    QString highlightId() const { return m_highlightId; }
    void setHighlightId(const QString &id);
    QueryAdapter *lectures() const { return m_adapter; }
    bool lecturesOn() const;
    bool canRequest() const;
    RecordListModel *cards() const { return m_cards; }
    bool refreshing() const;

    // Cancels a request (the student has confirmed): its button is disabled
    // meanwhile; `cancelled` once the backend did, then the requests are
    // asked again.
    Q_INVOKABLE void cancel(const QString &requestId);
    // Pull to refresh: the requests again.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void lecturesChanged();
    void refreshingChanged();
    void cancelled();
    void failed(const qv::ErrorInfo &error);

private:
    void rebuild();
    QCoro::Task<> runCancel(QString requestId);

    Dependencies m_deps;
    QueryAdapter *m_adapter = nullptr;
    RecordListModel *m_cards;
    PullToRefresh *m_pull;
    int m_language = 0;
    QString m_highlightId;
    QSet<QString> m_cancelling;
};

} // namespace qv
