#pragma once

#include "api/store_models.h"
#include "api/study_api.h"
#include "ui/kit_language.h"
#include "uses_app.h"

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

// The buy bar of a store course: makes sure the student is signed in to the
// store's coaching, joins a free course at once when the coaching asks no
// terms, and otherwise asks for the checkout. After a completed purchase the
// student's courses and tests are asked again and `purchased` is told.
class BuyBarController : public QObject, public UsesApp<BuyBarController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId NOTIFY changed)
    // Free: marked free or priced 0 or less.
    Q_PROPERTY(bool free READ free WRITE setFree NOTIFY changed)
    // The store takes payments.
    Q_PROPERTY(bool canPay READ canPay WRITE setCanPay NOTIFY changed)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // A free join runs.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString buyLabel READ buyLabel NOTIFY changed)
    Q_PROPERTY(bool buyEnabled READ buyEnabled NOTIFY changed)

public:
    using TermsQuery = QueryOf<std::optional<CheckoutTerms>>;

    struct Dependencies
    {
        // The coaching code of the active sign-in, if any.
        std::function<std::optional<QString>()> activeCoaching;
        // Whether a sign-in of that coaching is stored on this device.
        std::function<bool(const QString &code)> hasSignIn;
        // Makes a stored sign-in the active one.
        std::function<QCoro::Task<>(QString code)> openSignIn;
        // Opens the sign-up page over this one for that coaching and
        // completes when it closes.
        std::function<QCoro::Task<>(QString code)> signUp;
        StudyApiSource api;
        // The coaching's checkout terms, asked afresh.
        std::function<std::shared_ptr<TermsQuery>()> terms;
        // A purchase completed: the courses and tests are asked again.
        std::function<void()> purchasesChanged;
        std::function<void(const QString &text)> showMessage;
    };

    using QObject::QObject;
    ~BuyBarController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString code() const { return m_code; }
    void setCode(const QString &code);
    QString courseId() const { return m_courseId; }
    void setCourseId(const QString &courseId);
    bool free() const { return m_free; }
    void setFree(bool free);
    bool canPay() const { return m_canPay; }
    void setCanPay(bool canPay);
    QString language() const { return languageCode(m_language); }
    void setLanguage(const QString &language);
    bool busy() const { return m_busy; }
    QString buyLabel() const;
    bool buyEnabled() const { return !m_busy && (m_free || m_canPay); }

    // The course's own page, once the student has it.
    Q_INVOKABLE QString coursePath() const;

    // The buy button: sign-in, then a free join or the checkout.
    Q_INVOKABLE void buy() { buyNow(); }
    QCoro::Task<> buyNow();
    // The checkout closed after a completed purchase.
    Q_INVOKABLE void checkoutCompleted();

    // True when the store's coaching is the active sign-in by the end.
    QCoro::Task<bool> ensureSignedIn();
    // True when a free course was joined at once; false when the checkout
    // is needed. Terms that could not be read are a failure: joining waits
    // until they are read and accepted.
    QCoro::Task<bool> joinFree();

Q_SIGNALS:
    void changed();
    // Open the checkout sheet for this course.
    void checkoutNeeded();
    // The course is the student's now: show "You're in!".
    void purchased();

private:
    bool signedInHere() const;

    Dependencies m_deps;
    QString m_code;
    QString m_courseId;
    bool m_free = false;
    bool m_canPay = false;
    bool m_busy = false;
    Language m_language = Language::English;
};

} // namespace qv
