/*
 * Keeps a copy of the running referral programme and turns it into texts and rows for QML, made at
 * the moment they are read. A change of the query leads to reread(), which replaces the copy and
 * emits changed; a language change emits changed alone. Actions go out through the functions given
 * to use(), and a missing function means its step is skipped. Sending a friend's code is the one
 * path that waits for an answer, and m_busy keeps a second one from starting meanwhile.
 */
#include "features/store/refer_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/store/coupon_texts.h"
#include "features/store/discount_text.h"
#include "features/store/referral_texts.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "ui/clipboard_text.h"
#include "ui/guarded_run.h"
#include "ui/kit_format.h"
#include "ui/kit_helpers.h"
#include "widgets/share_to_apps.h"

using namespace Qt::StringLiterals;

namespace qv {

ReferController::ReferController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &ReferController::refreshingChanged))
{
    // Every text is made when read: a new language only needs reading again.
    followLanguage(this, &ReferController::changed);
}

ReferController::~ReferController() = default;

void ReferController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data)
        connect(&m_deps.data->myReferral(), &Query::changed, this, &ReferController::reread);
    // The query may already hold a value and not signal again, so the first copy is taken
    // directly.
    reread();
}

ReferController::Dependencies ReferController::dependenciesFrom(StudentApp &app)
{
    // The sign-in is looked up inside the lambdas, at each call, so a change of sign-in is
    // followed; the link opener is fetched once, here. The lambdas hold a bare pointer to the
    // scope, which must outlive them.
    AppScope *scope = &app.scope();
    return {
        .data = &app.services().data(),
        .api = [scope] { return scope->studyApi(); },
        .coachingLabel = [scope]() -> std::optional<QString> {
            if (const std::optional<SignIn> active = scope->activeSignIn())
                return active->coachingLabel();
            return std::nullopt;
        },
        .copy = &copyToClipboard,
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
        .openLink = scope->linkOpener(),
    };
}

void ReferController::reread()
{
    m_referral.reset();
    if (m_deps.data) {
        // The outer optional tells whether the query holds anything, the inner whether a programme
        // came with it. Either one empty, or a programme that is not enabled, leaves m_referral
        // empty, and running() is then false.
        const std::optional<std::optional<MyReferral>> &held = m_deps.data->myReferral().value();
        if (held && *held && (*held)->enabled)
            m_referral = **held;
    }
    // Sent even when the copy is the same, since hasValue() and error() read the query itself and
    // share this signal.
    Q_EMIT changed();
}

bool ReferController::hasValue() const
{
    return m_deps.data && m_deps.data->myReferral().hasValue();
}

ErrorInfo ReferController::error() const
{
    if (!m_deps.data || !m_deps.data->myReferral().failed())
        return {};
    return ErrorInfo::from(m_deps.data->myReferral().error());
}

QString ReferController::code() const
{
    return m_referral ? m_referral->code.value_or(QString()) : QString();
}

QString ReferController::headline() const
{
    return m_referral ? coupons::giveGetText(*m_referral, currentLanguage()) : QString();
}

QString ReferController::explainer() const
{
    return m_referral ? referrals::explainerText(*m_referral, currentLanguage()) : QString();
}

QString ReferController::enrolStep() const
{
    return m_referral ? referrals::enrolStepText(*m_referral, currentLanguage()) : QString();
}

QString ReferController::rewardStep() const
{
    return m_referral ? referrals::rewardStepText(*m_referral, currentLanguage()) : QString();
}

QString ReferController::monthlyLimit() const
{
    return m_referral ? referrals::monthlyLimitText(m_referral->monthlyLimit, currentLanguage()) : QString();
}

QString ReferController::joinedWith() const
{
    if (!m_referral || !m_referral->referredBy)
        return {};
    return referrals::joinedWithText(*m_referral->referredBy, currentLanguage());
}

QList<ReferredFriendRow> ReferController::friends() const
{
    QList<ReferredFriendRow> rows;
    if (!m_referral)
        return rows;
    const Language language = currentLanguage();
    for (const ReferredFriend &friendRecord : m_referral->friends) {
        rows.append({
            .name = friendRecord.name,
            .joinedOn = friendRecord.joinedAt ? formatDate(*friendRecord.joinedAt, language) : QString(),
            .status = referrals::statusLabel(friendRecord.status, language),
            .statusColour = QColor(referrals::statusColour(friendRecord.status)),
            .rewardCode = friendRecord.rewardCode.value_or(QString()),
        });
    }
    return rows;
}

bool ReferController::refreshing() const
{
    return m_pull->refreshing();
}

QString ReferController::shareText() const
{
    if (!m_referral)
        return {};
    return referrals::shareText(
        *m_referral, m_deps.coachingLabel ? m_deps.coachingLabel() : std::nullopt, currentLanguage());
}

void ReferController::retry()
{
    // Asks the query directly, without m_pull, which is what refresh() uses and what refreshing()
    // reports on.
    if (m_deps.data)
        m_deps.data->myReferral().refresh();
}

void ReferController::refresh()
{
    if (m_deps.data)
        m_pull->start({&m_deps.data->myReferral()});
}

void ReferController::message(const QString &text) const
{
    if (m_deps.showMessage)
        m_deps.showMessage(text);
}

void ReferController::copyCode()
{
    if (!m_deps.copy)
        return;
    m_deps.copy(code());
    message(textIn(currentLanguage(), "qv::Referrals", QT_TRANSLATE_NOOP("qv::Referrals", "Code copied")));
}

void ReferController::shareOnWhatsApp()
{
    // What the opener answers is not looked at: WhatsApp takes it from here.
    if (m_deps.openLink)
        auto opening = m_deps.openLink(whatsAppShareAddress(shareText()));
}

void ReferController::copyMessage()
{
    if (!m_deps.copy)
        return;
    m_deps.copy(shareText());
    message(textIn(currentLanguage(), "qv::Referrals",
        QT_TRANSLATE_NOOP("qv::Referrals", "Message copied — paste it anywhere")));
}

void ReferController::useFriendCode(const QString &typed)
{
    // A QCoro task starts at once and runs on after its task object is destroyed, so the result
    // can be dropped here.
    auto using_ = useFriendCodeNow(typed);
}

// `typed` is taken by value because the coroutine can outlive the caller's string.
QCoro::Task<> ReferController::useFriendCodeNow(QString typed)
{
    const QString code = typed.trimmed();
    if (code.isEmpty() || m_busy || !m_deps.api)
        co_return;
    // friendCodeError has no signal of its own but shares busyChanged, so it is cleared before the
    // guarded run begins and set before run.end().
    m_friendCodeError = {};
    GuardedRun run(this, &ReferController::m_busy, &ReferController::busyChanged);
    std::optional<ReferralJoin> join;
    // Held across the wait, so the facade stays alive even if the sign-in changes meanwhile.
    const std::shared_ptr<StudyApi> api = m_deps.api();
    if (!api)
        co_return;
    const std::exception_ptr failure = co_await run.attempt([&]() -> QCoro::Task<> {
        QCoro::Task<ReferralJoin> joining = api->useReferralCode(code);
        join = co_await std::move(joining);
    });
    // The controller can be destroyed during the wait, so its members must not be touched before
    // this check.
    if (!run.alive())
        co_return;
    if (failure) {
        m_friendCodeError = ErrorInfo::from(failure);
    } else {
        if (m_deps.data)
            m_deps.data->friendCodeUsed();
        // No failure means the awaited call finished and filled `join`, so it is read without a
        // check.
        message(welcomeGiftText(join->coupon.discount, currentLanguage()));
    }
    run.end();
}

} // namespace qv
