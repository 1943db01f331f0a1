/*
 * Carries push messages, inbox items and banners through to navigation signals, and keeps the
 * device's push token registered for the stored sign-ins. An opened message goes through openItem,
 * which switches coaching if needed, and then show, which carries out the action chosen by
 * pushAction. Registration runs beside this: start-up, a new sign-in or a new device token leads
 * to registerAll, which skips sign-ins already in m_registered. The work is done in coroutines,
 * many of them not awaited, so code that resumes checks a QPointer and m_disposed before it
 * touches members again.
 */
#include "push/push_controller.h"

#include "l10n/language_notifier.h"
#include "push/home_tab_requests.h"
#include "push/push_logging.h"
#include "session/store_keys.h"

#include <QPointer>

#include <QCoroTimer>

#include <algorithm>
#include <chrono>

namespace qv {

namespace {

QString reason(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

PushController::PushController(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // The starting point for sessionsChanged, which compares against it; left empty, the sign-ins
    // loaded at start would look new at the first change.
    if (m_deps.sessions)
        m_sessions = m_deps.sessions->sessions();
    // The banner's default button text follows the language.
    followLanguage(this, [this] {
        if (m_banner)
            Q_EMIT bannerChanged();
    });
}

QString PushController::bannerButton() const
{
    const std::optional<QString> own = m_banner ? m_banner->buttonText() : std::nullopt;
    return own && !own->isEmpty() ? *own : tr("View");
}

PushController::~PushController()
{
    // The QPointer guards are cleared only in QObject's destructor, which runs after this one, so
    // the flag covers the time between.
    m_disposed = true;
}

void PushController::setCurrentLocation(const QString &location)
{
    m_location = location;
}

void PushController::goTab(int tab, const QString &route)
{
    // Set before the signal, so that a pushRoute for the same route is dropped even if
    // setCurrentLocation has not been called yet.
    m_location = route;
    Q_EMIT goRequested(route);
    if (m_deps.homeTabs)
        m_deps.homeTabs->show(tab);
}

void PushController::pushRoute(const QString &route)
{
    // The whole string is compared, query included, so "/lectures" and "/lectures?id=7" count as
    // two places.
    if (route == m_location)
        return;
    m_location = route;
    Q_EMIT pushRequested(route);
}

QCoro::Task<> PushController::openTarget(PushTarget target)
{
    if (!m_deps.sessions->active())
        co_return;
    co_await show(std::move(target), false);
}

// Steps run in a fixed order: switch to the item's coaching, mark the item opened there, then show
// the target. An item for a coaching that is not signed in on this device does nothing at all.
QCoro::Task<> PushController::openItem(std::optional<QString> coachingCode, std::optional<QString> itemId,
    std::optional<QString> kind, PushTarget target)
{
    const QPointer<PushController> self = this;
    std::optional<SignIn> signIn = m_deps.sessions->active();
    if (!signIn)
        co_return;
    if (coachingCode && !coachingCode->isEmpty() && *coachingCode != signIn->coachingCode) {
        std::optional<SignIn> stored;
        for (const SignIn &candidate : m_deps.sessions->sessions().signIns) {
            if (candidate.coachingCode == *coachingCode)
                stored = candidate;
        }
        if (!stored)
            co_return;
        QCoro::Task<> opening = m_deps.sessions->open(*coachingCode);
        co_await std::move(opening);
        if (!self)
            co_return;
        // The inbox item belongs to this coaching, so it must be marked opened with this sign-in
        // and not the one active before the switch.
        signIn = stored;
    }
    // Not awaited, so the screen opens without waiting for the server's answer.
    if (itemId && !itemId->isEmpty() && *itemId != QLatin1String("test"))
        markOpened(*signIn, *itemId);
    const bool live = kind == QStringLiteral("LIVE_SOON") || kind == QStringLiteral("LIVE_NOW");
    co_await show(std::move(target), live);
}

// The inbox is asked again only after the server accepted the change, so the new list can show it.
// A failure is only logged, because the target's screen opens regardless.
QCoro::Task<> PushController::markOpened(SignIn signIn, QString itemId)
{
    const QPointer<PushController> self = this;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api(signIn, true);
        QCoro::Task<> pending = api->openInboxItem(itemId);
        co_await std::move(pending);
        if (self && !m_disposed)
            Q_EMIT refreshRequested(PushRefresh::Inbox);
    } catch (const std::exception &error) {
        qCDebug(lcPush).noquote() << QStringLiteral("Opening inbox item ") + itemId + QStringLiteral(": ")
                + QString::fromUtf8(error.what());
    }
}

QCoro::Task<> PushController::show(PushTarget target, bool live)
{
    const QPointer<PushController> self = this;
    const PushAction action = pushAction(target, live);
    // Sent before navigation, so the lists are already marked for asking again when the screen
    // opens.
    for (PushRefresh what : action.refresh)
        Q_EMIT refreshRequested(what);
    switch (action.kind) {
    case PushAction::Kind::Tab:
        goTab(action.tab, action.route);
        break;
    case PushAction::Kind::Push:
        pushRoute(action.route);
        break;
    case PushAction::Kind::Course: {
        const std::optional<QString> route = co_await courseRoute(action.id, action.route);
        // The course list may take a while, and the controller can be gone by then. `self` is
        // tested first because reading m_disposed needs a living object.
        if (!self || m_disposed)
            co_return;
        if (route)
            pushRoute(*route);
        else
            goTab(0, homeTabRoute(0));
        break;
    }
    case PushAction::Kind::Link:
        try {
            QCoro::Task<bool> pending = m_deps.linkOpener(action.link);
            // The opener's yes or no is ignored; only an exception leaves a trace, in the log.
            co_await std::move(pending);
        } catch (const std::exception &error) {
            qCDebug(lcPush).noquote() << QStringLiteral("Opening ") + action.link.toDisplayString()
                    + QStringLiteral(": ") + QString::fromUtf8(error.what());
        }
        break;
    case PushAction::Kind::LiveTest:
        Q_EMIT liveTestRequested(action.id);
        break;
    }
}

// Gives the route when the course is in the student's list or the list cannot be loaded, and
// nothing when the list loads without it. With courses "a" and "b", a push for "c" therefore ends
// on tab 0, and so does any course when the list is empty.
QCoro::Task<std::optional<QString>> PushController::courseRoute(QString courseId, QString route)
{
    QList<MyCourse> courses;
    try {
        // A named task: g++ 12 destroys a temporary awaited task twice when
        // it throws.
        QCoro::Task<QList<MyCourse>> pending = m_deps.courses();
        QList<MyCourse> got = co_await std::move(pending);
        courses = std::move(got);
    } catch (const std::exception &) {
        // Without the list the course screen decides for itself.
        co_return route;
    }
    for (const MyCourse &course : std::as_const(courses)) {
        if (course.id == courseId)
            co_return route;
    }
    co_return std::nullopt;
}

} // namespace qv

namespace qv {

bool PushController::pushEnabled() const
{
    return m_deps.messaging && m_deps.messaging->enabled();
}

// Returns at once while startPush goes on by itself. Each call connects the signals again, so a
// second one would have every message handled twice.
void PushController::start()
{
    if (!pushEnabled())
        return;
    startPush();
}

QCoro::Task<> PushController::startPush()
{
    PushMessaging *source = m_deps.messaging;
    connect(source, &PushMessaging::tokenRefreshed, this, &PushController::tokenChanged);
    connect(source, &PushMessaging::opened, this, [this](const PushMessage &message) { open(message); });
    connect(source, &PushMessaging::foreground, this, &PushController::arrived);
    connect(m_deps.sessions, &SessionController::changed, this, &PushController::sessionsChanged);
    // Not awaited, so the permission question and registration do not wait for the starting
    // message to be shown.
    openInitial();
    // With nobody signed in there is nothing to register yet; sessionsChanged does it when the
    // first sign-in appears.
    if (!m_deps.sessions->active())
        co_return;
    QCoro::Task<> registering = askThenRegister();
    co_await std::move(registering);
}

QCoro::Task<> PushController::openInitial()
{
    const QPointer<PushController> self = this;
    std::optional<PushMessage> message;
    try {
        QCoro::Task<std::optional<PushMessage>> pending = m_deps.messaging->initialMessage();
        std::optional<PushMessage> got = co_await std::move(pending);
        message = std::move(got);
    } catch (const std::exception &error) {
        qCDebug(lcPush).noquote() << QStringLiteral("The push that started the app: ") + reason(error);
        co_return;
    }
    if (!message || !self || m_disposed)
        co_return;
    QCoro::Task<> waiting = settled();
    co_await std::move(waiting);
    if (!self || m_disposed)
        co_return;
    QCoro::Task<> opening = open(std::move(*message));
    co_await std::move(opening);
}

QCoro::Task<> PushController::settled()
{
    using namespace std::chrono_literals;
    const QPointer<PushController> self = this;
    // Lets the router finish its first redirect before the message's route
    // goes on top of it.
    co_await QCoro::sleepFor(0ms);
    // Polls for the first location for about 30 × 16 = 480 ms, then lets the message open anyway,
    // so a router that never reports a location cannot hold it back for good.
    for (int frame = 0; frame < 30 && self && !m_disposed; ++frame) {
        if (!m_location.isEmpty())
            co_return;
        co_await QCoro::sleepFor(16ms);
    }
}

QCoro::Task<> PushController::open(PushMessage message)
{
    QCoro::Task<> opening
        = openItem(message.coachingCode(), message.itemId(), message.kind(), message.target());
    co_await std::move(opening);
}

void PushController::sessionsChanged()
{
    const Sessions previous = m_sessions;
    const Sessions next = m_deps.sessions->sessions();
    // Updated before the early return, so the snapshot stays current even while push is disabled.
    m_sessions = next;
    if (!pushEnabled())
        return;
    const auto holds = [](const Sessions &sessions, auto matches) {
        return std::any_of(sessions.signIns.cbegin(), sessions.signIns.cend(), matches);
    };
    // Sign-outs are found by coaching code but new sign-ins by token. Going from A with token t1
    // and B with t2 to A with t3 unregisters B alone, while t3 counts as fresh and gets
    // registered.
    for (const SignIn &left : previous.signIns) {
        if (holds(next, [&](const SignIn &s) { return s.coachingCode == left.coachingCode; }))
            continue;
        // Forgotten even without a device token, so signing in again with the same session token
        // registers anew.
        m_registered.remove(left.token);
        if (!m_token)
            continue;
        // A signed-out coaching's token may already be refused; that must not
        // end anything else, and a failure here changes nothing.
        [](std::shared_ptr<StudyApi> api, QString token) -> QCoro::Task<> {
            // The API and the token are parameters, not captures: parameters live in the
            // coroutine's frame, while captures would die with the temporary lambda at the first
            // suspension.
            try {
                QCoro::Task<> pending = api->unregisterPushDevice(token);
                co_await std::move(pending);
            } catch (const std::exception &) { }
        }(m_deps.api(left, false), *m_token);
    }
    const bool fresh = std::any_of(next.signIns.cbegin(), next.signIns.cend(), [&](const SignIn &signIn) {
        return !holds(previous, [&](const SignIn &s) { return s.token == signIn.token; });
    });
    if (fresh)
        askThenRegister();
}

// askOnce hands back no answer, so registration follows whether permission was granted or refused.
QCoro::Task<> PushController::askThenRegister()
{
    const QPointer<PushController> self = this;
    QCoro::Task<> asking = askOnce();
    co_await std::move(asking);
    if (!self || m_disposed)
        co_return;
    QCoro::Task<> registering = registerAll();
    co_await std::move(registering);
}

QCoro::Task<> PushController::askOnce()
{
    // Two starts in one run (start-up and a sign-in) ask one question.
    if (m_asking || !m_deps.store)
        co_return;
    // Nothing here clears the flag, so it also stops later sign-ins in the same run from asking.
    m_asking = true;
    const QPointer<PushController> self = this;
    KeyValueStore *store = m_deps.store;
    PushMessaging *source = m_deps.messaging;
    QCoro::Task<std::optional<QString>> reading = store->read(StoreKeys::pushPermissionAsked());
    const std::optional<QString> asked = co_await std::move(reading);
    // Any stored value counts as asked, whatever its text.
    if (!self || m_disposed || asked)
        co_return;
    try {
        // Written before asking, so the question comes once per
        // installation whatever the answer.
        QCoro::Task<> writing = store->write(StoreKeys::pushPermissionAsked(), QStringLiteral("1"));
        // A failed write skips the question, as both share one try block; the key is then still
        // missing, so the next run can ask.
        co_await std::move(writing);
        if (!self || m_disposed)
            co_return;
        QCoro::Task<bool> permission = source->requestPermission();
        co_await std::move(permission);
    } catch (const std::exception &error) {
        qCDebug(lcPush).noquote() << QStringLiteral("Notification permission: ") + reason(error);
    }
}

QCoro::Task<> PushController::registerAll()
{
    const QPointer<PushController> self = this;
    PushMessaging *source = m_deps.messaging;
    if (!m_token) {
        std::optional<QString> token;
        try {
            QCoro::Task<std::optional<QString>> pending = source->token();
            std::optional<QString> got = co_await std::move(pending);
            token = std::move(got);
        } catch (const std::exception &) {
            // The source logs why it has no token; the next run asks again.
        }
        if (!self || m_disposed)
            co_return;
        // tokenChanged may have delivered a token during the wait; that newer one is kept.
        if (!m_token)
            m_token = std::move(token);
    }
    if (!m_token)
        co_return;
    // A copy, because sign-ins may change while a request is awaited inside the loop.
    const QList<SignIn> signIns = m_deps.sessions->sessions().signIns;
    for (const SignIn &signIn : signIns) {
        if (!self || m_disposed || !m_token)
            co_return;
        if (m_registered.contains(signIn.token))
            continue;
        // Taken before the request goes out, so a second run started
        // meanwhile registers this sign-in no second time.
        m_registered.insert(signIn.token);
        try {
            const std::shared_ptr<StudyApi> api = m_deps.api(signIn, true);
            QCoro::Task<> pending = api->registerPushDevice(*m_token, source->platform());
            co_await std::move(pending);
        } catch (const std::exception &error) {
            // Makes the sign-in eligible again for the next registerAll; nothing retries by
            // itself. The loop carries on with the remaining sign-ins.
            if (self)
                m_registered.remove(signIn.token);
            qCDebug(lcPush).noquote() << QStringLiteral("Push registration for ") + signIn.coachingCode
                    + QStringLiteral(" failed: ") + reason(error);
        }
    }
}

void PushController::tokenChanged(const QString &token)
{
    m_token = token;
    // The recorded registrations were made with the old device token, so each sign-in has to
    // register again with the new one.
    m_registered.clear();
    registerAll();
}

// Handles a message that comes in while the app is in front: lists are asked again first, and a
// banner follows only for a titled message that is not about a live test.
void PushController::arrived(const PushMessage &message)
{
    Q_EMIT refreshRequested(PushRefresh::Inbox);
    Q_EMIT refreshRequested(PushRefresh::UnreadComments);
    Q_EMIT refreshRequested(PushRefresh::Chats);
    const QString kind = message.kind();
    if (kind == QLatin1String("NEWS"))
        Q_EMIT refreshRequested(PushRefresh::News);
    else if (kind == QLatin1String("SHORT"))
        Q_EMIT refreshRequested(PushRefresh::Shorts);
    else if (kind == QLatin1String("VIDEO_REQUEST"))
        Q_EMIT refreshRequested(PushRefresh::VideoRequests);
    else if (kind == QLatin1String("LECTURE"))
        Q_EMIT refreshRequested(PushRefresh::Lectures);

    const PushTarget target = message.target();
    if (kind == QLatin1String("LIVE_TEST") || target.type == PushActionType::LiveTest) {
        // The live-test controller shows the test itself; no banner.
        Q_EMIT liveTestCheckRequested();
        if (target.targetId)
            Q_EMIT refreshRequested(PushRefresh::LiveTestNow);
        return;
    }
    if (!message.title || message.title->isEmpty())
        return;
    // Only one banner is held, so a newer message replaces the one showing.
    m_banner = message;
    Q_EMIT bannerChanged();
}

void PushController::openBanner()
{
    if (!m_banner)
        return;
    // Moved out first because hideBanner destroys the stored message. The optional still counts as
    // filled after the move, so hideBanner does reset it and announce the change.
    PushMessage message = std::move(*m_banner);
    hideBanner();
    open(std::move(message));
}

void PushController::hideBanner()
{
    if (!m_banner)
        return;
    m_banner.reset();
    Q_EMIT bannerChanged();
}

} // namespace qv
