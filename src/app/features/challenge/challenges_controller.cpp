/*
 * Keeps a list of ready-made tiles in step with the query for the student's challenges. use
 * connects the query to rebuild, which makes all tiles anew and emits changed, and a language
 * change takes the same path. Taps on a tile only push a route.
 */
#include "features/challenge/challenges_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/challenge/challenge_card_rules.h"
#include "features/challenge/challenges_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"

namespace qv {

ChallengesController::ChallengesController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &ChallengesController::refreshingChanged))
{
    // The tiles hold finished texts, so a new language means building them again. This can come
    // before use, which is why rebuild tests for data.
    followLanguage(this, &ChallengesController::rebuild);
}

ChallengesController::~ChallengesController() = default;

void ChallengesController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    connect(&m_deps.data->myChallenges(), &Query::changed, this, &ChallengesController::rebuild);
    // Shows a list that is already at hand without waiting for the next change. The data must not
    // be null here, while the router is tested before each push.
    rebuild();
}

ChallengesController::Dependencies ChallengesController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router()};
}

void ChallengesController::rebuild()
{
    const Language language = currentLanguage();
    m_tiles.clear();
    // The conditional yields a temporary, which the reference keeps alive to the end of the
    // function.
    const std::optional<QList<MyChallenge>> &all
        = m_deps.data ? m_deps.data->myChallenges().value() : std::nullopt;
    for (const MyChallenge &one : all.value_or(QList<MyChallenge>())) {
        // An absent rank gives an empty text, and without an open drop playDropId is empty, which
        // play ignores.
        m_tiles.append({
            .challengeId = one.id,
            .name = one.name,
            .statusLine = challenge::statusLine(one, language),
            .running = one.running(),
            .rank = one.myRank ? u'#' + QString::number(*one.myRank) : QString(),
            .winLine = challenge::winLine(one.prizes, language),
            .playDropId = one.open.isEmpty() ? QString() : one.open.first().dropId,
        });
    }
    Q_EMIT changed();
}

bool ChallengesController::hasValue() const
{
    return m_deps.data && m_deps.data->myChallenges().hasValue();
}

ErrorInfo ChallengesController::error() const
{
    // A list at hand stays shown when asking again fails.
    if (!m_deps.data || !m_deps.data->myChallenges().failed() || hasValue())
        return {};
    return ErrorInfo::from(m_deps.data->myChallenges().error());
}

bool ChallengesController::refreshing() const
{
    return m_pull->refreshing();
}

void ChallengesController::retry()
{
    // Asks the query directly, without starting m_pull as refresh does.
    if (m_deps.data)
        m_deps.data->myChallenges().refresh();
}

void ChallengesController::refresh()
{
    if (m_deps.data)
        m_pull->start({&m_deps.data->myChallenges()});
}

void ChallengesController::open(const QString &challengeId)
{
    if (m_deps.router)
        m_deps.router->push(challenge::detailRoute(challengeId));
}

void ChallengesController::play(const QString &dropId)
{
    if (m_deps.router && !dropId.isEmpty())
        m_deps.router->push(challenge::playRoute(dropId));
}

} // namespace qv
