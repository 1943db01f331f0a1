#include "features/home/today_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/exams/test_entries.h"
#include "features/home/today_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"
#include "session/session_controller.h"
#include "ui/first_frame.h"
#include "ui/query_adapter.h"
#include "ui/record_list_model.h"
#include "usage/study_log_controller.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace qv {

namespace {

// Debug lines only: "qv.home.debug=true" in QT_LOGGING_RULES shows them (the
// start-up benchmark reads the first one).
Q_LOGGING_CATEGORY(lcHome, "qv.home", QtInfoMsg)

// How many recently opened items the continue strip shows.
constexpr qsizetype recentShown = 6;

// What a pull refreshes, in this order: the tab's own values and those of the
// cards placed in it (a card's value nobody asked for yet is not asked).
const QStringList &refreshedOnPull()
{
    static const QStringList names{
        QStringLiteral("myTests"),
        QStringLiteral("myCourses"),
        QStringLiteral("myAccount"),
        QStringLiteral("myLiveClasses"),
        QStringLiteral("unreadComments"),
        QStringLiteral("myProfile"),
        QStringLiteral("myBanners"),
        QStringLiteral("myTodayPlan"),
        QStringLiteral("myAssignments"),
        QStringLiteral("myChallenges"),
        QStringLiteral("myStreak"),
        QStringLiteral("myExams"),
        QStringLiteral("myFeedbackDue"),
        QStringLiteral("myNews"),
        QStringLiteral("myShorts"),
        QStringLiteral("myGallery"),
        QStringLiteral("myVideoRequests"),
    };
    return names;
}

QString segment(const QString &pattern, const QString &name, const QString &value)
{
    return pathFor(pattern, {{name, value}});
}

} // namespace

TodayController::TodayController(QObject *parent)
    : QObject(parent), m_liveClasses(new RecordListModel(MyLiveClass::staticMetaObject, this)),
      m_recent(new RecordListModel(RecentItem::staticMetaObject, this)),
      m_pull(new PullToRefresh(this, &TodayController::refreshingChanged))
{
    followLanguage(this, [this] {
        updateComingUp();
        Q_EMIT changed();
    });
}

TodayController::~TodayController() = default;

void TodayController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    DataProviders &data = *m_deps.data;
    m_tests = new QueryAdapter(data.myTests(), this);
    m_courses = new QueryAdapter(data.myCourses(), this);
    Q_EMIT queriesChanged();
    for (Query *source :
        std::initializer_list<Query *>{&data.myTests(), &data.myLiveClasses(), &data.myAccount()})
        connect(source, &Query::changed, this, &TodayController::rebuild);
    for (Query *source : std::initializer_list<Query *>{&data.myTests(), &data.myCourses()})
        connect(source, &Query::changed, this, &TodayController::noteContentShown);
    if (m_deps.sessions)
        connect(m_deps.sessions, &SessionController::changed, this, &TodayController::rebuild);
    if (m_deps.studyLog)
        connect(m_deps.studyLog, &StudyLogController::changed, this, &TodayController::rebuild);
    // Made before its tab was placed in a window, it watches for the window.
    if (auto *tab = qobject_cast<QQuickItem *>(parent()))
        connect(tab, &QQuickItem::windowChanged, this, &TodayController::noteContentShown);
    rebuild();
    noteContentShown();
}

TodayController::Dependencies TodayController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(),
        .sessions = app.sessions(),
        .studyLog = &app.services().studyLog(),
        .router = app.router(),
        .clock = &QDateTime::currentDateTime};
}

void TodayController::noteContentShown()
{
    const auto settled
        = [](const Query &query) { return !query.loading() && (query.hasValue() || query.failed()); };
    auto *tab = qobject_cast<QQuickItem *>(parent());
    if (m_contentShown || m_awaitingContentFrame || !tab || !tab->window() || !settled(m_deps.data->myTests())
        || !settled(m_deps.data->myCourses()))
        return;
    m_awaitingContentFrame = true;
    const QPointer<TodayController> self = this;
    afterFirstFrame(*tab->window(), [self] {
        // Once per run: the moment a start with a stored sign-in is ready
        // for the student (the start-up benchmark reads it).
        static bool noted = false;
        if (!noted) {
            noted = true;
            qCDebug(lcHome) << "The Today tab's content is on screen";
        }
        if (!self)
            return;
        self->m_contentShown = true;
        Q_EMIT self->contentShownChanged();
    });
    // A settled list that changes nothing on screen (still empty) draws no
    // frame of its own.
    tab->window()->update();
}

void TodayController::rebuild()
{
    DataProviders &data = *m_deps.data;
    m_now = m_deps.clock();

    // A list that is loading or failed without earlier data counts as empty.
    const QList<MyTest> tests = data.myTests().value().value_or(QList<MyTest>());
    const std::optional<MyTest> focus = today::focusTest(tests, m_now);
    m_focus = focus ? QVariant::fromValue(*focus) : QVariant();
    m_comingUpTests = today::comingUp(tests, focus, m_now);
    updateComingUp();

    const QList<MyLiveClass> live = data.myLiveClasses().value().value_or(QList<MyLiveClass>());
    m_liveClasses->setRecords(live);
    m_anyOnAir
        = std::any_of(live.cbegin(), live.cend(), [](const MyLiveClass &item) { return item.onAir(); });

    m_recent->setRecords(
        m_deps.studyLog ? m_deps.studyLog->log().recent.mid(0, recentShown) : QList<RecentItem>());

    const std::optional<StudentAccount> &account = data.myAccount().value();
    const std::optional<today::FeeReminder> fee
        = account ? today::feeReminder(*account, m_now) : std::nullopt;
    m_feeShown = fee.has_value();
    m_feeOverdue = fee && fee->overdue;
    m_feeAmount = fee ? fee->amount : 0;
    m_feeCourseTitle = fee ? fee->courseTitle : QString();
    m_feeDue = fee ? fee->due : QDateTime();
    Q_EMIT changed();
}

QString TodayController::greeting() const
{
    return today::greetingText(today::greetingAt(m_now.time()), currentLanguage());
}

QString TodayController::studentName() const
{
    const std::optional<SignIn> active = m_deps.sessions ? m_deps.sessions->active() : std::nullopt;
    return active ? active->name : QString();
}

QString TodayController::firstName() const
{
    return today::firstNameOf(studentName());
}

QString TodayController::coachingLabel() const
{
    const std::optional<SignIn> active = m_deps.sessions ? m_deps.sessions->active() : std::nullopt;
    return active ? active->coachingLabel() : QString();
}

bool TodayController::manyCoachings() const
{
    return m_deps.sessions && m_deps.sessions->sessions().signIns.size() > 1;
}

QString TodayController::liveWhen(const QDateTime &startsAt, const QString &language) const
{
    return today::liveWhen(startsAt, m_now, languageNamed(language));
}

void TodayController::updateComingUp()
{
    QList<TestEntry> rows;
    for (const MyTest &test : std::as_const(m_comingUpTests))
        rows.append(tests::testEntry(test, m_now, currentLanguage()));
    // The same rows again (a source started loading, or its answer changed
    // nothing here) leave the list as it is: a new list has the view build
    // every row again, and replay their entrance.
    if (rows == m_comingUp)
        return;
    m_comingUp = rows;
    Q_EMIT comingUpChanged();
}

void TodayController::openTest(const QString &testId)
{
    const QList<MyTest> list
        = m_deps.data ? m_deps.data->myTests().value().value_or(QList<MyTest>()) : QList<MyTest>();
    const auto test = std::find_if(
        list.cbegin(), list.cend(), [&testId](const MyTest &one) { return one.testId == testId; });
    if (test == list.cend())
        return;
    if (test->inProgress()) {
        startTest(testId);
        return;
    }
    m_asked = *test;
    Q_EMIT changed();
    Q_EMIT startAsked();
}

TestEntry TodayController::asked() const
{
    // Made when read, so that an open sheet follows a change of language.
    return m_asked ? tests::testEntry(*m_asked, m_now, currentLanguage()) : TestEntry();
}

void TodayController::startTest(const QString &testId)
{
    if (m_deps.router)
        m_deps.router->push(segment(QStringLiteral("/test/:testId"), QStringLiteral("testId"), testId));
}

void TodayController::openCourse(const QString &courseId)
{
    if (m_deps.router)
        m_deps.router->push(
            segment(QStringLiteral("/course/:courseId"), QStringLiteral("courseId"), courseId));
}

void TodayController::openMaterial(const QString &materialId, const QString &courseId)
{
    if (!m_deps.router)
        return;
    QString route
        = segment(QStringLiteral("/material/:materialId"), QStringLiteral("materialId"), materialId);
    if (!courseId.isEmpty())
        route += QStringLiteral("?course=") + QString::fromLatin1(QUrl::toPercentEncoding(courseId));
    m_deps.router->push(route);
}

void TodayController::openLive(const QString &materialId)
{
    if (m_deps.router)
        m_deps.router->push(
            segment(QStringLiteral("/live/:materialId"), QStringLiteral("materialId"), materialId));
}

void TodayController::openChats()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/chats"));
}

void TodayController::openFees()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/fees"));
}

bool TodayController::refreshing() const
{
    return m_pull->refreshing();
}

void TodayController::refresh()
{
    if (!m_deps.data)
        return;
    DataProviders *data = m_deps.data;
    m_pull->start(
        [data] {
            // The tab's own lists exist already; the cards' values only when
            // a card asked for them.
            for (const QString &name : refreshedOnPull())
                data->refreshHeld(name);
        },
        {&data->myTests(), &data->myCourses()});
}

} // namespace qv
