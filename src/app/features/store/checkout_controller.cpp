/*
 * Takes one course from a price quote to a settled purchase. The first quote is asked once both
 * the API source and the course id are there; a new coupon or a friend's code asks it again. The
 * terms come from a query of their own and can hold paying back. Paying goes from Quote to Paying
 * and, if the gateway leaves the order pending, to Confirming, and each way out returns to Quote.
 * The coroutines share the stage, loading flag and problem, and check that the controller is still
 * alive before writing their results.
 */
#include "checkout_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/query.h"
#include "features/store/client_details.h"
#include "features/store/discount_text.h"
#include "features/store/purchase_acceptance.h"
#include "providers.h"
#include "ui/guarded_run.h"
#include "ui/kit_format.h"
#include "ui/kit_helpers.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Looks the text up in a fixed translation context. The callers' QT_TRANSLATE_NOOP must name the
// same context, or the text is extracted under another one and the lookup does not find it.
QString checkoutText(Language language, const char *source)
{
    return textIn(language, "qv::Checkout", source);
}

// Terms with none of the three parts ask nothing of the student. Showing the block, letting the
// student pay and building the acceptance record share this test, so they agree on it.
bool checkoutHasPolicy(const CheckoutTerms &terms)
{
    return terms.terms || terms.promotion || terms.communication;
}

} // namespace

CheckoutController::CheckoutController(QObject *parent) : QObject(parent) { }

CheckoutController::~CheckoutController() = default;

void CheckoutController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // Paying calls the gateway without a null check, so there must be one from here on.
    if (!m_deps.gateway)
        m_deps.gateway = std::make_shared<RazorpayGateway>();
    if (m_deps.takePendingCoupon) {
        // Taken before start(), so the first quote already carries the code. It is used as it was
        // left, without the trimming and capitals of apply().
        if (const std::optional<QString> pending = m_deps.takePendingCoupon()) {
            m_couponCode = *pending;
            m_couponField = *pending;
            Q_EMIT couponFieldChanged();
        }
    }
    followTerms();
    start();
}

CheckoutController::Dependencies CheckoutController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    DataProviders *data = &app.services().data();
    // A source and not one API object: each request asks the scope for its API at that moment.
    const StudyApiSource api = [scope] { return scope->studyApi(); };
    return {
        .api = api,
        .terms = [data] { return data->checkoutTerms(); },
        .acceptance = [scope](CheckoutChoice choice) -> QCoro::Task<jsonText::Object> {
            // The captured scope lives in the closure, not in the coroutine's frame, so it is read
            // before the wait. After it the coroutine uses its parameter and locals, which the
            // frame owns.
            QCoro::Task<QJsonObject> reading = clientDetails(scope->deviceIdentity());
            const QJsonObject client = co_await std::move(reading);
            co_return purchaseAcceptance(choice.terms, choice.acceptTerms, choice.allowPromotion,
                choice.allowCommunication, client, choice.guardian);
        },
        .gateway = std::make_shared<RazorpayGateway>(),
        .wait = {},
        .takePendingCoupon = {},
        .couponsChanged = [data] { data->friendCodeUsed(); },
        .consentsChanged = [data] { data->refreshHeld(u"myConsents"_s); },
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
    };
}

void CheckoutController::setCourseId(const QString &courseId)
{
    if (courseId == m_courseId)
        return;
    m_courseId = courseId;
    Q_EMIT courseChanged();
    start();
}

void CheckoutController::setLanguage(const QString &language)
{
    const Language next = languageNamed(language);
    if (next == m_language)
        return;
    m_language = next;
    Q_EMIT changed();
}

void CheckoutController::start()
{
    // Both use() and setCourseId() call this, in either order; the later one finds everything set
    // and sends the first quote request. The flag keeps further calls from starting again.
    if (m_started || !m_deps.api || m_courseId.isEmpty())
        return;
    m_started = true;
    // The returned task is dropped: a QCoro task starts at once and runs on without being awaited.
    load();
}

void CheckoutController::followTerms()
{
    // With no source the terms query stays null, which termsReady() takes as nothing to accept.
    if (!m_deps.terms)
        return;
    m_terms = m_deps.terms();
    if (!m_terms)
        return;
    m_termsConnection = connect(m_terms.get(), &Query::changed, this, &CheckoutController::termsChanged);
    // The query may have its terms already, and then no signal would tell of them.
    termsChanged();
}

void CheckoutController::termsChanged()
{
    // Terms that say what the student allowed before start with that tick.
    if (m_terms && m_terms->value() && *m_terms->value() && (*m_terms->value())->promotionAllowed)
        m_allowPromotion = *(*m_terms->value())->promotionAllowed;
    Q_EMIT changed();
    // The guardian's starting values notify with this signal and not with changed(), so a tick or
    // a new quote does not send them to the guardian block again.
    Q_EMIT termsRead();
}

// Gives null while the terms load or after they failed, even if the query still holds an older
// value. The pointer leads into the query's value, so it must not be kept over a wait; copy the
// terms instead, as payNow() does.
const CheckoutTerms *CheckoutController::terms() const
{
    if (!m_terms || m_terms->loading() || m_terms->failed() || !m_terms->value() || !*m_terms->value())
        return nullptr;
    return &**m_terms->value();
}

QCoro::Task<> CheckoutController::load()
{
    GuardedRun run(this);
    // The first quote is request 1 and pressing Apply makes request 2. If the answer to 1 comes
    // last, it finds 2 here and is dropped; the loading flag is left for request 2 to clear.
    const quint64 request = ++m_quoteRequest;
    m_loading = true;
    if (m_problem != Problem::None)
        setProblem(Problem::None);
    Q_EMIT changed();
    // Copied, because the member can change during the wait and the friend's code kept below must
    // be the one this request asked about.
    const std::optional<QString> code = m_couponCode;
    std::optional<PurchaseQuote> quote;
    std::optional<ReferralCodeCheck> friendCheck;
    std::exception_ptr failure;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<PurchaseQuote> quoting = api->purchaseQuote(m_courseId, code);
        quote = co_await std::move(quoting);
        // The extra request is made only for a code that was sent and refused.
        if (code && quote->couponReason) {
            // A refused coupon may be a friend's referral code; any failure
            // here only means it is not one.
            try {
                QCoro::Task<std::optional<ReferralCodeCheck>> checking = api->myReferralCodeCheck(*code);
                std::optional<ReferralCodeCheck> check = co_await std::move(checking);
                if (check && check->valid)
                    friendCheck = std::move(check);
            } catch (...) { }
        }
    } catch (...) {
        // Kept instead of shown at once, so that the failure of an outdated request is dropped
        // just like its answer.
        failure = std::current_exception();
    }
    // Answers overlap when Apply is pressed again before the quote came: the
    // price shown must be the one for the code sent last.
    if (!run.alive() || request != m_quoteRequest)
        co_return;
    if (failure) {
        setProblem(Problem::Failure, ErrorInfo::from(failure));
    } else {
        m_quote = std::move(quote);
        m_friendCheck = std::move(friendCheck);
        // Set only together with a valid check, so useFriendCodeNow() cannot send a code that was
        // not confirmed as a friend's.
        m_friendCode = m_friendCheck ? code : std::nullopt;
    }
    // Cleared for failures too; the signal after it is needed because setProblem() signalled while
    // this was still true.
    m_loading = false;
    Q_EMIT changed();
}

void CheckoutController::apply()
{
    // The code must not change under a running payment, which sends it with the purchase.
    if (m_stage != Stage::Quote)
        return;
    const QString code = m_couponField.trimmed().toUpper();
    // " save10 " becomes "SAVE10"; a blank field becomes no code at all and not an empty one,
    // which asks for the plain price.
    m_couponCode = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    load();
}

void CheckoutController::setCouponField(const QString &text)
{
    if (text == m_couponField)
        return;
    m_couponField = text;
    Q_EMIT couponFieldChanged();
}

QCoro::Task<> CheckoutController::useFriendCodeNow()
{
    if (!m_friendCode)
        co_return;
    GuardedRun run(this);
    // Copied, because load() below replaces the member.
    const QString friendCode = *m_friendCode;
    m_loading = true;
    Q_EMIT changed();
    std::exception_ptr failure;
    try {
        QCoro::Task<ReferralJoin> joining = m_deps.api()->useReferralCode(friendCode);
        const ReferralJoin join = co_await std::move(joining);
        if (m_deps.couponsChanged)
            m_deps.couponsChanged();
        if (!run.alive())
            co_return;
        // From here the quote and the purchase carry the coupon that was given for the friend's
        // code, no longer the friend's code itself.
        m_couponCode = join.coupon.code;
        setCouponField(join.coupon.code);
        if (m_deps.showMessage) {
            m_deps.showMessage(checkoutText(m_language,
                QT_TRANSLATE_NOOP("qv::Checkout", "Welcome gift: %1 — find it in Profile → Coupons."))
                                   .arg(describeDiscount(join.coupon.discount, m_language)));
        }
        QCoro::Task<> reloading = load();
        // load() reports the failure of its own requests and clears the loading flag, so the catch
        // below mainly serves the joining request.
        co_await std::move(reloading);
    } catch (...) {
        failure = std::current_exception();
    }
    // Joining failed before load() could run, so the loading flag is cleared here.
    if (failure && run.alive()) {
        m_loading = false;
        setProblem(Problem::Failure, ErrorInfo::from(failure));
    }
}

// Runs a purchase in order: acceptance record, purchase start, gateway, then polling the order. An
// exception on the way ends in fail().
QCoro::Task<> CheckoutController::payNow()
{
    if (!payEnabled())
        co_return;
    GuardedRun run(this);
    // Set before the first wait, so a second press finds payEnabled() false.
    m_stage = Stage::Paying;
    setProblem(Problem::None);
    std::exception_ptr failure;
    try {
        std::optional<jsonText::Object> acceptance;
        // Without a policy the purchase is sent with no acceptance record.
        if (const CheckoutTerms *shown = terms(); shown && checkoutHasPolicy(*shown) && m_deps.acceptance) {
            // The choice copies the terms as shown, so a refresh during the wait cannot change
            // what the student accepted.
            CheckoutChoice choice{.terms = *shown,
                .acceptTerms = m_acceptTerms,
                .allowPromotion = m_allowPromotion,
                .allowCommunication = m_allowCommunication,
                .guardian = m_guardian};
            QCoro::Task<jsonText::Object> building = m_deps.acceptance(std::move(choice));
            acceptance = co_await std::move(building);
        }
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<Purchase> starting = api->startPurchase(m_courseId, m_couponCode, acceptance);
        const Purchase purchase = co_await std::move(starting);
        if (m_deps.consentsChanged)
            m_deps.consentsChanged();
        if (!run.alive())
            co_return;
        // An order that is paid from the start, with nothing left to collect, skips the gateway.
        if (purchase.paid()) {
            m_stage = Stage::Quote;
            Q_EMIT changed();
            // Sent last, with the stage already back and signalled, since the receiver closes the
            // sheet.
            Q_EMIT completed();
            co_return;
        }
        QCoro::Task<CheckoutOutcome> paying = m_deps.gateway->pay(purchase);
        const CheckoutOutcome outcome = co_await std::move(paying);
        if (!run.alive())
            co_return;
        switch (outcome.kind) {
        case CheckoutOutcome::Kind::Failed:
            // The stage goes back before setProblem(), whose signal makes the view read both.
            m_stage = Stage::Quote;
            if (outcome.message)
                setProblem(Problem::GatewayMessage, {}, *outcome.message);
            else
                setProblem(Problem::PhoneApp);
            co_return;
        case CheckoutOutcome::Kind::Cancelled:
            // Cancelling is the student's choice and not a problem, so the red box stays empty.
            m_stage = Stage::Quote;
            Q_EMIT changed();
            co_return;
        case CheckoutOutcome::Kind::Pending:
            break;
        }
        // The gateway's answer does not prove a payment here; the order's state at the backend
        // decides.
        m_stage = Stage::Confirming;
        Q_EMIT changed();
        // The closure holds the API itself, so polling does not depend on the controller's
        // members.
        OrderPolling polling{.order = [api](QString orderId) { return api->myOrder(std::move(orderId)); },
            .wait = m_deps.wait};
        QCoro::Task<OrderSettled> waiting = waitUntilPaid(std::move(polling), purchase.orderId);
        const OrderSettled settled = co_await std::move(waiting);
        if (!run.alive())
            co_return;
        m_stage = Stage::Quote;
        switch (settled) {
        case OrderSettled::Paid:
            Q_EMIT changed();
            Q_EMIT completed();
            break;
        case OrderSettled::Failed:
            setProblem(Problem::PaymentFailed);
            break;
        // Kept apart from a failed payment: the money may have been taken, so the text speaks of
        // waiting and not of trying again.
        case OrderSettled::NotConfirmed:
            setProblem(Problem::NotConfirmed);
            break;
        }
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure can arrive after the controller is gone, and fail() writes its members.
    if (run.alive())
        fail(failure);
}

// Ends a payment that threw. Changed terms are recognised by the error's English text, so the test
// does not depend on the language shown.
void CheckoutController::fail(const std::exception_ptr &failure)
{
    m_stage = Stage::Quote;
    const ErrorInfo error = ErrorInfo::from(failure);
    // The backend refuses a purchase whose terms changed since they were
    // read: the new ones must be read and ticked again.
    if (error.text(Language::English).contains(u"changed"_s)) {
        // The other two ticks stay. Paying is held back while the terms load and, if they have a
        // text to accept, until it is ticked again.
        m_acceptTerms = false;
        if (m_terms)
            m_terms->refresh();
    }
    setProblem(Problem::Failure, error);
}

// Replaces the problem with its details in one step; the empty defaults wipe what an earlier
// problem left. Callers change the stage first, as the signal is sent from here.
void CheckoutController::setProblem(Problem problem, ErrorInfo failure, QString message)
{
    m_problem = problem;
    m_failure = std::move(failure);
    m_gatewayMessage = std::move(message);
    Q_EMIT changed();
}

void CheckoutController::retryTerms()
{
    if (m_terms)
        m_terms->refresh();
}

QString CheckoutController::rupees(double amount) const
{
    return formatRupees(amount);
}

QString CheckoutController::priceText() const
{
    return m_quote ? rupees(m_quote->price) : QString();
}

QString CheckoutController::taxText() const
{
    // No tax gives an empty text and not a zero amount, so the view can leave the line out.
    return m_quote && m_quote->tax > 0 ? rupees(m_quote->tax) : QString();
}

QString CheckoutController::couponLabel() const
{
    if (!m_quote || m_quote->discount <= 0)
        return {};
    // A discount without a coupon code would read "Coupon " with a space at the end; trimming
    // leaves "Coupon".
    return checkoutText(m_language, QT_TRANSLATE_NOOP("qv::Checkout", "Coupon %1"))
        .arg(m_quote->couponCode.value_or(QString()))
        .trimmed();
}

QString CheckoutController::discountText() const
{
    if (!m_quote || m_quote->discount <= 0)
        return {};
    // This is the real minus sign, not a hyphen.
    return u"\u2212"_s + rupees(m_quote->discount);
}

QString CheckoutController::totalText() const
{
    // The amount comes with the quote; it is not worked out here from price, tax and discount.
    return m_quote ? rupees(m_quote->amount) : QString();
}

QString CheckoutController::couponReason() const
{
    return m_quote ? m_quote->couponReason.value_or(QString()) : QString();
}

QString CheckoutController::friendText() const
{
    // A newer quote that accepts its code has no reason, so the box goes away with it.
    if (!m_quote || !m_quote->couponReason || !m_friendCheck)
        return {};
    const QString discount = m_friendCheck->friendReward
        ? describeDiscount(m_friendCheck->friendReward->discount, m_language)
        : QString();
    // Both values go in with one call: with two calls in a row, a "%2" inside the friend's name
    // would be filled in as well.
    return checkoutText(m_language,
        QT_TRANSLATE_NOOP("qv::Checkout", "This is %1's referral code — get %2 on your first course."))
        .arg(m_friendCheck->referrerName.value_or(QString()), discount);
}

bool CheckoutController::canUseFriendCode() const
{
    // Testing the text ties the button to the box: it cannot be used when the box has nothing to
    // say.
    return !friendText().isEmpty() && !m_loading && m_stage == Stage::Quote;
}

bool CheckoutController::termsLoading() const
{
    return m_terms && m_terms->loading();
}

ErrorInfo CheckoutController::termsError() const
{
    // An error left from before is not shown while a retry runs.
    if (!m_terms || m_terms->loading() || !m_terms->failed())
        return {};
    return ErrorInfo::from(m_terms->error());
}

bool CheckoutController::termsBlock() const
{
    const CheckoutTerms *shown = terms();
    // Without a quote, or for a course the student already has, there is nothing to accept.
    return shown && checkoutHasPolicy(*shown) && m_quote && !m_quote->alreadyEnrolled;
}

bool CheckoutController::hasTermsPolicy() const
{
    const CheckoutTerms *shown = terms();
    return shown && shown->terms;
}

QString CheckoutController::termsTitle() const
{
    const CheckoutTerms *shown = terms();
    return shown && shown->terms ? shown->terms->title : QString();
}

QString CheckoutController::termsBody() const
{
    const CheckoutTerms *shown = terms();
    return shown && shown->terms ? shown->terms->body : QString();
}

bool CheckoutController::hasPromotion() const
{
    const CheckoutTerms *shown = terms();
    return shown && shown->promotion;
}

bool CheckoutController::promotionRequired() const
{
    const CheckoutTerms *shown = terms();
    return shown && shown->promotion && shown->promotion->required;
}

bool CheckoutController::hasCommunication() const
{
    const CheckoutTerms *shown = terms();
    return shown && shown->communication;
}

bool CheckoutController::communicationRequired() const
{
    const CheckoutTerms *shown = terms();
    return shown && shown->communication && shown->communication->required;
}

QString CheckoutController::promotionLabel() const
{
    const CheckoutTerms *shown = terms();
    QString coaching = shown ? shown->coachingName.value_or(QString()) : QString();
    // An empty name falls back just like a missing one, so the sentence does not get a gap.
    if (coaching.isEmpty())
        coaching = checkoutText(m_language, QT_TRANSLATE_NOOP("qv::Checkout", "the coaching"));
    return checkoutText(m_language,
        QT_TRANSLATE_NOOP("qv::Checkout", "I allow %1 to use my name, photo and result for promotion"))
        .arg(coaching);
}

void CheckoutController::setAcceptTerms(bool on)
{
    // Ticks are fixed during a payment, so those on the screen stay the ones its acceptance record
    // was built from. The same goes for the two permissions below.
    if (m_stage != Stage::Quote || on == m_acceptTerms)
        return;
    m_acceptTerms = on;
    Q_EMIT changed();
}

void CheckoutController::setAllowPromotion(bool on)
{
    if (m_stage != Stage::Quote || on == m_allowPromotion)
        return;
    m_allowPromotion = on;
    Q_EMIT changed();
}

void CheckoutController::setAllowCommunication(bool on)
{
    if (m_stage != Stage::Quote || on == m_allowCommunication)
        return;
    m_allowCommunication = on;
    Q_EMIT changed();
}

bool CheckoutController::guardianCodeRequired() const
{
    const CheckoutTerms *shown = terms();
    return shown && shown->guardianCode;
}

bool CheckoutController::minor() const
{
    const CheckoutTerms *shown = terms();
    // An age the backend does not tell counts as not a minor.
    return shown && shown->minor.value_or(false);
}

QString CheckoutController::guardianName() const
{
    const CheckoutTerms *shown = terms();
    return shown ? shown->guardianName.value_or(QString()) : QString();
}

QString CheckoutController::guardianPhone() const
{
    const CheckoutTerms *shown = terms();
    return shown ? shown->guardianPhone.value_or(QString()) : QString();
}

void CheckoutController::setGuardian(const GuardianInput &guardian, bool complete)
{
    m_guardian = guardian;
    // This starts as true, so paying is not held back before the guardian block reports for the
    // first time.
    m_guardianReady = complete;
    Q_EMIT changed();
}

// Decides whether the terms hold paying back, starting with the cases that have nothing to accept.
// A promotion or communication permission counts only if it is required; an optional one may stay
// unticked.
bool CheckoutController::termsReady() const
{
    if (!m_terms)
        return true;
    // A failed request is not "no terms": paying waits until they are read.
    if (m_terms->loading() || m_terms->failed() || !m_terms->value())
        return false;
    // The request succeeded and said there are no terms, unlike the missing value above, which
    // means no answer yet.
    if (!*m_terms->value())
        return true;
    const CheckoutTerms &shown = **m_terms->value();
    if (!checkoutHasPolicy(shown))
        return true;
    if (shown.terms && !m_acceptTerms)
        return false;
    if (shown.promotion && shown.promotion->required && !m_allowPromotion)
        return false;
    if (shown.communication && shown.communication->required && !m_allowCommunication)
        return false;
    // Reached only when there is a policy, so an incomplete guardian block does not stop a
    // purchase without one.
    return m_guardianReady;
}

QString CheckoutController::errorText() const
{
    switch (m_problem) {
    case Problem::None:
        return {};
    case Problem::Failure:
        // The error is kept as such and put into words here, so it follows a change of language;
        // the gateway's message below stays as it came.
        return m_failure.text(m_language);
    case Problem::GatewayMessage:
        return m_gatewayMessage;
    case Problem::PhoneApp:
        return checkoutText(m_language, QT_TRANSLATE_NOOP("qv::Checkout", "Payments open in the phone app."));
    case Problem::NotConfirmed:
        return checkoutText(m_language,
            QT_TRANSLATE_NOOP("qv::Checkout",
                "We could not confirm the payment yet. If money was taken, the course opens within a few "
                "minutes."));
    case Problem::PaymentFailed:
        return checkoutText(m_language,
            QT_TRANSLATE_NOOP(
                "qv::Checkout", "The payment failed, so the course was not added. You can try again."));
    }
    return {};
}

QString CheckoutController::payLabel() const
{
    switch (m_stage) {
    case Stage::Paying:
        return checkoutText(m_language, QT_TRANSLATE_NOOP("qv::Checkout", "Opening payment…"));
    case Stage::Confirming:
        return checkoutText(m_language, QT_TRANSLATE_NOOP("qv::Checkout", "Confirming your payment…"));
    case Stage::Quote:
        break;
    }
    // The amount decides, not the price: a price of 500 with a discount of 500 and no tax leaves
    // 0, and the button reads "Join for free". It reads the same before the first quote, when
    // payEnabled() keeps it off.
    if (m_quote && m_quote->amount > 0)
        return checkoutText(m_language, QT_TRANSLATE_NOOP("qv::Checkout", "Pay %1"))
            .arg(rupees(m_quote->amount));
    return checkoutText(m_language, QT_TRANSLATE_NOOP("qv::Checkout", "Join for free"));
}

bool CheckoutController::payEnabled() const
{
    // A refused code blocks paying until another code, or a blank field, is applied and quoted
    // without a reason.
    return m_stage == Stage::Quote && !m_loading && m_quote && !m_quote->alreadyEnrolled
        && !m_quote->couponReason && termsReady();
}

bool CheckoutController::secureLine() const
{
    // The line is about a payment, so a free course does not get it.
    return m_quote && !m_quote->alreadyEnrolled && m_quote->amount > 0;
}

} // namespace qv
