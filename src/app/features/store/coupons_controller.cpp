/*
 * Feeds the coupons screen from two shared queries, the coupon list and the referral record. Each
 * change of a query or of the language leads to one rebuild, which makes all rows and the banner
 * anew and then emits a single signal. The property getters hand out what was built or ask the
 * coupon query directly. The screen's actions go out through the dependencies given to `use`, and
 * until then they do nothing.
 */
#include "features/store/coupons_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/store/coupon_texts.h"
#include "features/store/coupons_seen.h"
#include "features/store/discount_text.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "router.h"
#include "ui/clipboard_text.h"
#include "ui/kit_helpers.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Drawn in place of a past coupon's source colour.
constexpr QRgb kCouponPastGrey = 0xFF6D6A7B;

// The state alone decides how the card looks: a past coupon loses its source label, source colour,
// new-student note and uses left, but keeps its discount, courses and expiry.
CouponCardRow couponCardRowOf(const MyCoupon &coupon, const QDateTime &now, Language language)
{
    const bool active = coupon.state == CouponState::Available;
    return {
        .code = coupon.code,
        .discount = describeDiscount(coupon.discount, language),
        .active = active,
        .label
        = active ? coupons::sourceLabel(coupon.source, language) : coupons::pastLabel(coupon.state, language),
        .colour = active ? QColor(coupons::sourceColour(coupon.source)) : QColor::fromRgba(kCouponPastGrey),
        .description = coupon.description.value_or(QString()),
        .courses = coupons::coursesText(coupon.courses, language),
        .newStudentsOnly = active && coupon.newStudentsOnly,
        .expiry = coupons::expiryText(coupon.endsAt, now, language),
        .usesLeft = active ? coupons::usesLeftText(coupon.usesLeft, language) : QString(),
    };
}

} // namespace

CouponsController::CouponsController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &CouponsController::refreshingChanged))
{
    // The rows hold finished texts, so a new language means building them again.
    followLanguage(this, &CouponsController::rebuild);
}

CouponsController::~CouponsController() = default;

void CouponsController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data) {
        connect(&m_deps.data->myCoupons(), &Query::changed, this, &CouponsController::rebuild);
        connect(&m_deps.data->myReferral(), &Query::changed, this, &CouponsController::rebuild);
    }
    // A list loaded before this call may not signal again, so it is read at once.
    rebuild();
}

CouponsController::Dependencies CouponsController::dependenciesFrom(StudentApp &app)
{
    return {
        .data = &app.services().data(),
        .seen = &app.services().couponsSeen(),
        .router = app.router(),
        .copy = &copyToClipboard,
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
        // The built-in brand names no website, so no card offers one.
        .website = {},
        .openLink = app.scope().linkOpener(),
        .clock = &QDateTime::currentDateTime,
    };
}

void CouponsController::rebuild()
{
    // Emptied first because the code below only adds: without data, or with the programme off,
    // nothing old stays behind.
    m_available.clear();
    m_past.clear();
    m_referBanner.clear();
    if (m_deps.data) {
        const Language language = currentLanguage();
        // Read once for all cards, so that they agree on what "today" is even around midnight.
        const QDateTime now = m_deps.clock();
        // Whatever list is held is shown, without asking whether the query failed; `error` tells
        // that separately.
        for (const MyCoupon &coupon : m_deps.data->myCoupons().value().value_or(QList<MyCoupon>())) {
            CouponCardRow row = couponCardRowOf(coupon, now, language);
            (row.active ? m_available : m_past).append(std::move(row));
        }
        // The value is wrapped twice, once for the query holding an answer and once for that
        // answer having a record, so both are tested before `enabled` is read.
        const QueryOf<std::optional<MyReferral>> &referral = m_deps.data->myReferral();
        // A failed or reloading record shows no banner.
        if (!referral.failed() && !referral.loading() && referral.value() && *referral.value()
            && (*referral.value())->enabled)
            m_referBanner = coupons::giveGetText(**referral.value(), language);
    }
    Q_EMIT changed();
}

bool CouponsController::hasValue() const
{
    return m_deps.data && m_deps.data->myCoupons().hasValue();
}

ErrorInfo CouponsController::error() const
{
    if (!m_deps.data || !m_deps.data->myCoupons().failed())
        return {};
    return ErrorInfo::from(m_deps.data->myCoupons().error());
}

bool CouponsController::hasWebsite() const
{
    // An empty address is not valid, so no website means no button.
    return m_deps.website.isValid() && m_deps.website.scheme() == u"https"_s;
}

bool CouponsController::refreshing() const
{
    return m_pull->refreshing();
}

void CouponsController::retry()
{
    if (m_deps.data)
        m_deps.data->myCoupons().refresh();
}

void CouponsController::refresh()
{
    // Only the coupon list is asked for again; the referral record stays as it is.
    if (m_deps.data)
        m_pull->start({&m_deps.data->myCoupons()});
}

void CouponsController::shown()
{
    // A call that comes before the list is loaded leaves the flag unset, so a later one can still
    // mark it.
    if (m_markedSeen || !m_deps.data || !m_deps.seen || !m_deps.data->myCoupons().hasValue())
        return;
    // Once per opened screen, set before the write begins.
    m_markedSeen = true;
    // The write goes on after the task handle is dropped; nothing here waits for it.
    auto marking = m_deps.seen->markSeen(*m_deps.data->myCoupons().value());
}

void CouponsController::copyCode(const QString &code)
{
    if (!m_deps.copy)
        return;
    // The message follows the copy, so it cannot appear when there was no way to copy.
    m_deps.copy(code);
    if (m_deps.showMessage)
        m_deps.showMessage(
            textIn(currentLanguage(), "qv::Coupons", QT_TRANSLATE_NOOP("qv::Coupons", "Code copied")));
}

void CouponsController::openWebsite()
{
    if (hasWebsite() && m_deps.openLink)
        auto opening = m_deps.openLink(m_deps.website);
}

void CouponsController::openReferral()
{
    if (m_deps.router)
        m_deps.router->push(u"/refer"_s);
}

} // namespace qv
