/*
 * Joins two queries into one challenge's detail: the student's challenge list, searched by id, and
 * the leaderboard of that id. use and setChallengeId both end in follow, which connects to the
 * current leaderboard and calls rebuild. rebuild refills the cached challenge, prizes, winners,
 * podium and rows and emits changed, while the board's state is read from its query on each call.
 * board gives null until both the data and an id are set, so its callers test for that.
 */
#include "features/challenge/challenges_detail_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/challenge/challenge_card_rules.h"
#include "features/challenge/challenges_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

BoardRowItem detailListRow(const LeaderboardRow &row, bool appended, Language language)
{
    // At most one row is appended, so a fixed key is enough for it. Listed rows put the name in
    // the key beside the rank, which tells tied students apart. The name is filled in last, so a
    // "%1" inside it is not taken for a marker.
    return {
        .rank = int(row.rank),
        .name = row.name,
        .label = challenge::nameWithYou(row.name, row.isMe, language),
        .photoUrl = row.photoUrl.value_or(QString()),
        .points = challenge::pointsText(row.points, language),
        .isMe = row.isMe,
        .key = appended ? u"board-me"_s : u"board-row-%1-%2"_s.arg(row.rank).arg(row.name),
    };
}

BoardRowItem detailPodiumStep(
    const QList<LeaderboardRow> &podium, qsizetype place, const QString &medal, int height, Language language)
{
    // place counts from 0 for the winner, while the key counts from 1: place 0 gives "podium-1". A
    // place beyond the list keeps its medal and height, so the step can still be drawn, and
    // returns before at() would go out of range.
    BoardRowItem step{.present = place < podium.size(), .medal = medal, .stepHeight = height};
    if (!step.present)
        return step;
    const LeaderboardRow &row = podium.at(place);
    step.rank = int(row.rank);
    step.name = row.name;
    step.label = row.isMe ? challenge::youText(language) : row.name;
    step.photoUrl = row.photoUrl.value_or(QString());
    step.points = challenge::pointsText(row.points, language);
    step.isMe = row.isMe;
    step.key = u"podium-%1"_s.arg(place + 1);
    return step;
}

} // namespace

ChallengeDetailController::ChallengeDetailController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &ChallengeDetailController::refreshingChanged))
{
    // Labels, points and prize lines are stored as finished texts, so a change of language has to
    // rebuild them.
    followLanguage(this, &ChallengeDetailController::rebuild);
}

ChallengeDetailController::~ChallengeDetailController() = default;

void ChallengeDetailController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    connect(&m_deps.data->myChallenges(), &Query::changed, this, &ChallengeDetailController::rebuild);
    // Picks up an id that was set before the data came. Until then follow found no board and could
    // only rebuild.
    follow();
}

ChallengeDetailController::Dependencies ChallengeDetailController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router()};
}

void ChallengeDetailController::setChallengeId(const QString &challengeId)
{
    // The same id returns early, so the connection is kept and changed is not emitted.
    if (challengeId == m_challengeId)
        return;
    m_challengeId = challengeId;
    follow();
}

QueryOf<Leaderboard> *ChallengeDetailController::board() const
{
    if (!m_deps.data || m_challengeId.isEmpty())
        return nullptr;
    return &m_deps.data->challengeLeaderboard(m_challengeId);
}

void ChallengeDetailController::follow()
{
    // The old connection goes first, or the previous challenge's leaderboard would go on
    // triggering rebuilds. On the first call there is none, and disconnecting an empty connection
    // does nothing.
    disconnect(m_boardFollow);
    if (QueryOf<Leaderboard> *query = board())
        m_boardFollow = connect(query, &Query::changed, this, &ChallengeDetailController::rebuild);
    rebuild();
}

void ChallengeDetailController::rebuild()
{
    const Language language = currentLanguage();
    // Cleared before the search, so an id that has left the list does not keep its old challenge,
    // prizes and winners.
    m_challenge.reset();
    if (m_deps.data) {
        for (const MyChallenge &one : m_deps.data->myChallenges().value().value_or(QList<MyChallenge>())) {
            if (one.id == m_challengeId) {
                m_challenge = one;
                break;
            }
        }
    }
    m_prizes.clear();
    m_winners.clear();
    if (m_challenge) {
        for (const Prize &prize : m_challenge->prizes)
            m_prizes.append({.fromRank = int(prize.fromRank), .text = challenge::prizeLine(prize, language)});
        for (const ChallengeWinner &winner : m_challenge->winners) {
            m_winners.append({.position = int(winner.position),
                .name = challenge::nameWithYou(winner.name, winner.isMe, language),
                .prizeLine = challenge::prizeLine(winner.prize, language),
                .isMe = winner.isMe});
        }
    }

    m_podium.clear();
    m_rows.clear();
    const QueryOf<Leaderboard> *query = board();
    if (query && query->value()) {
        const challenge::BoardLayout layout = challenge::boardLayout(*query->value());
        // With no one on the podium the list stays empty. With one or two rows all three steps are
        // still made, and those without a row are not present.
        if (!layout.podium.isEmpty()) {
            // Places 1, 0 and 2 put the winner in the middle, on the tallest step.
            m_podium = {detailPodiumStep(layout.podium, 1, u"🥈"_s, 70, language),
                detailPodiumStep(layout.podium, 0, u"🥇"_s, 100, language),
                detailPodiumStep(layout.podium, 2, u"🥉"_s, 50, language)};
        }
        for (const LeaderboardRow &row : layout.rows)
            m_rows.append(detailListRow(row, false, language));
        // Added after the listed rows, so the student's own row comes last.
        if (layout.appendedMe)
            m_rows.append(detailListRow(*layout.appendedMe, true, language));
    }
    Q_EMIT changed();
}

QString ChallengeDetailController::title() const
{
    if (m_challenge)
        return m_challenge->name;
    // The board's title serves when the challenge is not in the student's list but its leaderboard
    // has arrived.
    if (const QueryOf<Leaderboard> *query = board(); query && query->value())
        return query->value()->title;
    return textIn(currentLanguage(), "qv::Challenges", QT_TRANSLATE_NOOP("qv::Challenges", "Leaderboard"));
}

QString ChallengeDetailController::description() const
{
    return m_challenge ? m_challenge->description.value_or(QString()) : QString();
}

QString ChallengeDetailController::dates() const
{
    return m_challenge ? m_challenge->startDate + u" → "_s + m_challenge->endDate : QString();
}

QString ChallengeDetailController::playDropId() const
{
    return m_challenge && !m_challenge->open.isEmpty() ? m_challenge->open.first().dropId : QString();
}

bool ChallengeDetailController::boardHasValue() const
{
    const QueryOf<Leaderboard> *query = board();
    return query && query->hasValue();
}

ErrorInfo ChallengeDetailController::boardError() const
{
    const QueryOf<Leaderboard> *query = board();
    // A failed refresh is not reported while an earlier board is still at hand, so that board
    // stays on view.
    if (!query || !query->failed() || query->hasValue())
        return {};
    return ErrorInfo::from(query->error());
}

bool ChallengeDetailController::boardEmpty() const
{
    const QueryOf<Leaderboard> *query = board();
    // False while nothing has arrived, so an unanswered or failed board is not mistaken for an
    // empty one.
    return query && query->value() && query->value()->rows.isEmpty();
}

bool ChallengeDetailController::refreshing() const
{
    return m_pull->refreshing();
}

void ChallengeDetailController::retryBoard()
{
    if (QueryOf<Leaderboard> *query = board())
        query->refresh();
}

void ChallengeDetailController::refresh()
{
    QueryOf<Leaderboard> *query = board();
    if (!query)
        return;
    // The callback refreshes both queries, but only the leaderboard is listed as the one to wait
    // for. A board exists only when the data is set, so the callback needs no test of its own.
    m_pull->start(
        [this, query] {
            m_deps.data->myChallenges().refresh();
            query->refresh();
        },
        {query});
}

void ChallengeDetailController::play(const QString &dropId)
{
    // An empty id is what playDropId gives when no drop is open, and it leads nowhere.
    if (m_deps.router && !dropId.isEmpty())
        m_deps.router->push(challenge::playRoute(dropId));
}

} // namespace qv
