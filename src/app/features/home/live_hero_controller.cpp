/*
 * Turns the first live class of the shared list into the banner's fields, driven by two timers. A
 * new list goes through listReported, which copies the class into members, plans the next refresh
 * and decides whether the countdown ticks. The one-second timer moves m_now, from which the
 * countdown and the texts are worked out when read. The refresh timer asks for the list again, and
 * the answer comes back through listReported. use and setActive may come in either order, as each
 * makes the plan again.
 */
#include "features/home/live_hero_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/home/live_hero_rules.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "router.h"
#include "session/app_lifecycle.h"

namespace qv {

LiveHeroController::LiveHeroController(QObject *parent) : QObject(parent)
{
    m_tick.setInterval(1000);
    connect(&m_tick, &QTimer::timeout, this, &LiveHeroController::tick);
    connect(&m_refresh, &QTimer::timeout, this, &LiveHeroController::refreshDue);
    followLanguage(this, [this] { Q_EMIT ticked(); });
}

LiveHeroController::~LiveHeroController() = default;

void LiveHeroController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    m_now = clockNow();
    if (m_deps.data)
        connect(&m_deps.data->myLiveClasses(), &Query::changed, this, &LiveHeroController::listReported);
    if (m_deps.lifecycle) {
        connect(m_deps.lifecycle, &AppLifecycle::resumed, this, [this] {
            if (m_active && m_deps.data)
                m_deps.data->myLiveClasses().refresh();
        });
    }
    listReported();
}

LiveHeroController::Dependencies LiveHeroController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(),
        .router = app.router(),
        .lifecycle = &app.scope().lifecycle(),
        .clock = &QDateTime::currentDateTime};
}

QDateTime LiveHeroController::clockNow() const
{
    return m_deps.clock ? m_deps.clock() : QDateTime::currentDateTime();
}

void LiveHeroController::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // The second's timer stands still while hidden, so m_now is brought up to date before the
    // countdown is read again.
    if (m_active)
        tick();
    schedule();
    updateTicking();
    Q_EMIT activeChanged();
}

void LiveHeroController::updateTicking()
{
    // Only a countdown moves: on air, hidden or without a class nothing
    // changes from second to second.
    const bool run = m_active && m_shown && !m_onAir;
    if (run && !m_tick.isActive())
        m_tick.start();
    else if (!run && m_tick.isActive())
        m_tick.stop();
}

void LiveHeroController::listReported()
{
    QList<MyLiveClass> list;
    if (m_deps.data) {
        if (const auto &value = m_deps.data->myLiveClasses().value())
            list = *value;
    }
    m_now = clockNow();
    m_shown = !list.isEmpty();
    // An empty list copies a default class, which clears what the previous one left in the
    // members.
    const MyLiveClass first = m_shown ? list.first() : MyLiveClass();
    m_materialId = first.materialId;
    m_title = first.title;
    m_courses = first.courses();
    m_onAir = first.onAir();
    // Without a valid start, now stands in for it: started() is true and the countdown stays at
    // 00:00.
    m_startsAt = first.startsAt.isValid() ? first.startsAt : m_now;
    m_onAirAt = first.onAirAt.value_or(QDateTime());
    schedule();
    updateTicking();
    Q_EMIT changed();
    Q_EMIT ticked();
}

void LiveHeroController::schedule()
{
    // Stopped before anything else, so that no early return below leaves a timer running from an
    // older plan.
    m_refresh.stop();
    // Hidden, nothing is asked: the plan is made again when it shows.
    if (!m_active)
        return;
    QList<MyLiveClass> list;
    if (m_deps.data) {
        if (const auto &value = m_deps.data->myLiveClasses().value())
            list = *value;
    }
    const home::LiveRefresh plan = home::liveRefresh(list, clockNow());
    m_refreshPlansAgain = plan.planAgain;
    switch (plan.kind) {
    case home::LiveRefresh::Kind::None:
        return;
    case home::LiveRefresh::Kind::Every:
        m_refresh.setSingleShot(false);
        break;
    case home::LiveRefresh::Kind::Once:
        m_refresh.setSingleShot(true);
        break;
    }
    // The rule caps every wait well within an int.
    m_refresh.start(int(plan.milliseconds));
}

int LiveHeroController::refreshKind() const
{
    if (!m_refresh.isActive())
        return 0;
    return m_refresh.isSingleShot() ? 2 : 1;
}

void LiveHeroController::refreshDue()
{
    // A capped wait ended before the start, so the list is not asked yet. A class 150 minutes away
    // waits 60, 60 and then 30 minutes, and only the last wait goes on to the refresh below.
    if (m_refreshPlansAgain) {
        schedule();
        return;
    }
    // Moves the clock first, so that started() turns true at the start without waiting for the
    // backend's answer.
    tick();
    if (m_active && m_deps.data)
        m_deps.data->myLiveClasses().refresh();
}

void LiveHeroController::tick()
{
    m_now = clockNow();
    Q_EMIT ticked();
}

QString LiveHeroController::countdown() const
{
    return home::liveCountdown(m_now.msecsTo(m_startsAt));
}

QString LiveHeroController::when(const QString &language) const
{
    return home::liveHeroWhen(m_startsAt, m_now, languageNamed(language));
}

void LiveHeroController::open()
{
    if (m_deps.router && !m_materialId.isEmpty())
        m_deps.router->push(
            pathFor(QStringLiteral("/live/:materialId"), {{QStringLiteral("materialId"), m_materialId}}));
}

} // namespace qv
