/*
 * Feeds the profile tab: it gathers what the providers and controllers hold, builds the menu rows
 * from it and answers for the student's details. use() stores the dependencies, connects their
 * change signals to rebuild() and runs it a first time. rebuild() renews the active sign-in, the
 * streak and the groups, then emits changed(); the small getters are worked out at each read. Taps
 * come back through activate(), which opens routes, handles two actions itself and passes the rest
 * on through requested(). A dependency that is not set leads to empty or default answers.
 */
#include "features/profile/profile_tab_controller.h"

#include "app.h"
#include "app_services.h"
#include "chat/chat_availability.h"
#include "data/data_providers.h"
#include "features/home/streak_rules.h"
#include "features/profile/app_version.h"
#include "features/profile/profile_menu_rules.h"
#include "features/profile/profile_tab_rules.h"
#include "features/store/coupons_seen.h"
#include "features/student_videos/video_request_rules.h"
#include "features/student_videos/video_uploads_controller.h"
#include "l10n/l10n.h"
#include "l10n/language_notifier.h"
#include "l10n/locale_controller.h"
#include "providers.h"
#include "router.h"
#include "session/phone_numbers.h"
#include "session/session_controller.h"
#include "ui/clipboard_text.h"
#include "ui/kit_helpers.h"
#include "usage/screen_time_controller.h"
#include "usage/study_log_controller.h"

#include <QPointer>

namespace qv {

namespace {

// Converts a menu entry to the type QML reads. The tint is 0xAARRGGBB, and fromRgba keeps its
// alpha byte. The badge is raised to at least 0, because a bubble has no use for a negative count:
// -1 becomes 0, which means no bubble.
ProfileMenuRow profileMenuRowOf(const profile::MenuEntry &entry)
{
    return {.icon = entry.icon,
        .tint = QColor::fromRgba(entry.tint),
        .label = entry.label,
        .detail = entry.detail,
        .action = entry.action,
        .key = entry.key,
        .badge = int(std::max<qint64>(entry.badge, 0))};
}

// Flattens two layers into one: the outer optional is empty while the query has no value, the
// inner one when the answer itself holds nothing. Callers see nullopt for both, so a caller that
// must tell a failure apart has to ask the query's failed().
template<typename T>
std::optional<T> profileValueOf(const QueryOf<std::optional<T>> &query)
{
    const auto &value = query.value();
    return value ? *value : std::nullopt;
}

} // namespace

// The rows hold finished texts, so a language change needs a full rebuild.
ProfileTabController::ProfileTabController(QObject *parent) : QObject(parent)
{
    followLanguage(this, &ProfileTabController::rebuild);
}

ProfileTabController::~ProfileTabController() = default;

// Meant to be called once for a controller, since follow() adds connections and does not remove
// earlier ones. It connects before the first rebuild, so that a change arriving from then on is
// not missed.
void ProfileTabController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    follow();
    rebuild();
}

// Collects the real dependencies from the running app. The pointers are borrowed, and the lambdas
// capture `scope` and `screenTime` as plain pointers, so the app's scope and services have to
// outlive the controller.
ProfileTabController::Dependencies ProfileTabController::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    AppScope *scope = &app.scope();
    ScreenTimeController *screenTime = &services.screenTime();
    return {.data = &services.data(),
        .sessions = app.sessions(),
        .router = app.router(),
        .locale = &scope->locale(),
        .studyLog = &services.studyLog(),
        .chat = &services.chatAvailability(),
        .coupons = &services.couponsSeen(),
        .uploads = &services.videoUploads(),
        .brand = scope->brand(),
        .versionLabel = [] { return std::optional<QString>(AppVersion::current().label()); },
        .studyToday = [screenTime] { return screenTime->studyToday(); },
        .copy = &copyToClipboard,
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
        .signOut = {.sessions = app.sessions(),
            .router = app.router(),
            .api = [scope] { return scope->studyApi(); },
            .limit = std::chrono::seconds(5),
            .after = {}},
        .clock = &QDateTime::currentDateTime};
}

// Connects whatever can change the tab's content to the one rebuild() slot. A new source of facts
// has to be added here too, or the menu shows it only after some other change.
void ProfileTabController::follow()
{
    const auto rebuildOn = [this](const Query &query) {
        connect(&query, &Query::changed, this, &ProfileTabController::rebuild);
    };
    if (DataProviders *data = m_deps.data) {
        // Reading each one asks for it the first time.
        rebuildOn(data->me());
        rebuildOn(data->myAttendance());
        rebuildOn(data->myScores());
        rebuildOn(data->myStreak());
        rebuildOn(data->myRewards());
        rebuildOn(data->myExams());
        rebuildOn(data->myCertificates());
        rebuildOn(data->myCoupons());
        rebuildOn(data->myReferral());
        rebuildOn(data->myNews());
        rebuildOn(data->myShorts());
        rebuildOn(data->myGallery());
        rebuildOn(data->myVideoRequests());
        rebuildOn(data->myLectures());
        rebuildOn(data->unreadComments());
        // The result is dropped on purpose: the call gets the inbox loading, and its effect on the
        // count arrives through badgeChanged below.
        data->myInbox();
        connect(data, &DataProviders::badgeChanged, this, &ProfileTabController::rebuild);
    }
    if (m_deps.sessions)
        connect(m_deps.sessions, &SessionController::changed, this, &ProfileTabController::rebuild);
    if (m_deps.locale)
        connect(m_deps.locale, &LocaleController::changed, this, &ProfileTabController::rebuild);
    if (m_deps.studyLog)
        connect(m_deps.studyLog, &StudyLogController::changed, this, &ProfileTabController::rebuild);
    if (m_deps.chat)
        connect(m_deps.chat, &ChatAvailability::changed, this, &ProfileTabController::rebuild);
    if (m_deps.coupons)
        connect(m_deps.coupons, &CouponsSeen::changed, this, &ProfileTabController::rebuild);
    if (m_deps.uploads)
        connect(m_deps.uploads, &VideoUploadsController::changed, this, &ProfileTabController::rebuild);
}

// Recomputes everything from the current state and keeps nothing from the last run, so it can be
// called at any time and in any order of signals.
void ProfileTabController::rebuild()
{
    // Kept as a member because the name, the coaching label, signedIn() and signing out rely on it
    // between rebuilds.
    m_target = m_deps.sessions ? m_deps.sessions->active() : std::nullopt;
    DataProviders *data = m_deps.data;
    const QDateTime now = m_deps.clock ? m_deps.clock() : QDateTime();
    const StudyLog log = m_deps.studyLog ? m_deps.studyLog->log() : StudyLog();
    // Without a screen-time source, the pair says that 0 was studied on the day of `now`.
    const std::pair<QString, qint64> studied
        = m_deps.studyToday ? m_deps.studyToday() : std::pair<QString, qint64>{StudyLog::dayKey(now), 0};
    const home::StreakNow streak
        = home::streakNow(data ? profileValueOf(data->myStreak()) : std::nullopt, log, now, studied);
    m_streak = int(streak.shown.current);

    // The defaults of MenuFacts count wherever a dependency is absent: without a chat service, for
    // example, chatShown stays true.
    profile::MenuFacts facts;
    facts.goalMinutes = streak.streak.goalMinutes;
    if (m_deps.chat) {
        facts.chatShown = m_deps.chat->available() && !m_deps.chat->listFailed();
        facts.chatUnread = m_deps.chat->unread();
    }
    if (data) {
        // Rewards that are not badges are skipped: two badges and a coupon give 2. While nothing
        // has loaded, the loop runs over an empty list.
        for (const MyReward &reward : data->myRewards().value().value_or(QList<MyReward>())) {
            if (reward.prize.isBadge())
                ++facts.badgePrizes;
        }
        facts.exams = profileValueOf(data->myExams());
        const auto &certificates = data->myCertificates();
        // A failed query hides the row whatever value it still holds, so the failure is checked
        // before the value.
        if (!certificates.failed()) {
            if (const auto list = profileValueOf(certificates))
                facts.certificates = list->size();
        }
        // Only a failure hides the coupons; while they load, the row stays.
        facts.couponsShown = !data->myCoupons().failed();
        const std::optional<MyReferral> referral = profileValueOf(data->myReferral());
        facts.referShown = referral && referral->enabled;
        facts.notifications = data->notificationsBadge();
        facts.unreadComments = data->unreadComments().value().value_or(0);
        if (const auto news = profileValueOf(data->myNews()))
            facts.newsUnread = news->unread;
        if (const auto shorts = profileValueOf(data->myShorts()))
            facts.shortsUnwatched = shorts->unwatched;
        facts.galleryShown = profileValueOf(data->myGallery()).has_value();
        const auto requests = profileValueOf(data->myVideoRequests());
        // An empty list leaves the fact unset and the row hidden. A list of three requests that
        // are all sent gives 0, which keeps the row. The upload statuses are passed along so they
        // can count in what is left to send.
        if (requests && !requests->isEmpty()) {
            facts.videosToSend = requestsToSend(
                *requests, m_deps.uploads ? m_deps.uploads->statuses() : QMap<QString, UploadStatus>())
                                     .size();
        }
        const auto lectures = profileValueOf(data->myLectures());
        facts.lecturesOn = lectures && lectures->lecturesOn;
    }
    if (m_deps.coupons)
        facts.newCoupons = m_deps.coupons->newCount();
    if (m_deps.sessions)
        facts.signIns = m_deps.sessions->sessions().signIns.size();
    // Without a choice the code stays empty, which the menu shows as the phone's language.
    if (m_deps.locale && m_deps.locale->choice())
        facts.localeCode = canonicalLanguage(*m_deps.locale->choice());
    if (m_deps.versionLabel)
        facts.versionLabel = m_deps.versionLabel();

    m_groups.clear();
    for (const profile::MenuGroup &group : profile::menuGroups(facts, currentLanguage())) {
        ProfileMenuGroupRow row{
            .key = group.key, .title = group.title, .entries = {}, .position = group.position};
        for (const profile::MenuEntry &entry : group.entries)
            row.entries.append(profileMenuRowOf(entry));
        m_groups.append(row);
    }
    // Emitted last, so that a reader who reacts to it finds the new groups, streak and sign-in
    // together. It is sent even when nothing differs.
    Q_EMIT changed();
}

// Passes on both the profile and the active sign-in, so a name can be found before the profile has
// loaded.
QString ProfileTabController::name() const
{
    return profile::studentName(m_deps.data ? m_deps.data->me().value() : std::nullopt, m_target);
}

QString ProfileTabController::phone() const
{
    // The two branches give a temporary optional, which the const reference keeps alive to the end
    // of the method.
    const auto &student = m_deps.data ? m_deps.data->me().value() : std::nullopt;
    return student ? profile::plusPhone(student->phone) : QString();
}

QString ProfileTabController::shownPhone() const
{
    const auto &student = m_deps.data ? m_deps.data->me().value() : std::nullopt;
    return student ? showPhone(student->phone) : QString();
}

QString ProfileTabController::coachingLabel() const
{
    return m_target ? m_target->coachingLabel() : QString();
}

QString ProfileTabController::parentLine() const
{
    return profile::parentLine(m_deps.data ? m_deps.data->me().value() : std::nullopt).value_or(QString());
}

// Tells "no parent" apart from an empty text, which parentLine() alone cannot do, as it returns ""
// for none.
bool ProfileTabController::hasParent() const
{
    return profile::parentLine(m_deps.data ? m_deps.data->me().value() : std::nullopt).has_value();
}

bool ProfileTabController::suspended() const
{
    const auto &student = m_deps.data ? m_deps.data->me().value() : std::nullopt;
    // The comparison is exact, capitals included; without a profile the answer is false.
    return student && student->status == u"SUSPENDED";
}

// Gives 0 both for no attendance yet and for a real 0 percent; the two can't be told apart here.
int ProfileTabController::attendance() const
{
    const auto &attendance = m_deps.data ? m_deps.data->myAttendance().value() : std::nullopt;
    return attendance ? int(attendance->total().percent) : 0;
}

int ProfileTabController::average() const
{
    const auto &scores = m_deps.data ? m_deps.data->myScores().value() : std::nullopt;
    return int(profile::averageScore(scores.value_or(QList<ScoredAttempt>())));
}

bool ProfileTabController::signedIn() const
{
    return m_target.has_value();
}

QString ProfileTabController::byLine() const
{
    const std::optional<QString> version = m_deps.versionLabel ? m_deps.versionLabel() : std::nullopt;
    return profile::byLine(
        m_deps.brand.displayName, version.value_or(QString()), profile::madeByText(currentLanguage()));
}

// The stored choice is brought to its canonical code before comparing, since the rows hold plain
// "en" and "hi". With no choice, the empty code matches the first row; a code that none of the
// rows has marks no row as current.
QList<LanguageRow> ProfileTabController::languages() const
{
    const QString current
        = m_deps.locale && m_deps.locale->choice() ? canonicalLanguage(*m_deps.locale->choice()) : QString();
    QList<LanguageRow> rows;
    for (const profile::LanguageChoice &choice : profile::languageChoices(currentLanguage()))
        rows.append({.code = choice.code, .name = choice.name, .current = choice.code == current});
    return rows;
}

// A leading slash is what makes an action a route, so the named actions must not start with one.
// Names not handled here, such as the streak or the language sheet, go out through requested() for
// the tab to act on.
void ProfileTabController::activate(const QString &action)
{
    if (action.startsWith(u'/')) {
        if (m_deps.router)
            m_deps.router->push(action);
    } else if (action == QLatin1String(profile::kActionAddCoaching)) {
        if (m_deps.router) {
            // Opens the sign-in page in its adding mode, with an empty code and sign-up off.
            m_deps.router->pushScreen(QStringLiteral("/welcome"),
                {{QStringLiteral("adding"), true}, {QStringLiteral("code"), QString()},
                    {QStringLiteral("signUp"), false}});
        }
    } else if (action == QLatin1String(profile::kActionVersion)) {
        const std::optional<QString> version = m_deps.versionLabel ? m_deps.versionLabel() : std::nullopt;
        // The copied text is the brand's name, a blank and the version label.
        if (m_deps.copy)
            m_deps.copy(m_deps.brand.displayName + u' ' + version.value_or(QString()));
        if (m_deps.showMessage)
            m_deps.showMessage(profile::versionCopiedText(currentLanguage()));
    } else {
        Q_EMIT requested(action);
    }
}

void ProfileTabController::editProfile()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/profile/edit"));
}

// The empty code of the first sheet row becomes nullopt, which clears the choice and lets the app
// follow the system again.
void ProfileTabController::chooseLanguage(const QString &code)
{
    if (!m_deps.locale)
        return;
    // The switch is at once; a failed write only loses the stored choice.
    auto setting = m_deps.locale->set(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
}

// A plain void entry point that starts the coroutine and returns without waiting for it.
void ProfileTabController::signOut()
{
    signOutNow();
}

// Does nothing when no sign-in is active. The QPointer turns null if this controller is destroyed
// while the sign-out is still running, so the code that continues afterwards can notice.
QCoro::Task<> ProfileTabController::signOutNow()
{
    if (!m_target)
        co_return;
    co_await signOutOf(m_deps.signOut, *m_target, QPointer<QObject>(this));
}

} // namespace qv
