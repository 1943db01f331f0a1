/*
 * Feeds the rewards screen from the student's rewards query and carries out the cards' actions. A
 * change of the query or of the language runs the same rebuild, which makes the cards and badge
 * tiles anew and emits one signal. The actions get only a reward id from QML and look the reward
 * up again in the query's present value. Dependencies arrive through `use`; until then the lists
 * are empty and the actions do nothing.
 */
#include "features/challenge/rewards_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/challenge/challenges_rules.h"
#include "features/challenge/rewards_rules.h"
#include "l10n/language_notifier.h"
#include "links/desktop_link_opener.h"
#include "providers.h"
#include "router.h"
#include "ui/clipboard_text.h"
#include "ui/kit_helpers.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Received and pending use the same values as `running` and `gold` in ChallengeLook, so a change
// there needs one here too.
QColor rewardsHandOverColor(challenge::HandOver state)
{
    switch (state) {
    case challenge::HandOver::Received:
        return QColor::fromRgba(0xFF17795C);
    case challenge::HandOver::Contacted:
        return QColor::fromRgba(0xFF1B9BC0);
    case challenge::HandOver::Pending:
        break;
    }
    return QColor::fromRgba(0xFFF4B740);
}

} // namespace

RewardsController::RewardsController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &RewardsController::refreshingChanged))
{
    // The rows hold finished texts, so a new language has to remake them. This can happen before
    // `use`, which is why rebuild accepts missing data.
    followLanguage(this, &RewardsController::rebuild);
}

RewardsController::~RewardsController() = default;

void RewardsController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    connect(&m_deps.data->myRewards(), &Query::changed, this, &RewardsController::rebuild);
    // The query may already hold a value from earlier, for which no further change signal would
    // come, so the rows are made at once.
    rebuild();
}

RewardsController::Dependencies RewardsController::dependenciesFrom(StudentApp &app)
{
    // The lambdas below run long after this call. They capture this pointer by value, so the scope
    // must live as long as the controller uses them.
    AppScope *scope = &app.scope();
    return {
        .data = &app.services().data(),
        .router = app.router(),
        .copy = &copyToClipboard,
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
        .fileAddress = [scope](const QString &path) { return scope->config().fileAddress(path); },
        .openLink = backendFileOpener(scope->linkOpener()),
    };
}

// Emits `changed` even when the rows come out equal, because `hasValue` and `error` have no other
// notifier and may have moved without them.
void RewardsController::rebuild()
{
    const Language language = currentLanguage();
    const QList<MyReward> all
        = m_deps.data ? m_deps.data->myRewards().value().value_or(QList<MyReward>()) : QList<MyReward>();
    m_rewards.clear();
    for (const MyReward &reward : all) {
        // Worked out once for the label, colour and note together: a prize that is not handed over
        // gets no pill, and its note is left out even if the record has one.
        const std::optional<challenge::HandOver> handOver = challenge::handOverOf(reward);
        m_rewards.append({
            .rewardId = reward.id,
            .icon = reward.prize.icon(),
            .won = challenge::wonText(reward.position, language),
            .challengeName = reward.challengeName,
            .prizeLine = challenge::prizeLine(reward.prize, language),
            .hasCoupon = reward.couponCode.has_value(),
            .couponCode = reward.couponCode.value_or(QString()),
            .validLine = challenge::couponValidLine(reward, language),
            .hasCertificate = reward.certificateUrl.has_value(),
            .callLine = challenge::callLine(reward, language),
            .statusLabel = handOver ? challenge::handOverLabel(*handOver, language) : QString(),
            .statusColor = handOver ? rewardsHandOverColor(*handOver) : QColor(),
            .statusNote = handOver ? reward.statusNote.value_or(QString()) : QString(),
        });
    }
    m_badges.clear();
    // Badges are picked from the same list as the cards, so a trophy shows in both places under
    // the same reward id. At position 2 its title is the icon and " #2".
    for (const MyReward &reward : challenge::badgeRewards(all)) {
        m_badges.append({.rewardId = reward.id,
            .title = reward.prize.icon() + u" #"_s + QString::number(reward.position),
            .caption = challenge::badgeCaption(reward)});
    }
    Q_EMIT changed();
}

// Reads the query rather than the built rows, since a row tells only that there is a certificate
// and not its path. An id that has left the list since the card was drawn gives none.
std::optional<MyReward> RewardsController::rewardOf(const QString &rewardId) const
{
    if (!m_deps.data)
        return std::nullopt;
    for (const MyReward &reward : m_deps.data->myRewards().value().value_or(QList<MyReward>())) {
        if (reward.id == rewardId)
            return reward;
    }
    return std::nullopt;
}

bool RewardsController::hasValue() const
{
    return m_deps.data && m_deps.data->myRewards().hasValue();
}

ErrorInfo RewardsController::error() const
{
    // A failure is reported only while there is nothing to show; a failed refresh leaves the
    // earlier cards in place without an error.
    if (!m_deps.data || !m_deps.data->myRewards().failed() || hasValue())
        return {};
    return ErrorInfo::from(m_deps.data->myRewards().error());
}

bool RewardsController::refreshing() const
{
    return m_pull->refreshing();
}

// Asks the query directly, whereas `refresh` goes through the pull helper that `refreshing` reads.
void RewardsController::retry()
{
    if (m_deps.data)
        m_deps.data->myRewards().refresh();
}

void RewardsController::refresh()
{
    if (m_deps.data)
        m_pull->start({&m_deps.data->myRewards()});
}

void RewardsController::copyCode(const QString &rewardId)
{
    const std::optional<MyReward> reward = rewardOf(rewardId);
    // The test is for a code being present, not for its text, so an empty code is still copied.
    // Calling an empty std::function would throw, hence the check on `copy`.
    if (!reward || !reward->couponCode || !m_deps.copy)
        return;
    m_deps.copy(*reward->couponCode);
    // Comes after the copy, so the message never shows when the guard above has returned.
    if (m_deps.showMessage)
        m_deps.showMessage(
            textIn(currentLanguage(), "qv::Rewards", QT_TRANSLATE_NOOP("qv::Rewards", "Code copied")));
}

// The record's path goes through `fileAddress` first, and nothing opens when that gives no
// address.
void RewardsController::openCertificate(const QString &rewardId)
{
    const std::optional<MyReward> reward = rewardOf(rewardId);
    if (!reward || !reward->certificateUrl || !m_deps.fileAddress || !m_deps.openLink)
        return;
    // Only from the backend's own origin: a record cannot send the student
    // elsewhere.
    if (const std::optional<QUrl> address = m_deps.fileAddress(*reward->certificateUrl))
        m_deps.openLink(*address);
}

void RewardsController::openChallenges()
{
    if (m_deps.router)
        m_deps.router->push(u"/challenges"_s);
}

} // namespace qv
