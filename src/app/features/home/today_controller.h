#pragma once

#include "api/test_models.h"
#include "features/exams/test_rows.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <functional>
#include <optional>

namespace qv {

class DataProviders;
class PullToRefresh;
class QueryAdapter;
class RecordListModel;
class Router;
class SessionController;
class StudentApp;
class StudyLogController;

// The Today tab's state: the header (greeting, coaching), the test
// that needs attention now, the tests coming up, the live classes, the
// lessons to continue, the fee reminder and the courses, all of the active
// coaching, worked out again whenever one of their sources changes; the
// routes its cards open; and the pull to refresh.
//
// Made by TodayTab.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class TodayController : public QObject, public UsesApp<TodayController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ui/query_adapter.h")
    Q_MOC_INCLUDE("ui/record_list_model.h")

    // The moment the values below were worked out for.
    Q_PROPERTY(QDateTime now READ now NOTIFY changed)
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString firstName READ firstName NOTIFY changed)
    Q_PROPERTY(QString studentName READ studentName NOTIFY changed)
    Q_PROPERTY(QString coachingLabel READ coachingLabel NOTIFY changed)
    // More than one coaching is signed in.
    Q_PROPERTY(bool manyCoachings READ manyCoachings NOTIFY changed)

    // The test list and the course list as queries (loading, failure).
    Q_PROPERTY(qv::QueryAdapter *tests READ tests NOTIFY queriesChanged)
    Q_PROPERTY(qv::QueryAdapter *courses READ courses NOTIFY queriesChanged)
    // The focus test (a MyTest), or nothing.
    Q_PROPERTY(QVariant focus READ focus NOTIFY changed)
    // The tests coming up, at most four, as the tests feature's rows show
    // them (see testEntry).
    Q_PROPERTY(QList<qv::TestEntry> comingUp READ comingUp NOTIFY comingUpChanged)
    // The test the start sheet asks about last, in the language shown now.
    Q_PROPERTY(qv::TestEntry asked READ asked NOTIFY changed)
    // MyLiveClass rows in the backend's order.
    Q_PROPERTY(qv::RecordListModel *liveClasses READ liveClasses CONSTANT)
    Q_PROPERTY(bool anyOnAir READ anyOnAir NOTIFY changed)
    // RecentItem rows, newest first, at most six.
    Q_PROPERTY(qv::RecordListModel *recent READ recent CONSTANT)

    // The fee reminder: shown, overdue (red) or due soon (amber), the
    // amount, the instalment's course and its due date.
    Q_PROPERTY(bool feeShown READ feeShown NOTIFY changed)
    Q_PROPERTY(bool feeOverdue READ feeOverdue NOTIFY changed)
    Q_PROPERTY(double feeAmount READ feeAmount NOTIFY changed)
    Q_PROPERTY(QString feeCourseTitle READ feeCourseTitle NOTIFY changed)
    Q_PROPERTY(QDateTime feeDue READ feeDue NOTIFY changed)

    // A pull to refresh is waiting for the tests and the courses.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

    // The tests and the courses have arrived (or failed) and a frame with
    // them is on screen. What lies below the first screen waits for it, so
    // that the first screen comes first.
    Q_PROPERTY(bool contentShown READ contentShown NOTIFY contentShownChanged)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        // The active sign-in: name and coaching of the header.
        SessionController *sessions = nullptr;
        // The recently opened lessons.
        StudyLogController *studyLog = nullptr;
        Router *router = nullptr;
        // The local time now.
        Clock clock = &QDateTime::currentDateTime;
    };

    explicit TodayController(QObject *parent = nullptr);
    ~TodayController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QDateTime now() const { return m_now; }
    QString greeting() const;
    QString firstName() const;
    QString studentName() const;
    QString coachingLabel() const;
    bool manyCoachings() const;
    QueryAdapter *tests() const { return m_tests; }
    QueryAdapter *courses() const { return m_courses; }
    QVariant focus() const { return m_focus; }
    QList<TestEntry> comingUp() const { return m_comingUp; }
    TestEntry asked() const;
    RecordListModel *liveClasses() const { return m_liveClasses; }
    bool anyOnAir() const { return m_anyOnAir; }
    RecordListModel *recent() const { return m_recent; }
    bool feeShown() const { return m_feeShown; }
    bool feeOverdue() const { return m_feeOverdue; }
    double feeAmount() const { return m_feeAmount; }
    QString feeCourseTitle() const { return m_feeCourseTitle; }
    QDateTime feeDue() const { return m_feeDue; }
    bool refreshing() const;
    bool contentShown() const { return m_contentShown; }

    // A live class's start in `language` ("en" or "hi"), seen from `now`.
    Q_INVOKABLE QString liveWhen(const QDateTime &startsAt, const QString &language) const;

    // A test of the tab tapped (the focus card, a row coming up): a test in
    // progress resumes at once; any other becomes `asked` and the start
    // sheet asks about it first (`startAsked`), whose "Start now" calls
    // `startTest`. A test no longer in the list does nothing.
    Q_INVOKABLE void openTest(const QString &testId);
    // The attempt screen of a test.
    Q_INVOKABLE void startTest(const QString &testId);
    // What the other cards open.
    Q_INVOKABLE void openCourse(const QString &courseId);
    // "/material/<id>", with "?course=<courseId>" when it has one.
    Q_INVOKABLE void openMaterial(const QString &materialId, const QString &courseId);
    Q_INVOKABLE void openLive(const QString &materialId);
    Q_INVOKABLE void openChats();
    Q_INVOKABLE void openFees();

    // The pull to refresh: asks every value of the tab (and the cards
    // placed in it) again, and waits for the tests and the courses only,
    // their failures included. A pull while one waits is ignored.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void comingUpChanged();
    // The start sheet should ask about `asked` before its attempt starts.
    void startAsked();
    void queriesChanged();
    void refreshingChanged();
    void contentShownChanged();

private:
    void rebuild();
    // The rows of the tests coming up, in the language shown now.
    void updateComingUp();
    // Once the tests and the courses have first arrived, waits for the frame
    // that shows them: then `contentShown` (and a debug line, once a run).
    void noteContentShown();

    Dependencies m_deps;
    QueryAdapter *m_tests = nullptr;
    QueryAdapter *m_courses = nullptr;
    QList<MyTest> m_comingUpTests;
    QList<TestEntry> m_comingUp;
    std::optional<MyTest> m_asked;
    RecordListModel *m_liveClasses;
    RecordListModel *m_recent;
    QDateTime m_now;
    QVariant m_focus;
    bool m_anyOnAir = false;
    bool m_feeShown = false;
    bool m_feeOverdue = false;
    double m_feeAmount = 0;
    QString m_feeCourseTitle;
    QDateTime m_feeDue;
    PullToRefresh *m_pull;
    bool m_awaitingContentFrame = false;
    bool m_contentShown = false;
};

} // namespace qv
