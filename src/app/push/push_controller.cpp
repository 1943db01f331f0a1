#include "push/push_controller.h"

#include "push/push_logging.h"

#include <QPointer>

namespace qv {

PushController::PushController(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{ }

PushController::~PushController()
{
    m_disposed = true;
}

void PushController::setCurrentLocation(const QString &location)
{
    m_location = location;
}

void PushController::goTab(int tab, const QString &route)
{
    m_location = route;
    Q_EMIT goRequested(route);
    if (m_deps.homeTabs)
        m_deps.homeTabs->show(tab);
}

void PushController::pushRoute(const QString &route)
{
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
        signIn = stored;
    }
    if (itemId && !itemId->isEmpty() && *itemId != QLatin1String("test"))
        markOpened(*signIn, *itemId);
    const bool live = kind == QStringLiteral("LIVE_SOON") || kind == QStringLiteral("LIVE_NOW");
    co_await show(std::move(target), live);
}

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
