#include "desktop/desk_sidebar_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "desktop/desk_place.h"
#include "desktop/desk_sidebar_state.h"
#include "features/profile/sign_out.h"
#include "providers.h"
#include "router.h"
#include "session/phone_numbers.h"
#include "session/session_controller.h"
#include "ui/record_list_model.h"
#include "usage/study_log_controller.h"

#include <QPointer>
#include <QTextBoundaryFinder>

namespace qv {

namespace {

QString route(const QString &pattern, const QString &name, const QString &value)
{
    return pathFor(pattern, {{name, value}});
}

} // namespace

DeskSidebarController::DeskSidebarController(QObject *parent)
    : QObject(parent), m_courses(new RecordListModel(SidebarCourse::staticMetaObject, this))
{ }

DeskSidebarController::~DeskSidebarController() = default;

void DeskSidebarController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    DataProviders &data = *m_deps.data;
    connect(&data.myCourses(), &Query::changed, this, &DeskSidebarController::rebuild);
    connect(&data, &DataProviders::badgeChanged, this, &DeskSidebarController::changed);
    // The badge's sources are asked as the sidebar appears.
    data.myInbox();
    data.unreadComments();
    if (m_deps.studyLog)
        connect(m_deps.studyLog, &StudyLogController::changed, this, &DeskSidebarController::rebuild);
    if (m_deps.sessions)
        connect(m_deps.sessions, &SessionController::changed, this, &DeskSidebarController::changed);
    if (m_deps.state)
        connect(m_deps.state, &DeskSidebarState::changed, this, &DeskSidebarController::rebuild);
    rebuild();
}

DeskSidebarController::Dependencies DeskSidebarController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    return {.data = &app.services().data(),
        .studyLog = &app.services().studyLog(),
        .sessions = app.sessions(),
        .router = app.router(),
        .state = &app.services().deskSidebar(),
        .api = [scope] { return scope->studyApi(); },
        .brand = scope->brand(),
        .signOutLimit = std::chrono::seconds(5)};
}

void DeskSidebarController::setLocation(const QString &location)
{
    if (m_location == location)
        return;
    m_location = location;
    Q_EMIT locationChanged();
    if (m_deps.data)
        rebuild();
}

void DeskSidebarController::rebuild()
{
    // A reload, or a failed one, keeps the last list; none before the first.
    const QList<MyCourse> courses = m_deps.data->myCourses().value().value_or(QList<MyCourse>());
    const DeskPlace place = deskPlace(m_location.isEmpty() ? std::nullopt : std::optional(m_location));
    if (m_deps.state) {
        QStringList ids;
        for (const MyCourse &course : courses)
            ids.append(course.id);
        // May change the shared tree, which comes back here through its
        // change signal; the rows below are then made anew.
        m_deps.state->choose(ids, place.courseId, m_synced);
    }
    const std::optional<QString> open = m_deps.state ? m_deps.state->openCourse() : std::nullopt;
    const QList<RecentItem> recent = m_deps.studyLog ? m_deps.studyLog->log().recent : QList<RecentItem>();

    QList<SidebarCourse> rows;
    for (const MyCourse &course : courses) {
        SidebarCourse row;
        row.id = course.id;
        row.title = course.title;
        row.open = open == course.id;
        row.current = place.courseId == course.id;
        row.subjectsSelected = row.current && place.section == QStringLiteral("subjects");
        row.testsSelected = row.current && place.section == QStringLiteral("tests");
        const auto last = std::find_if(recent.cbegin(), recent.cend(),
            [&course](const RecentItem &item) { return item.courseId == course.id; });
        if (last != recent.cend()) {
            row.lastItemId = last->id;
            row.continueSelected = row.current && place.section == QStringLiteral("material:") + last->id;
        }
        rows.append(row);
    }
    m_courses->setRecords(rows);
    Q_EMIT changed();
}

QString DeskSidebarController::initial() const
{
    const QString name = title();
    if (name.isEmpty())
        return QStringLiteral("Q");
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = finder.toNextBoundary();
    return (end <= 0 ? name : name.left(end)).toUpper();
}

QString DeskSidebarController::coachingLabel() const
{
    const std::optional<SignIn> active = m_deps.sessions ? m_deps.sessions->active() : std::nullopt;
    return active ? active->coachingLabel() : QString();
}

QString DeskSidebarController::studentName() const
{
    const std::optional<SignIn> active = m_deps.sessions ? m_deps.sessions->active() : std::nullopt;
    return active ? active->name : QString();
}

QString DeskSidebarController::phone() const
{
    const std::optional<SignIn> active = m_deps.sessions ? m_deps.sessions->active() : std::nullopt;
    return active ? showPhone(active->phone) : QString();
}

bool DeskSidebarController::signedIn() const
{
    return m_deps.sessions && m_deps.sessions->active().has_value();
}

int DeskSidebarController::notificationsBadge() const
{
    return m_deps.data ? m_deps.data->notificationsBadge() : 0;
}

bool DeskSidebarController::collapsed() const
{
    return m_deps.state && m_deps.state->collapsed();
}

void DeskSidebarController::openSection(int tab)
{
    if (m_deps.router)
        m_deps.router->go(tab == 0 ? QStringLiteral("/") : QStringLiteral("/?tab=") + QString::number(tab));
}

void DeskSidebarController::toggleCourse(const QString &courseId)
{
    if (m_deps.state)
        m_deps.state->toggleCourse(courseId);
}

void DeskSidebarController::toggleCollapsed()
{
    if (m_deps.state)
        m_deps.state->setCollapsed(!m_deps.state->collapsed());
}

void DeskSidebarController::openSubjects(const QString &courseId)
{
    if (m_deps.router)
        m_deps.router->push(route(QStringLiteral("/course/:courseId"), QStringLiteral("courseId"), courseId));
}

void DeskSidebarController::openTests(const QString &courseId)
{
    if (m_deps.router)
        m_deps.router->push(
            route(QStringLiteral("/course/:courseId/tests"), QStringLiteral("courseId"), courseId));
}

void DeskSidebarController::continueLesson(const QString &courseId)
{
    if (!m_deps.router || !m_deps.studyLog)
        return;
    for (const RecentItem &item : m_deps.studyLog->log().recent) {
        if (item.courseId != courseId)
            continue;
        m_deps.router->push(
            route(QStringLiteral("/material/:materialId"), QStringLiteral("materialId"), item.id)
            + QStringLiteral("?course=") + QString::fromLatin1(QUrl::toPercentEncoding(courseId)));
        return;
    }
}

void DeskSidebarController::openNotifications()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/notifications"));
}

void DeskSidebarController::openHelp()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/about"));
}

void DeskSidebarController::editProfile()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/profile/edit"));
}

void DeskSidebarController::signOut()
{
    signOutNow();
}

QCoro::Task<> DeskSidebarController::signOutNow()
{
    const QPointer<DeskSidebarController> self = this;
    const std::optional<SignIn> active = m_deps.sessions ? m_deps.sessions->active() : std::nullopt;
    if (!active)
        co_return;
    co_await signOutOf({.sessions = m_deps.sessions,
                           .router = m_deps.router,
                           .api = m_deps.api,
                           .limit = m_deps.signOutLimit,
                           .after = {}},
        *active, QPointer<QObject>(this));
    if (self)
        Q_EMIT signedOut();
}

} // namespace qv
