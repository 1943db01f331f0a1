/*
 * Leads the student through three steps, a coaching code, a phone number and a one-time code, and
 * ends by storing the sign-in. Each step's starting method checks its input on the spot and hands
 * a coroutine to run, which marks the controller busy through m_busy and turns an exception into
 * m_problem. The coroutines move m_step forward only after the backend has answered. State reaches
 * the screen through the signal changed, and use must have supplied the dependencies before open
 * does anything.
 */
#include "features/login/login_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/store/discount_text.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "router.h"
#include "routing/route_table.h"
#include "session/coaching_code.h"
#include "session/device_identity.h"
#include "session/phone_numbers.h"
#include "session/session_controller.h"
#include "session/store_keys.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QRegularExpression>

// The sign-in steps. Never carries a token, a one-time code or a phone number.
Q_LOGGING_CATEGORY(lcLogin, "qv.login", QtInfoMsg)

namespace qv {

namespace {

Country countryOfThisPlace()
{
    // The country is guessed from the clock's distance to UTC: at UTC+5:30 the offset is 19800
    // seconds.
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    return defaultCountry(std::chrono::seconds(offset));
}

} // namespace

LoginController::LoginController(QObject *parent) : QObject(parent), m_country(countryOfThisPlace())
{
    m_resendTimer.setInterval(1000);
    connect(&m_resendTimer, &QTimer::timeout, this, &LoginController::tick);
    // Labels and error texts are made when they are read, so a language change only needs them to
    // be read again.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

LoginController::~LoginController() = default;

void LoginController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    m_router = m_deps.router;
    // Only these four are required; device, signedInApi, showMessage and friendCodeUsed are tested
    // where they are used.
    m_ready = m_deps.anonymousApi && m_deps.sessions && m_deps.store && m_deps.router;
    Q_EMIT changed();
}

// The lambdas hold references to the app and its scope, so both must outlive the controller and a
// sign-in it has started. The API is asked for at each use and not stored.
LoginController::Dependencies LoginController::dependenciesFrom(StudentApp &app)
{
    AppScope &scope = app.scope();
    return {
        .anonymousApi = [&scope] { return scope.anonymousStudyApi(); },
        .signedInApi = [&scope] { return scope.studyApi(); },
        .sessions = &scope.sessions(),
        .store = &scope.keyValueStore(),
        .device = &scope.deviceIdentity(),
        .router = app.router(),
        .brand = scope.brand(),
        .showMessage = [](const QString &message) { KitHelpers::instance()->showMessage(message); },
        .friendCodeUsed = [&app] { app.services().data().friendCodeUsed(); },
    };
}

void LoginController::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &error) {
        // Without the app there is nothing to sign in to; the screen stays inert.
        qCWarning(lcLogin) << "The sign-in screen has no app:" << error.what();
    }
}

void LoginController::open(bool adding, const QString &givenCode, bool signUp)
{
    // Works once. A call before use has made the controller ready leaves m_opened false, so it can
    // be repeated.
    if (m_opened || !ready())
        return;
    m_opened = true;
    m_adding = adding;
    m_signUp = signUp;
    const QString code = givenCode.trimmed();
    // findCoaching reads the code from m_coachingText, so it is put there first.
    if (!code.isEmpty())
        m_coachingText = coachingCodeFrom(code);
    Q_EMIT changed();

    if (!code.isEmpty())
        findCoaching();
    else if (!m_adding)
        resumeLastCoaching();
}

QString LoginController::coachingLabel() const
{
    if (!m_coaching)
        return {};
    return m_coaching->name && !m_coaching->name->isEmpty() ? *m_coaching->name : m_coaching->code;
}

QString LoginController::headlineLabel() const
{
    // On the first step it stays blank even when m_coaching is still set, as after going back.
    return m_step == Coaching ? QString() : coachingLabel();
}

QString LoginController::resendLabel() const
{
    if (m_resendIn < 1)
        return tr("Resend code");
    return tr("Resend in %1s").arg(m_resendIn);
}

QString LoginController::error() const
{
    if (!m_problem)
        return {};
    // The kind is kept and not a text, so the message follows the current language. Failed leaves
    // the switch and takes its text from the stored failure.
    switch (m_problem->kind) {
    case Problem::NoCoachingCode:
        return tr("Enter your coaching's code");
    case Problem::NoName:
        return tr("Enter your name");
    case Problem::BadPhone:
        return tr("Enter a valid phone number");
    case Problem::NotSixDigits:
        return tr("Enter the 6 digits");
    case Problem::ReferralRefused:
        return m_problem->reason.isEmpty() ? tr("Friend's referral code") : m_problem->reason;
    case Problem::Failed:
        break;
    }
    return m_problem->failure.text(currentLanguage());
}

QString LoginController::shownPhone() const
{
    return showPhone(fullPhone(m_country, m_phoneText));
}

QUrl LoginController::markSource() const
{
    // The mark is optional: the screens keep its room empty without one.
    return m_deps.brand.markUrl();
}

void LoginController::setCoachingText(const QString &text)
{
    // Equal text returns without a signal, so a field bound both ways does not echo its own
    // change.
    if (text == m_coachingText)
        return;
    m_coachingText = text;
    Q_EMIT changed();
}

void LoginController::setPhoneText(const QString &text)
{
    if (text == m_phoneText)
        return;
    m_phoneText = text;
    Q_EMIT changed();
}

void LoginController::setNameText(const QString &text)
{
    if (text == m_nameText)
        return;
    m_nameText = text;
    Q_EMIT changed();
}

void LoginController::setReferralText(const QString &text)
{
    if (text == m_referralText)
        return;
    m_referralText = text;
    Q_EMIT changed();
}

void LoginController::setCountry(const QString &iso)
{
    if (m_busy)
        return;
    m_country = countryOf(iso);
    Q_EMIT changed();
}

void LoginController::setProblem(std::optional<Problem> problem)
{
    m_problem = std::move(problem);
    Q_EMIT changed();
}

// Every awaited task below is a named local: g++ 12 destroys temporaries of
// a co_await expression twice in some cases.
QCoro::Task<> LoginController::run(Action action)
{
    // Clears the last error before the action starts. The action may also set m_problem itself, as
    // requestCode does for a refused friend's code; that stays, because only an exception
    // overwrites it below.
    m_problem.reset();
    GuardedRun run(this, &LoginController::m_busy, &LoginController::changed);
    QCoro::Task<Attempted> step = run.attempt(std::move(action));
    const std::exception_ptr failure = co_await std::move(step);
    // The controller may be gone once the action ends; then neither m_problem nor run.end is
    // touched.
    if (!run.alive())
        co_return;
    if (failure)
        m_problem = Problem::failed(ErrorInfo::from(failure));
    run.end();
}

QCoro::Task<> LoginController::resumeLastCoaching()
{
    const QPointer<LoginController> self = this;
    std::optional<QString> last;
    try {
        QCoro::Task<std::optional<QString>> reading = m_deps.store->read(StoreKeys::lastCoaching());
        last = co_await std::move(reading);
    } catch (const std::exception &error) {
        qCDebug(lcLogin) << "Reading the last coaching:" << error.what();
        co_return;
    }
    // Whatever the student did meanwhile wins over the stored value.
    if (!self || !last || last->isEmpty() || m_step != Coaching || !m_coachingText.isEmpty())
        co_return;
    setCoachingText(*last);
    findCoaching();
}

void LoginController::findCoaching()
{
    if (!ready() || m_busy)
        return;
    const QString code = coachingCodeFrom(m_coachingText);
    if (code.isEmpty()) {
        setProblem(Problem::of(Problem::NoCoachingCode));
        return;
    }
    // The returned task is dropped; the coroutine carries on by itself, and errors come back
    // through m_problem.
    run([this, code]() { return lookUp(code); });
}

QCoro::Task<> LoginController::lookUp(QString code)
{
    const QPointer<LoginController> self = this;
    // The shared pointer in the coroutine frame keeps the API alive while the answer is awaited.
    const std::shared_ptr<StudyApi> api = m_deps.anonymousApi();
    QCoro::Task<CoachingInfo> asking = api->coaching(code);
    CoachingInfo found = co_await std::move(asking);
    if (!self)
        co_return;
    // Both must agree: a coaching with courses still counts as having none when the brand does not
    // allow sign-up.
    found.hasCourses = found.hasCourses && m_deps.brand.signUpAllowed;
    m_coaching = std::move(found);
    m_step = Phone;
    Q_EMIT changed();
}

void LoginController::sendCode()
{
    if (!ready() || m_busy || !m_coaching)
        return;
    const bool signUpNow = signUpMode();
    const QString name = m_nameText.trimmed();
    // Counted after trimming: a single letter with spaces around it has size 1 and is refused. A
    // plain sign-in needs no name.
    if (signUpNow && name.size() < 2) {
        setProblem(Problem::of(Problem::NoName));
        return;
    }
    if (!isValidPhoneIn(m_country, m_phoneText)) {
        setProblem(Problem::of(Problem::BadPhone));
        return;
    }
    run([this, name, signUpNow]() { return requestCode(name, signUpNow); });
}

QCoro::Task<> LoginController::requestCode(QString name, bool signUpNow)
{
    const QPointer<LoginController> self = this;
    const std::shared_ptr<StudyApi> api = m_deps.anonymousApi();
    const QString coaching = m_coaching->code;
    const QString phone = sentPhone(fullPhone(m_country, m_phoneText));
    const QString friendsCode = signUpNow ? m_referralText.trimmed() : QString();
    // A code accepted on an earlier try must not be used if the friend's field has been changed or
    // emptied since.
    m_acceptedReferral.reset();

    if (!friendsCode.isEmpty()) {
        QCoro::Task<std::optional<ReferralCodeCheck>> checking
            = api->checkReferralCode(coaching, friendsCode);
        const std::optional<ReferralCodeCheck> check = co_await std::move(checking);
        if (!self)
            co_return;
        if (check && !check->valid) {
            // No login code is requested, and the step stays at Phone. An empty reason makes error
            // fall back to its own text.
            m_problem = Problem::refused(check->reason.value_or(QString()));
            co_return;
        }
        // Without a check (an older backend) the code is sent and the
        // friend's code is dropped.
        if (check)
            m_acceptedReferral = friendsCode;
    }

    const std::optional<QString> sentName = signUpNow ? std::optional<QString>(name) : std::nullopt;
    QCoro::Task<> requesting = api->requestLoginCode(coaching, phone, sentName);
    co_await std::move(requesting);
    if (!self)
        co_return;
    // Reached only when the request went through; an exception leaves the step and the old digits
    // as they were.
    m_otpText.clear();
    m_step = Code;
    startResendTimer();
    Q_EMIT changed();
}

void LoginController::startResendTimer()
{
    // Restarting gives the first second its full length.
    m_resendTimer.stop();
    m_resendIn = resendSeconds;
    m_resendTimer.start();
}

void LoginController::tick()
{
    // At 1 the count falls to 0, the timer stops and resendLabel offers the resend again.
    if (m_resendIn > 0)
        --m_resendIn;
    if (m_resendIn <= 0)
        m_resendTimer.stop();
    Q_EMIT changed();
}

void LoginController::enterCode(const QString &text)
{
    // Digits after the sixth are cut off: 12 34 567 becomes 123456, and the sixth digit starts the
    // check without a press of a button.
    const QString code = digitsOf(text).left(6);
    m_otpText = code;
    // Also when the digits stayed the same, so that the field drops what
    // was not a digit.
    Q_EMIT changed();
    if (code.size() == 6 && !m_busy)
        verify();
}

void LoginController::verify()
{
    if (!ready() || m_busy || !m_coaching)
        return;
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    const QString code = m_otpText.trimmed();
    // submit can arrive here with fewer digits, such as 123, which stops without a request.
    if (!sixDigits.match(code).hasMatch()) {
        setProblem(Problem::of(Problem::NotSixDigits));
        return;
    }
    run([this, code]() { return checkCode(code); });
}

QCoro::Task<> LoginController::checkCode(QString code)
{
    const QPointer<LoginController> self = this;
    // Once the backend accepted the code the sign-in is finished even when
    // the screen closes meanwhile (the router leaves it as soon as the
    // sessions change), so what follows uses no member after a wait.
    const Dependencies deps = m_deps;
    const QPointer<Router> router = m_router;
    const std::shared_ptr<StudyApi> api = deps.anonymousApi();
    const CoachingInfo coaching = *m_coaching;
    const QString phone = fullPhone(m_country, m_phoneText);
    const std::optional<QString> referral = m_acceptedReferral;
    const bool adding = m_adding;
    const bool signedUp = signUpMode();

    // Stays empty when there is no device or the record cannot be made; the sign-in goes ahead
    // without it.
    std::optional<QJsonObject> device;
    try {
        if (deps.device) {
            QCoro::Task<DeviceRecord> describing = deps.device->thisDevice();
            const DeviceRecord record = co_await std::move(describing);
            device = record.toJson();
        }
    } catch (const std::exception &error) {
        qCDebug(lcLogin) << "The device record for the sign-in:" << error.what();
    }

    // An exception here travels on to run and becomes the problem shown, unlike those caught in
    // the blocks around it.
    QCoro::Task<StudentLogin> checking = api->verifyLoginCode(coaching.code, sentPhone(phone), code, device);
    const StudentLogin login = co_await std::move(checking);
    // The sign-in keeps the full phone, while the backend was given the form made by sentPhone.
    const SignIn signIn{
        .coachingCode = coaching.code,
        .coachingName = coaching.name,
        .studentId = login.studentId,
        .name = login.displayName,
        .phone = phone,
        .token = login.accessToken,
        .expiresAt = momentOf(login.expiresAt),
    };

    // The student is signed in from here on: a local write that fails is no
    // failed sign-in, so it goes to the log and the sign-in carries on.
    try {
        QCoro::Task<> storing = deps.sessions->add(signIn);
        co_await std::move(storing);
    } catch (const std::exception &error) {
        qCWarning(lcLogin) << "Saving the new sign-in:" << error.what();
    }
    try {
        QCoro::Task<> writing = deps.store->write(StoreKeys::lastCoaching(), coaching.code);
        co_await std::move(writing);
    } catch (const std::exception &error) {
        qCWarning(lcLogin) << "Remembering the last coaching:" << error.what();
    }

    if (referral && deps.signedInApi) {
        // The message is made when it is shown, in the language of that
        // moment, and not kept.
        QString message;
        try {
            const std::shared_ptr<StudyApi> signedIn = deps.signedInApi();
            QCoro::Task<ReferralJoin> joining = signedIn->useReferralCode(*referral);
            const ReferralJoin join = co_await std::move(joining);
            message = welcomeGiftText(join.coupon.discount, currentLanguage());
            if (deps.friendCodeUsed)
                deps.friendCodeUsed();
        } catch (...) {
            // With the screen gone the message stays empty, so a failure with the friend's code is
            // then not shown. The sign-in itself stands either way.
            if (self)
                message = ErrorInfo::from(std::current_exception()).text(currentLanguage());
        }
        if (!message.isEmpty() && deps.showMessage)
            deps.showMessage(message);
    }

    if (adding) {
        // self is required here, because with the screen closed the pop could take away another
        // page.
        if (self && router)
            router->pop();
        co_return;
    }
    // self is not tested: a new student is taken to the store even when the screen has closed
    // meanwhile. A plain sign-in moves nowhere from here.
    if (signedUp && router)
        router->go(QStringLiteral("/store"));
}

void LoginController::submit()
{
    if (m_busy)
        return;
    switch (m_step) {
    case Coaching:
        findCoaching();
        break;
    case Phone:
        sendCode();
        break;
    case Code:
        verify();
        break;
    }
}

void LoginController::back()
{
    switch (m_step) {
    case Coaching:
        if (m_adding)
            closePage();
        return;
    case Phone:
        m_step = Coaching;
        break;
    case Code:
        m_step = Phone;
        break;
    }
    // The typed texts and m_coaching are kept, so going forward again starts from filled fields;
    // only the error goes.
    m_problem.reset();
    Q_EMIT changed();
}

void LoginController::closePage()
{
    if (m_router)
        m_router->pop();
}

void LoginController::toggleSignUp()
{
    if (m_busy)
        return;
    m_signUp = !m_signUp;
    Q_EMIT changed();
}

void LoginController::browseCourses()
{
    // The coaching found by lookUp supplies the code in the path, so nothing opens until one has
    // been found.
    if (!m_router || !m_coaching || m_adding)
        return;
    m_router->push(pathFor(QStringLiteral("/store/:code"), {{QStringLiteral("code"), m_coaching->code}}));
}

} // namespace qv
