#pragma once

#include "api/store_models.h"
#include "api/study_api.h"
#include "features/store/checkout_gateway.h"
#include "features/store/guardian_rules.h"
#include "features/store/wait_until_paid.h"
#include "ui/error_info.h"
#include "ui/kit_language.h"
#include "uses_app.h"
#include "json/json_text.h"

#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class StudentApp;
template<typename T>
class QueryOf;

// What the student chose in the terms block when paying.
struct CheckoutChoice
{
    CheckoutTerms terms;
    bool acceptTerms = false;
    bool allowPromotion = false;
    bool allowCommunication = false;
    GuardianInput guardian;
};

// The checkout of one store course: the quote (with a coupon or a friend's
// referral code), the coaching's terms with their ticks and the guardian
// block, and paying: the purchase start, the payment gateway and waiting
// for the order to settle. Everything shown is a text made in `language`
// when read. `completed` says the course is the student's now.
class CheckoutController : public QObject, public UsesApp<CheckoutController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY courseChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // 0 quote, 1 paying, 2 confirming.
    Q_PROPERTY(int stage READ stageValue NOTIFY changed)
    // A quote or friend's-code request runs.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasQuote READ hasQuote NOTIFY changed)
    Q_PROPERTY(bool alreadyEnrolled READ alreadyEnrolled NOTIFY changed)

    // The quote box.
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    // "" when there is no tax.
    Q_PROPERTY(QString taxText READ taxText NOTIFY changed)
    // "" when there is no discount.
    Q_PROPERTY(QString couponLabel READ couponLabel NOTIFY changed)
    Q_PROPERTY(QString discountText READ discountText NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)

    // The coupon row: only for a course with a price.
    Q_PROPERTY(bool couponRow READ couponRow NOTIFY changed)
    Q_PROPERTY(QString couponField READ couponField WRITE setCouponField NOTIFY couponFieldChanged)
    // The backend's reason for refusing the code (outside text); "" when none.
    Q_PROPERTY(QString couponReason READ couponReason NOTIFY changed)
    // The friend's box, when the refused code is a friend's referral code.
    Q_PROPERTY(QString friendText READ friendText NOTIFY changed)
    Q_PROPERTY(bool canUseFriendCode READ canUseFriendCode NOTIFY changed)

    // The terms: loading, failed (with retry; paying is blocked), or the
    // block when the coaching has any policy.
    Q_PROPERTY(bool termsLoading READ termsLoading NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo termsError READ termsError NOTIFY changed)
    Q_PROPERTY(bool termsBlock READ termsBlock NOTIFY changed)
    Q_PROPERTY(bool hasTermsPolicy READ hasTermsPolicy NOTIFY changed)
    Q_PROPERTY(QString termsTitle READ termsTitle NOTIFY changed)
    Q_PROPERTY(QString termsBody READ termsBody NOTIFY changed)
    Q_PROPERTY(bool hasPromotion READ hasPromotion NOTIFY changed)
    Q_PROPERTY(bool promotionRequired READ promotionRequired NOTIFY changed)
    Q_PROPERTY(bool hasCommunication READ hasCommunication NOTIFY changed)
    Q_PROPERTY(bool communicationRequired READ communicationRequired NOTIFY changed)
    Q_PROPERTY(QString promotionLabel READ promotionLabel NOTIFY changed)
    Q_PROPERTY(bool acceptTerms READ acceptTerms WRITE setAcceptTerms NOTIFY changed)
    Q_PROPERTY(bool allowPromotion READ allowPromotion WRITE setAllowPromotion NOTIFY changed)
    Q_PROPERTY(bool allowCommunication READ allowCommunication WRITE setAllowCommunication NOTIFY changed)
    // The guardian block's starting values.
    Q_PROPERTY(bool guardianCodeRequired READ guardianCodeRequired NOTIFY termsRead)
    Q_PROPERTY(bool minor READ minor NOTIFY termsRead)
    Q_PROPERTY(QString guardianName READ guardianName NOTIFY termsRead)
    Q_PROPERTY(QString guardianPhone READ guardianPhone NOTIFY termsRead)

    // The red box; "" when there is nothing to say.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString payLabel READ payLabel NOTIFY changed)
    Q_PROPERTY(bool payEnabled READ payEnabled NOTIFY changed)
    Q_PROPERTY(bool secureLine READ secureLine NOTIFY changed)

public:
    enum class Stage { Quote, Paying, Confirming };

    using TermsQuery = QueryOf<std::optional<CheckoutTerms>>;

    struct Dependencies
    {
        StudyApiSource api;
        // The coaching's checkout terms while the checkout shows them.
        std::function<std::shared_ptr<TermsQuery>()> terms;
        // The acceptance record of a choice, as the purchase start sends it.
        std::function<QCoro::Task<jsonText::Object>(CheckoutChoice choice)> acceptance;
        std::shared_ptr<CheckoutGateway> gateway;
        // The pause between order polls; a timer when unset.
        std::function<QCoro::Task<>(std::chrono::milliseconds)> wait;
        // A code left for the next checkout, taken (and cleared) once.
        std::function<std::optional<QString>()> takePendingCoupon;
        // A friend's code gave the student a coupon: the coupon and referral
        // values are asked again.
        std::function<void()> couponsChanged;
        // A purchase was started: the consents are asked again.
        std::function<void()> consentsChanged;
        std::function<void(const QString &text)> showMessage;
    };

    explicit CheckoutController(QObject *parent = nullptr);
    ~CheckoutController() override;

    // Starts: takes the pending coupon, follows the terms and asks the quote
    // (once the course is set too).
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString courseId() const { return m_courseId; }
    void setCourseId(const QString &courseId);
    QString language() const { return languageCode(m_language); }
    void setLanguage(const QString &language);

    Stage stage() const { return m_stage; }
    int stageValue() const { return static_cast<int>(m_stage); }
    bool loading() const { return m_loading; }
    bool hasQuote() const { return m_quote.has_value(); }
    bool alreadyEnrolled() const { return m_quote && m_quote->alreadyEnrolled; }
    const std::optional<PurchaseQuote> &quote() const { return m_quote; }
    // The code sent with the quote and the purchase.
    const std::optional<QString> &couponCode() const { return m_couponCode; }

    QString priceText() const;
    QString taxText() const;
    QString couponLabel() const;
    QString discountText() const;
    QString totalText() const;

    bool couponRow() const { return m_quote && m_quote->price > 0; }
    QString couponField() const { return m_couponField; }
    void setCouponField(const QString &text);
    QString couponReason() const;
    QString friendText() const;
    bool canUseFriendCode() const;

    bool termsLoading() const;
    ErrorInfo termsError() const;
    bool termsBlock() const;
    bool hasTermsPolicy() const;
    QString termsTitle() const;
    QString termsBody() const;
    bool hasPromotion() const;
    bool promotionRequired() const;
    bool hasCommunication() const;
    bool communicationRequired() const;
    QString promotionLabel() const;
    bool acceptTerms() const { return m_acceptTerms; }
    void setAcceptTerms(bool on);
    bool allowPromotion() const { return m_allowPromotion; }
    void setAllowPromotion(bool on);
    bool allowCommunication() const { return m_allowCommunication; }
    void setAllowCommunication(bool on);
    bool guardianCodeRequired() const;
    bool minor() const;
    QString guardianName() const;
    QString guardianPhone() const;
    // What the guardian block reported last, and whether it is complete.
    void setGuardian(const GuardianInput &guardian, bool complete);
    // The guardian block's report.
    Q_INVOKABLE void setGuardian(const qv::GuardianReport &report)
    {
        setGuardian(report.input, report.complete);
    }
    // Whether the terms let the student pay now.
    bool termsReady() const;

    QString errorText() const;
    QString payLabel() const;
    bool payEnabled() const;
    bool secureLine() const;

    // "Apply": the field trimmed and in capitals is the code (none when
    // blank), and the quote is asked again.
    Q_INVOKABLE void apply();
    // Asks the quote again with the current code; only the answer to the
    // newest request is kept.
    QCoro::Task<> load();
    Q_INVOKABLE void useFriendCode() { useFriendCodeNow(); }
    QCoro::Task<> useFriendCodeNow();
    Q_INVOKABLE void pay() { payNow(); }
    QCoro::Task<> payNow();
    // The terms' error view: asks the terms again.
    Q_INVOKABLE void retryTerms();

Q_SIGNALS:
    void changed();
    void courseChanged();
    void couponFieldChanged();
    // The terms were read again: the guardian block's starting values.
    void termsRead();
    // The purchase completed: the sheet closes with success.
    void completed();

private:
    // What the red box says.
    enum class Problem { None, Failure, GatewayMessage, PhoneApp, NotConfirmed, PaymentFailed };

    void followTerms();
    void termsChanged();
    void start();
    const CheckoutTerms *terms() const;
    void fail(const std::exception_ptr &failure);
    void setProblem(Problem problem, ErrorInfo failure = {}, QString message = {});
    QString rupees(double amount) const;

    Dependencies m_deps;
    std::shared_ptr<TermsQuery> m_terms;
    QMetaObject::Connection m_termsConnection;
    QString m_courseId;
    Language m_language = Language::English;
    bool m_started = false;

    Stage m_stage = Stage::Quote;
    bool m_loading = false;
    // Counts quote requests: an answer is kept only when no later request
    // was made since it was sent.
    quint64 m_quoteRequest = 0;
    std::optional<PurchaseQuote> m_quote;
    std::optional<QString> m_couponCode;
    QString m_couponField;
    std::optional<ReferralCodeCheck> m_friendCheck;
    std::optional<QString> m_friendCode;

    bool m_acceptTerms = false;
    bool m_allowPromotion = false;
    bool m_allowCommunication = false;
    GuardianInput m_guardian;
    bool m_guardianReady = true;

    Problem m_problem = Problem::None;
    ErrorInfo m_failure;
    QString m_gatewayMessage;
};

} // namespace qv
