#pragma once

#include "api/study_api.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>

namespace qv {

class DataProviders;
class RecordListModel;
class Router;
class StudentApp;
class StudyLogController;

// The Learn tab's state: the title search over every material of every
// course, the shelves' counts, the recently opened items, the live classes
// (desktop form), whether chat is there for "Ask a doubt", and the doubt
// request itself (one at a time, held while the chat it opened is shown).
//
// Made by LearnTab.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class LearnController : public QObject, public UsesApp<LearnController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/record_list_model.h")

    // The search field's text as typed, so that the other layout's field
    // starts with it when the window changes width.
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)
    // Trimmed and lower-cased; empty in the hub.
    Q_PROPERTY(QString query READ query NOTIFY changed)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    // All matches, and the first `matchLimit` of them as LearnMaterial rows.
    Q_PROPERTY(int matchCount READ matchCount NOTIFY changed)
    Q_PROPERTY(int matchLimit READ matchLimit WRITE setMatchLimit NOTIFY changed)
    Q_PROPERTY(qv::RecordListModel *matches READ matches CONSTANT)
    Q_PROPERTY(int documentsCount READ documentsCount NOTIFY changed)
    Q_PROPERTY(int videosCount READ videosCount NOTIFY changed)
    // RecentItem rows, newest first, at most `recentLimit`.
    Q_PROPERTY(int recentLimit READ recentLimit WRITE setRecentLimit NOTIFY changed)
    Q_PROPERTY(qv::RecordListModel *recent READ recent CONSTANT)
    // MyLiveClass rows in the backend's order.
    Q_PROPERTY(qv::RecordListModel *liveClasses READ liveClasses CONSTANT)
    Q_PROPERTY(int liveCount READ liveCount NOTIFY changed)
    // A doubt request runs, or the chat it opened is still shown.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        StudyLogController *studyLog = nullptr;
        Router *router = nullptr;
        StudyApiSource api;
        Clock clock = &QDateTime::currentDateTime;
    };

    explicit LearnController(QObject *parent = nullptr);
    ~LearnController() override;

    // The pointers must outlive this object. Asks for the materials and the
    // live classes.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString searchText() const { return m_searchText; }
    QString query() const { return m_query; }
    bool searching() const { return !m_query.isEmpty(); }
    int matchCount() const { return m_matchCount; }
    int matchLimit() const { return m_matchLimit; }
    void setMatchLimit(int limit);
    RecordListModel *matches() const { return m_matches; }
    int documentsCount() const { return m_documents; }
    int videosCount() const { return m_videos; }
    int recentLimit() const { return m_recentLimit; }
    void setRecentLimit(int limit);
    RecordListModel *recent() const { return m_recent; }
    RecordListModel *liveClasses() const { return m_liveClasses; }
    int liveCount() const { return m_liveCount; }
    bool busy() const { return m_busy; }

    // The search field's text changed.
    Q_INVOKABLE void setSearch(const QString &text);

    // Texts in `language` ("en" or "hi").
    Q_INVOKABLE QString resultsText(int count, const QString &language) const;
    Q_INVOKABLE QString documentsText(int count, const QString &language) const;
    Q_INVOKABLE QString videosText(int count, const QString &language) const;
    Q_INVOKABLE QString liveWhen(const QDateTime &startsAt, const QString &language) const;

    // What the tab opens.
    Q_INVOKABLE void openLibrary(const QString &shelf);
    Q_INVOKABLE void openLiveClasses();
    Q_INVOKABLE void openMaterial(const QString &materialId, const QString &courseId);
    Q_INVOKABLE void openLive(const QString &materialId);

    // "Ask a doubt": with chat open, its rules accepted and doubts on, opens
    // the student's doubts chat (made when there is none); otherwise the
    // chats list, which says why. Ignored while one runs.
    Q_INVOKABLE void askDoubt();

Q_SIGNALS:
    void changed();
    void busyChanged();
    // A doubt request failed; the tab shows it as a short message.
    void failed(const qv::ErrorInfo &error);

private:
    void rebuild();
    QCoro::Task<> runAskDoubt();
    // Pushes `location` and waits until that page is gone again.
    QCoro::Task<> pushAndWait(const QString &location);

    Dependencies m_deps;
    RecordListModel *m_matches;
    RecordListModel *m_recent;
    RecordListModel *m_liveClasses;
    QString m_searchText;
    QString m_query;
    int m_matchCount = 0;
    int m_matchLimit = 30;
    int m_documents = 0;
    int m_videos = 0;
    int m_recentLimit = 6;
    int m_liveCount = 0;
    bool m_busy = false;
};

} // namespace qv
