#pragma once

#include "api/sign_in_models.h"
#include "api/study_api.h"
#include "brand.h"
#include "session/countries.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace qv {

class DeviceIdentity;
class KeyValueStore;
class Router;
class SessionController;
class StudentApp;

// The sign-in screen's state and rules: the coaching's code, the phone number
// with its country, and the six-digit code sent on WhatsApp. A successful
// check stores the new sign-in (it becomes the active one) and remembers the
// coaching as the last one used.
//
// Made by LoginScreen.qml, it finds its services through `StudentApp::of`
// when QML completes it; elsewhere (tests) call `use`. Results that arrive
// after the controller is gone change nothing, except that a sign-in the
// backend accepted is still stored. Its texts are made when read, in the
// language of the moment; `changed` fires when the language switches.
class LoginController : public QObject, public UsesApp<LoginController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // The error under the current step; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool adding READ adding NOTIFY changed)
    // Whether the page shows a Back control for the current step.
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    // The found coaching's name, or its code when it has none; empty before
    // the look-up succeeded.
    Q_PROPERTY(QString coachingLabel READ coachingLabel NOTIFY changed)
    // What the headline shows in place of its slogan: the coaching's label
    // once it was found and the first step is left; else empty.
    Q_PROPERTY(QString headlineLabel READ headlineLabel NOTIFY changed)
    Q_PROPERTY(bool signUpOffered READ signUpOffered NOTIFY changed)
    Q_PROPERTY(bool signUpMode READ signUpMode NOTIFY changed)
    Q_PROPERTY(int resendIn READ resendIn NOTIFY changed)
    Q_PROPERTY(QString resendLabel READ resendLabel NOTIFY changed)
    Q_PROPERTY(QString countryIso READ countryIso NOTIFY changed)
    Q_PROPERTY(QString countryDial READ countryDial NOTIFY changed)
    // The typed number as the code step shows it, middle hidden.
    Q_PROPERTY(QString shownPhone READ shownPhone NOTIFY changed)
    Q_PROPERTY(QString coachingText READ coachingText WRITE setCoachingText NOTIFY changed)
    Q_PROPERTY(QString phoneText READ phoneText WRITE setPhoneText NOTIFY changed)
    Q_PROPERTY(QString nameText READ nameText WRITE setNameText NOTIFY changed)
    Q_PROPERTY(QString referralText READ referralText WRITE setReferralText NOTIFY changed)
    // At most six digits; see `enterCode`.
    Q_PROPERTY(QString otpText READ otpText NOTIFY changed)
    Q_PROPERTY(QString brandName READ brandName NOTIFY changed)
    // The brand's mark picture; empty when the app has none.
    Q_PROPERTY(QUrl markSource READ markSource NOTIFY changed)

public:
    enum Step { Coaching, Phone, Code };
    Q_ENUM(Step)

    // Seconds before a code may be sent again.
    static constexpr int resendSeconds = 30;

    explicit LoginController(QObject *parent = nullptr);
    ~LoginController() override;

    // What the steps use. The pointers must outlive every step started here.
    struct Dependencies
    {
        // The token-less facade of the sign-in steps.
        StudyApiSource anonymousApi;
        // The active sign-in's facade, for the friend's code once signed in.
        StudyApiSource signedInApi;
        // Where the new sign-in is added.
        SessionController *sessions = nullptr;
        // Remembers the last coaching.
        KeyValueStore *store = nullptr;
        // The device record sent with the code.
        DeviceIdentity *device = nullptr;
        Router *router = nullptr;
        // Its `signUpAllowed` decides whether signing up is offered.
        Brand brand = Brand::builtIn();
        // A short message for the student (the welcome gift).
        std::function<void(const QString &)> showMessage;
        // A friend's code was used: the coupons and the programme are asked
        // again.
        std::function<void()> friendCodeUsed;
    };
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    // Opens the screen once, with the route's values: `adding` another
    // coaching, a `code` (a coaching code or "/learn/" link) looked up at
    // once, and `signUp`. Without a code, a screen that is not adding
    // resumes the last coaching. Later calls do nothing.
    Q_INVOKABLE void open(bool adding, const QString &code, bool signUp);

    Step step() const { return m_step; }
    bool busy() const { return m_busy; }
    QString error() const;
    bool adding() const { return m_adding; }
    bool canGoBack() const { return m_step != Coaching || m_adding; }
    QString coachingLabel() const;
    QString headlineLabel() const;
    bool signUpOffered() const { return m_coaching && m_coaching->hasCourses; }
    bool signUpMode() const { return m_signUp && signUpOffered(); }
    int resendIn() const { return m_resendIn; }
    QString resendLabel() const;
    const Country &country() const { return m_country; }
    QString countryIso() const { return m_country.iso; }
    QString countryDial() const { return m_country.dial; }
    QString shownPhone() const;
    const QString &coachingText() const { return m_coachingText; }
    const QString &phoneText() const { return m_phoneText; }
    const QString &nameText() const { return m_nameText; }
    const QString &referralText() const { return m_referralText; }
    const QString &otpText() const { return m_otpText; }
    QString brandName() const { return m_deps.brand.displayName; }
    QUrl markSource() const;

    void setCoachingText(const QString &text);
    void setPhoneText(const QString &text);
    void setNameText(const QString &text);
    void setReferralText(const QString &text);
    // The country whose dial code completes the typed number (an ISO code;
    // one not in the table gives India). Ignored while a step runs.
    Q_INVOKABLE void setCountry(const QString &iso);

    // "Continue": looks the coaching up.
    Q_INVOKABLE void findCoaching();
    // "Send code on WhatsApp" and "Resend code".
    Q_INVOKABLE void sendCode();
    // "Sign in": checks the six digits.
    Q_INVOKABLE void verify();
    // Enter in the current step's field: that step's action, ignored while a
    // step runs so that no request goes out twice.
    Q_INVOKABLE void submit();
    // Typed or pasted into the code boxes: keeps the first six digits, and
    // the sixth digit starts the check unless a step runs.
    Q_INVOKABLE void enterCode(const QString &text);
    // Back (and "Change number"): the previous step; from the first step of
    // an adding screen, closes the page.
    Q_INVOKABLE void back();
    // "New here? Sign up" / "Already a student? Sign in".
    Q_INVOKABLE void toggleSignUp();
    // "Browse courses": the coaching's store.
    Q_INVOKABLE void browseCourses();

    // Without an app (a gallery) the screen stays inert.
    void componentComplete() override;

public Q_SLOTS:
    // One second of the resend countdown.
    void tick();

Q_SIGNALS:
    void changed();

private:
    using Action = std::function<QCoro::Task<>()>;

    // What went wrong in the current step, kept as a kind so that its text
    // is made in the language it is read in.
    struct Problem
    {
        enum Kind {
            NoCoachingCode,
            NoName,
            BadPhone,
            NotSixDigits,
            // The friend's code was refused; `reason` holds the server's
            // words when it gave any.
            ReferralRefused,
            // A step failed; `failure` says how.
            Failed,
        };
        Kind kind = Failed;
        QString reason;
        ErrorInfo failure;

        static Problem of(Kind kind) { return {kind, {}, {}}; }
        static Problem refused(QString reason) { return {ReferralRefused, std::move(reason), {}}; }
        static Problem failed(ErrorInfo failure) { return {Failed, {}, std::move(failure)}; }
    };

    QCoro::Task<> run(Action action);
    QCoro::Task<> resumeLastCoaching();
    QCoro::Task<> lookUp(QString code);
    QCoro::Task<> requestCode(QString name, bool signUpNow);
    QCoro::Task<> checkCode(QString code);
    void startResendTimer();
    void closePage();
    void setProblem(std::optional<Problem> problem);
    bool ready() const { return m_ready; }

    Dependencies m_deps;
    bool m_ready = false;
    QPointer<Router> m_router;
    bool m_opened = false;
    bool m_adding = false;

    QString m_coachingText;
    QString m_phoneText;
    QString m_nameText;
    QString m_referralText;
    QString m_otpText;
    bool m_signUp = false;
    Step m_step = Coaching;
    std::optional<CoachingInfo> m_coaching;
    bool m_busy = false;
    std::optional<Problem> m_problem;
    int m_resendIn = 0;
    QTimer m_resendTimer;
    std::optional<QString> m_acceptedReferral;
    Country m_country;
};

} // namespace qv
