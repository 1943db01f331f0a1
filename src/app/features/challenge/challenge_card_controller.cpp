/*
 * Drives the challenge card from two data queries and two timers. A report from either query, a
 * language change or the one-second timer leads to rebuild(), which stores the winner, the running
 * challenges and the time of the build, then emits one signal for the whole card. The getters work
 * out their texts from that stored state at each read. The second timer asks for the challenges
 * again, and the report that follows plans the next reload.
 */
#include "features/challenge/challenge_card_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/challenge/challenges_rules.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "router.h"
#include "session/app_lifecycle.h"

namespace qv {

ChallengeCardController::ChallengeCardController(QObject *parent) : QObject(parent)
{
    m_tick.setInterval(1000);
    // Each report of the challenges plans its own next reload, so this timer must not repeat by
    // itself.
    m_refresh.setSingleShot(true);
    connect(&m_tick, &QTimer::timeout, this, &ChallengeCardController::tick);
    connect(&m_refresh, &QTimer::timeout, this, &ChallengeCardController::refreshDue);
    // No text is stored, so after a language change it is enough that rebuild() emits changed and
    // the getters are read again.
    followLanguage(this, &ChallengeCardController::rebuild);
}

ChallengeCardController::~ChallengeCardController() = default;

void ChallengeCardController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data) {
        connect(&m_deps.data->myChallenges(), &Query::changed, this,
            &ChallengeCardController::challengesReported);
        connect(&m_deps.data->myRewards(), &Query::changed, this, &ChallengeCardController::rebuild);
    }
    if (m_deps.lifecycle) {
        // The lifecycle is connected even when there is no data, which is why the handler checks
        // for it.
        connect(m_deps.lifecycle, &AppLifecycle::resumed, this, [this] {
            if (!m_deps.data)
                return;
            m_deps.data->myChallenges().refresh();
            m_deps.data->myRewards().refresh();
        });
    }
    // The query may hold a list already and have nothing new to report, so its present value is
    // taken in at once.
    challengesReported();
}

ChallengeCardController::Dependencies ChallengeCardController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(),
        .router = app.router(),
        .lifecycle = &app.scope().lifecycle(),
        .clock = &QDateTime::currentDateTime};
}

QList<MyChallenge> ChallengeCardController::challenges() const
{
    // While the list is asked again, or after asking again failed, the
    // earlier list stands.
    if (!m_deps.data)
        return {};
    // Before the first answer the query has no value, which reads as an empty list.
    return m_deps.data->myChallenges().value().value_or(QList<MyChallenge>());
}

void ChallengeCardController::challengesReported()
{
    const QList<MyChallenge> list = challenges();
    // The old plan is dropped first: if the new list has no moment worth waiting for, no earlier
    // reload may stay set. The delay is above zero and under the 12 hour limit, 43,200,000 ms, so
    // it fits an int.
    m_refresh.stop();
    if (const std::optional<qint64> delay = challenge::refreshDelay(list, m_deps.clock()))
        m_refresh.start(int(*delay));
    updateTicking();
    rebuild();
}

void ChallengeCardController::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    updateTicking();
    // The stored time stood still while the card was hidden. Building now spares the viewer up to
    // a second of old countdowns.
    if (m_active)
        tick();
    Q_EMIT activeChanged();
}

void ChallengeCardController::updateTicking()
{
    // Countdowns move only while there are challenges to count down to and
    // someone can see them.
    const bool run = m_active && !challenges().isEmpty();
    // A running timer is left alone, because start() would begin its second anew and put off the
    // next tick.
    if (!run)
        m_tick.stop();
    else if (!m_tick.isActive())
        m_tick.start();
}

void ChallengeCardController::rebuild()
{
    const QDateTime now = m_deps.clock();
    // One clock reading serves every getter until the next build, so the lines of the card agree
    // with each other.
    m_now = now;
    const QList<MyReward> rewards
        = m_deps.data ? m_deps.data->myRewards().value().value_or(QList<MyReward>()) : QList<MyReward>();
    const QList<MyReward> recent = challenge::recentRewards(rewards, now);
    // The filter keeps the list's order, so this is the first recent reward in the list, whatever
    // the announcement times of the others.
    m_winner = recent.isEmpty() ? std::nullopt : std::optional(recent.first());

    m_running.clear();
    for (const MyChallenge &one : challenges()) {
        if (one.running())
            m_running.append(one);
    }
    Q_EMIT changed();
}

std::optional<challenge::ChallengeCardFace> ChallengeCardController::face() const
{
    // The face is worked out anew for each getter from the same stored state; it is empty when no
    // challenge is running, and the getters then fall back to empty values.
    return challenge::cardFace(m_running, m_now, currentLanguage());
}

bool ChallengeCardController::live() const
{
    const std::optional<challenge::ChallengeCardFace> shown = face();
    return shown && shown->live;
}

QString ChallengeCardController::line1() const
{
    const std::optional<challenge::ChallengeCardFace> shown = face();
    return shown ? shown->line1 : QString();
}

QString ChallengeCardController::line2() const
{
    const std::optional<challenge::ChallengeCardFace> shown = face();
    return shown ? shown->line2 : QString();
}

QString ChallengeCardController::line3() const
{
    const std::optional<challenge::ChallengeCardFace> shown = face();
    return shown ? shown->line3 : QString();
}

int ChallengeCardController::boltCount() const
{
    const std::optional<challenge::ChallengeCardFace> shown = face();
    return shown ? int(shown->boltCount) : 0;
}

QString ChallengeCardController::route() const
{
    const std::optional<challenge::ChallengeCardFace> shown = face();
    return shown ? shown->route : QString();
}

void ChallengeCardController::tick()
{
    if (!challenges().isEmpty())
        rebuild();
}

void ChallengeCardController::refreshDue()
{
    if (m_deps.data)
        m_deps.data->myChallenges().refresh();
}

QString ChallengeCardController::winnerIcon() const
{
    return m_winner ? m_winner->prize.icon() : QString();
}

QString ChallengeCardController::winnerText() const
{
    return m_winner ? challenge::wonText(m_winner->position, currentLanguage()) : QString();
}

QString ChallengeCardController::winnerChallenge() const
{
    return m_winner ? m_winner->challengeName : QString();
}

void ChallengeCardController::open()
{
    // The target comes from the last build, as the texts do, so a tap follows what the card shows
    // even if a drop has closed since. With no running challenge it is empty and nothing opens.
    const QString target = route();
    if (m_deps.router && !target.isEmpty())
        m_deps.router->push(target);
}

void ChallengeCardController::openRewards()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/rewards"));
}

} // namespace qv
