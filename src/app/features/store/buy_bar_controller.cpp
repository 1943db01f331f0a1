/*
 * Runs the buy button for one course of one coaching: it gets the student signed in there, then
 * joins a free course directly or asks for the checkout. buyNow leads the way through
 * ensureSignedIn and joinFree, and ends in checkoutCompleted or the checkoutNeeded signal.
 * Sessions, screens and the API are reached through the functions in the dependencies, so use must
 * come before buyNow. A wait can outlast the controller, so its GuardedRun is asked before buyNow
 * goes on.
 */
#include "buy_bar_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/next_signal.h"
#include "data/query.h"
#include "providers.h"
#include "router.h"
#include "routing/route_table.h"
#include "session/session_controller.h"
#include "ui/error_info.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace qv {

BuyBarController::~BuyBarController() = default;

void BuyBarController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
}

BuyBarController::Dependencies BuyBarController::dependenciesFrom(StudentApp &app)
{
    // The functions below keep these pointers, so what they point to must outlive the controller.
    AppScope *scope = &app.scope();
    DataProviders *data = &app.services().data();
    SessionController *sessions = &scope->sessions();
    Router *router = app.router();
    // The scope is asked at each call, so a purchase made after a sign-in uses the API the scope
    // gives at that moment.
    const StudyApiSource api = [scope] { return scope->studyApi(); };
    return {
        .activeCoaching = [sessions]() -> std::optional<QString> {
            if (const std::optional<SignIn> active = sessions->active())
                return active->coachingCode;
            return std::nullopt;
        },
        .hasSignIn =
            [sessions](const QString &code) {
                for (const SignIn &signIn : sessions->sessions().signIns) {
                    if (signIn.coachingCode == code)
                        return true;
                }
                return false;
            },
        .openSignIn = [sessions](QString code) { return sessions->open(std::move(code)); },
        .signUp = [router](QString code) -> QCoro::Task<> {
            // The router can be destroyed while this coroutine waits, so the loop tests a guarded
            // pointer before each use.
            const QPointer<Router> held = router;
            // The page count before the push is the level to come back to: with 2 pages here, the
            // wait goes on while there are 3 or more. It ends the same way whether the student
            // signed up or went back, so ensureSignedIn checks the outcome.
            const qsizetype under = router->pageList().size();
            router->pushScreen(u"/welcome"_s, {{u"adding"_s, true}, {u"code"_s, code}, {u"signUp"_s, true}});
            while (held && held->pageList().size() > under)
                co_await nextSignal(held.data(), &Router::pagesChanged);
        },
        .api = api,
        .terms = [data] { return data->checkoutTerms(); },
        .purchasesChanged =
            [data] {
                data->refreshHeld(u"myCourses"_s);
                data->refreshHeld(u"myTests"_s);
            },
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
    };
}

void BuyBarController::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    Q_EMIT changed();
}

void BuyBarController::setCourseId(const QString &courseId)
{
    if (courseId == m_courseId)
        return;
    m_courseId = courseId;
    Q_EMIT changed();
}

void BuyBarController::setFree(bool free)
{
    if (free == m_free)
        return;
    m_free = free;
    Q_EMIT changed();
}

void BuyBarController::setCanPay(bool canPay)
{
    if (canPay == m_canPay)
        return;
    m_canPay = canPay;
    Q_EMIT changed();
}

void BuyBarController::setLanguage(const QString &language)
{
    // Names are compared as languages, so another name for the language already set emits nothing.
    const Language next = languageNamed(language);
    if (next == m_language)
        return;
    m_language = next;
    Q_EMIT changed();
}

QString BuyBarController::buyLabel() const
{
    return m_free ? textIn(m_language, "qv::BuyBar", QT_TRANSLATE_NOOP("qv::BuyBar", "Join for free"))
                  : textIn(m_language, "qv::BuyBar", QT_TRANSLATE_NOOP("qv::BuyBar", "Buy now"));
}

QString BuyBarController::coursePath() const
{
    return pathFor(u"/course/:courseId"_s, {{u"courseId"_s, m_courseId}});
}

bool BuyBarController::signedInHere() const
{
    // With no active sign-in the optional is empty and equals no code, not even an empty one.
    return m_deps.activeCoaching && m_deps.activeCoaching() == m_code;
}

QCoro::Task<bool> BuyBarController::ensureSignedIn()
{
    if (signedInHere())
        co_return true;
    GuardedRun run(this);
    // A sign-in already held for this coaching only has to be opened; the sign-up screen is for a
    // coaching without one.
    if (m_deps.hasSignIn && m_deps.hasSignIn(m_code)) {
        QCoro::Task<> opening = m_deps.openSignIn(m_code);
        co_await std::move(opening);
        co_return run.alive();
    }
    if (!m_deps.signUp)
        co_return false;
    QCoro::Task<> signingUp = m_deps.signUp(m_code);
    co_await std::move(signingUp);
    // The end of the sign-up proves nothing by itself, so the active coaching decides. The run is
    // asked first because signedInHere reads members.
    co_return run.alive() && signedInHere();
}

QCoro::Task<bool> BuyBarController::joinFree()
{
    // Of the runs here only this one is given m_busy, so busy covers the terms and the purchase
    // but not the sign-in before them.
    GuardedRun run(this, &BuyBarController::m_busy, &BuyBarController::changed);
    const std::shared_ptr<TermsQuery> terms = m_deps.terms();
    // Terms that failed to load are not "no terms": the failure reaches the
    // buyer, and nothing is joined without them.
    QCoro::Task<std::optional<CheckoutTerms>> reading = terms->get();
    const std::optional<CheckoutTerms> read = co_await std::move(reading);
    // A single text to agree to is enough to stop the direct join: false makes buyNow emit
    // checkoutNeeded, so a free course goes to the checkout as well.
    if (read && (read->terms || read->promotion || read->communication))
        co_return false;
    QCoro::Task<Purchase> starting = m_deps.api()->startPurchase(m_courseId);
    const Purchase purchase = co_await std::move(starting);
    // A purchase that was started but is not paid also gives false and leads to the checkout.
    co_return purchase.paid();
}

QCoro::Task<> BuyBarController::buyNow()
{
    GuardedRun run(this);
    QCoro::Task<bool> signingIn = ensureSignedIn();
    const bool signedIn = co_await std::move(signingIn);
    if (!signedIn || !run.alive())
        co_return;
    bool joined = false;
    if (m_free) {
        // The failure is kept until after the alive check, because showing it reads m_deps and
        // m_language. It ends the run without the checkout, so the buyer sees the message and can
        // press again.
        std::exception_ptr failure;
        try {
            QCoro::Task<bool> joining = joinFree();
            joined = co_await std::move(joining);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!run.alive())
            co_return;
        if (failure) {
            if (m_deps.showMessage)
                m_deps.showMessage(ErrorInfo::from(failure).text(m_language));
            co_return;
        }
    }
    // A course that is not free leaves joined false and so goes to the checkout.
    if (joined)
        checkoutCompleted();
    else
        Q_EMIT checkoutNeeded();
}

void BuyBarController::checkoutCompleted()
{
    // The refresh is asked for before the signal, so a handler of purchased runs when the course
    // and test lists have already been told.
    if (m_deps.purchasesChanged)
        m_deps.purchasesChanged();
    Q_EMIT purchased();
}

} // namespace qv
