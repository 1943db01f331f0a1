/*
 * Runs the banner carousel: rows and targets come from the banners query, a timer proposes page
 * moves, and views and taps are reported to the screen time controller. The timer never changes
 * the page itself: `tick` emits `advance`, and `m_current` changes when `setCurrent` is called.
 * Visibility and the number of banners decide through `run` whether the timer goes, within the
 * moves left for this view.
 */
#include "features/home/home_banners_controller.h"

#include "app.h"
#include "app_services.h"
#include "config.h"
#include "data/data_providers.h"
#include "features/home/home_banners_rules.h"
#include "providers.h"
#include "push/push_controller.h"
#include "usage/screen_time_controller.h"

namespace qv {

namespace {

constexpr int advanceMs = 5000;

} // namespace

HomeBannersController::HomeBannersController(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(advanceMs);
    connect(&m_timer, &QTimer::timeout, this, &HomeBannersController::tick);
}

HomeBannersController::~HomeBannersController() = default;

void HomeBannersController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data)
        connect(&m_deps.data->myBanners(), &Query::changed, this, &HomeBannersController::rebuild);
    rebuild();
}

HomeBannersController::Dependencies HomeBannersController::dependenciesFrom(StudentApp &app)
{
    PushController *push = app.push();
    // The config is copied into the resolver below, which therefore does not depend on this
    // function's locals.
    const AppConfig config = app.scope().config();
    return {.data = &app.services().data(),
        .screenTime = &app.services().screenTime(),
        .openTarget =
            [push](PushTarget target) {
                if (push)
                    push->openTarget(std::move(target));
            },
        .resolve = [config](const QString &address) { return config.resolve(address); }};
}

void HomeBannersController::rebuild()
{
    QList<HomeBannerRow> banners;
    // Runs parallel to the banners: `tap` uses one index for both lists, so they must be filled
    // and replaced together.
    QList<PushTarget> targets;
    if (m_deps.data) {
        if (const auto &value = m_deps.data->myBanners().value()) {
            for (const HomeBanner &banner : *value) {
                banners.append({.id = banner.id,
                    .imageUrl = m_deps.resolve ? m_deps.resolve(banner.imageUrl) : QUrl(banner.imageUrl),
                    .title = banner.title.value_or(QString()),
                    .body = banner.body.value_or(QString()),
                    .buttonText = banner.buttonText.value_or(QString())});
                targets.append(banner.action);
            }
        }
    }
    // Compared before the old list is overwritten. With an equal count the timer is left alone, so
    // rereading the banners does not restart the 5 s wait.
    const bool countChanged = banners.size() != m_banners.size();
    m_banners = banners;
    m_targets = targets;
    // The new lists are already in place here, because `setCurrent` reports the banner now at page
    // 0 as seen.
    if (m_current >= count())
        setCurrent(0);
    Q_EMIT bannersChanged();
    if (countChanged)
        run();
    // The page may be the same while the banner on it is another, so the view is reported again.
    seen();
}

void HomeBannersController::run()
{
    // Stopping first gives a restarted timer a full interval. The signal compares before and
    // after, so a mere restart stays silent.
    const bool was = m_timer.isActive();
    m_timer.stop();
    if (count() > 1 && m_active && m_movesLeft > 0)
        m_timer.start();
    if (was != m_timer.isActive())
        Q_EMIT runningChanged();
}

void HomeBannersController::setCurrent(int current)
{
    if (current == m_current)
        return;
    m_current = current;
    Q_EMIT currentChanged();
    seen();
}

void HomeBannersController::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    Q_EMIT heldChanged();
}

void HomeBannersController::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    // Only coming into view refills the moves; a changed banner count or a swipe does not.
    if (m_active)
        m_movesLeft = kMovesPerView;
    run();
    seen();
}

void HomeBannersController::tick()
{
    // A tick while held or hidden is skipped, not delayed.
    if (m_held || !m_active || count() < 2)
        return;
    Q_EMIT advance(home::nextBannerPage(m_current, count()));
    // With three moves, undisturbed ticks at 5, 10 and 15 s each advance, and the third stops the
    // timer. The second check covers a handler of `advance` that has already stopped it, so
    // `runningChanged` is not sent twice.
    if (--m_movesLeft > 0 || !m_timer.isActive())
        return;
    m_timer.stop();
    Q_EMIT runningChanged();
}

void HomeBannersController::seen()
{
    if (!m_active || !m_deps.screenTime || m_current < 0 || m_current >= count())
        return;
    m_deps.screenTime->bannerSeen(m_banners[m_current].id);
}

void HomeBannersController::tap(int index)
{
    // `m_targets` has the same length, so this one check covers both lists.
    if (index < 0 || index >= count())
        return;
    if (m_deps.screenTime)
        m_deps.screenTime->bannerTapped(m_banners[index].id);
    if (m_deps.openTarget)
        m_deps.openTarget(m_targets[index]);
}

} // namespace qv
