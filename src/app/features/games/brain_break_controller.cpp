/*
 * Prepares the Brain Break hub for QML: which games can be played, the lines about plays left and
 * closing, and the routes that taps lead to. rebuild() copies the shared query's state into
 * members, with texts already in the current language, and runs when the query or the language
 * changes. tap() opens a relax game straight away but asks for a choice for the others through
 * chooseRequested(); setsOf() lists the sets to choose from and play() pushes the chosen game.
 */
#include "features/games/brain_break_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/games/brain_break_rules.h"
#include "features/games/game_texts.h"
#include "l10n/language_notifier.h"
#include "router.h"
#include "widgets/bidi_paragraphs.h"

namespace qv {

namespace {

// Null means no value is held; a pointer to an empty optional means there is a value but no state
// in it. The pointer refers into the query, so callers fetch it anew instead of storing it.
const std::optional<BrainBreak> *brainBreakStateOf(DataProviders *data)
{
    if (!data || !data->brainBreak().hasValue())
        return nullptr;
    return &*data->brainBreak().value();
}

} // namespace

BrainBreakController::BrainBreakController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &BrainBreakController::refreshingChanged))
{
    followLanguage(this, &BrainBreakController::rebuild);
}

BrainBreakController::~BrainBreakController() = default;

void BrainBreakController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    // Dereferenced without a check, so data must be set here.
    connect(&m_deps.data->brainBreak(), &Query::changed, this, &BrainBreakController::rebuild);
    rebuild();
}

BrainBreakController::Dependencies BrainBreakController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router()};
}

BrainBreakGameItem BrainBreakController::itemOf(const BrainBreak &state, GameKind game) const
{
    const Language language = currentLanguage();
    // A game missing from the state is treated like one without a best.
    const std::optional<qint64> best = state.gameOf(game) ? state.gameOf(game)->best : std::nullopt;
    const bool relax = brainbreak::isRelax(game);
    return {
        .game = GameKindApi::api(game),
        .title = GameTexts::title(game, language),
        .about = GameTexts::about(game, language),
        .bestLine = relax ? QString() : brainbreak::bestLine(best, language),
        .hasBest = !relax && best.has_value(),
        .enabled = brainbreak::tileEnabled(state, game),
        .icon = brainbreak::iconOf(game),
        .accent = QColor::fromRgba(brainbreak::accentOf(game)),
    };
}

void BrainBreakController::rebuild()
{
    const std::optional<BrainBreak> *held = brainBreakStateOf(m_deps.data);
    // From here a missing value and an empty state look alike: both turn the hub off and clear its
    // lists.
    const BrainBreak *state = held && *held ? &**held : nullptr;
    const Language language = currentLanguage();
    m_on = state && state->on;
    m_blocked = m_on && brainbreak::isBlocked(*state);
    // The reason is dereferenced, which relies on isBlocked() being true only when a reason is
    // set.
    m_closedLine = m_blocked ? brainbreak::closedLine(*state->blockedReason, state->blockedUntil, language)
                             : QString();
    m_playsLeftLine = m_on ? brainbreak::playsLeftLine(state->playsLeft, language) : QString();
    m_training.clear();
    m_relax.clear();
    if (m_on) {
        for (GameKind game : brainbreak::trainingGames())
            m_training.append(itemOf(*state, game));
        for (GameKind game : brainbreak::relaxGames())
            m_relax.append(itemOf(*state, game));
    }
    Q_EMIT changed();
}

// True for an empty state too, so error() stays silent then.
bool BrainBreakController::hasValue() const
{
    return brainBreakStateOf(m_deps.data) != nullptr;
}

ErrorInfo BrainBreakController::error() const
{
    // A state at hand stays shown when asking again fails.
    if (!m_deps.data || !m_deps.data->brainBreak().failed() || hasValue())
        return {};
    return ErrorInfo::from(m_deps.data->brainBreak().error());
}

bool BrainBreakController::refreshing() const
{
    return m_pull->refreshing();
}

QList<BrainBreakSetItem> BrainBreakController::setsOf(const QString &game) const
{
    const std::optional<BrainBreak> *held = brainBreakStateOf(m_deps.data);
    const std::optional<GameKind> kind = GameKindApi::parse(game);
    if (!held || !*held || !kind)
        return {};
    const QList<GameSetBrief> sets = brainbreak::setsOf(**held, *kind);
    if (sets.isEmpty())
        return {};
    // The first choice has an empty id, which play() turns into no set at all; with two sets the
    // list has three entries. It is offered only beside real sets.
    QList<BrainBreakSetItem> choices{{.setId = QString(), .name = QString(), .rightToLeft = false}};
    for (const GameSetBrief &set : sets) {
        choices.append(
            {.setId = set.id, .name = set.name, .rightToLeft = textDirectionOf(set.name) == Qt::RightToLeft});
    }
    return choices;
}

QString BrainBreakController::titleOf(const QString &game) const
{
    const std::optional<GameKind> kind = GameKindApi::parse(game);
    return kind ? GameTexts::title(*kind, currentLanguage()) : QString();
}

void BrainBreakController::tap(const QString &game)
{
    const std::optional<BrainBreak> *held = brainBreakStateOf(m_deps.data);
    const std::optional<GameKind> kind = GameKindApi::parse(game);
    if (!held || !*held || !kind || !brainbreak::tileEnabled(**held, *kind))
        return;
    if (brainbreak::isRelax(*kind)) {
        // A relax game skips the choice of level and set, so a fixed level and no set fill the
        // route.
        if (m_deps.router)
            m_deps.router->push(brainbreak::playRoute(*kind, GameLevel::Easy, std::nullopt));
        return;
    }
    Q_EMIT chooseRequested(game);
}

void BrainBreakController::play(const QString &game, const QString &level, const QString &setId)
{
    const std::optional<GameKind> kind = GameKindApi::parse(game);
    if (!kind || !m_deps.router)
        return;
    m_deps.router->push(brainbreak::playRoute(
        *kind, GameLevelApi::parse(level), setId.isEmpty() ? std::nullopt : std::optional(setId)));
}

void BrainBreakController::openHub()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/brain-break"));
}

void BrainBreakController::retry()
{
    if (m_deps.data)
        m_deps.data->brainBreak().refresh();
}

void BrainBreakController::refresh()
{
    // Goes through m_pull, which refreshing() reads; retry() asks the query directly and bypasses
    // it.
    if (m_deps.data)
        m_pull->start({&m_deps.data->brainBreak()});
}

} // namespace qv
