#pragma once

#include "api/store_models.h"
#include "api/study_api.h"
#include "features/profile/consent_rules.h"
#include "features/store/guardian_rules.h"
#include "uses_app.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

class StudentApp;
template<typename T>
class QueryOf;

// One consent's card, on the consents page and in the consent gate: which
// pieces it shows, the under-18 block's report, and the answers: "I agree",
// "I don't agree" and "Withdraw consent" (the view asks the student to
// confirm a withdrawal first). A policy is answered with the client record
// and the guardian block. Whatever the outcome the consent list is asked
// again (an answered consent leaves the gate by itself); a failure is told
// as a short message.
class ConsentAnswerController : public QObject, public UsesApp<ConsentAnswerController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // A MyConsent.
    Q_PROPERTY(QVariant consent READ consentValue WRITE setConsent NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool policy READ policy NOTIFY changed)
    // PROMOTION: withdrawing it is told in its own words.
    Q_PROPERTY(bool promotion READ promotion NOTIFY changed)
    Q_PROPERTY(Answer answerState READ answerState NOTIFY changed)
    // Invalid when the backend gave no time.
    Q_PROPERTY(QDateTime answeredAt READ answeredAt NOTIFY changed)
    Q_PROPERTY(bool hasAnsweredAt READ hasAnsweredAt NOTIFY changed)
    Q_PROPERTY(bool requiredNote READ requiredNote NOTIFY changed)
    // The under-18 block: shown, and made once the terms that give its
    // starting values have answered (or failed).
    Q_PROPERTY(bool guardianShown READ guardianShown NOTIFY changed)
    Q_PROPERTY(bool guardianReady READ guardianReady NOTIFY changed)
    Q_PROPERTY(bool guardianCodeRequired READ guardianCodeRequired NOTIFY changed)
    Q_PROPERTY(bool initialMinor READ initialMinor NOTIFY changed)
    Q_PROPERTY(QString initialName READ initialName NOTIFY changed)
    Q_PROPERTY(QString initialPhone READ initialPhone NOTIFY changed)
    Q_PROPERTY(bool declineShown READ declineShown NOTIFY changed)
    Q_PROPERTY(bool acceptShown READ acceptShown NOTIFY changed)
    Q_PROPERTY(bool acceptEnabled READ acceptEnabled NOTIFY changed)
    Q_PROPERTY(bool withdrawShown READ withdrawShown NOTIFY changed)

public:
    enum Answer {
        Pending = int(ConsentAnswerState::Pending),
        Agreed = int(ConsentAnswerState::Agreed),
        DidNotAgree = int(ConsentAnswerState::DidNotAgree),
        Withdrew = int(ConsentAnswerState::Withdrew),
        NotAnswered = int(ConsentAnswerState::NotAnswered),
    };
    Q_ENUM(Answer)

    using TermsQuery = QueryOf<std::optional<CheckoutTerms>>;

    struct Dependencies
    {
        StudyApiSource api;
        // The coaching's checkout terms, held only while the under-18 block
        // shows (they say whether a code is asked and what is known).
        std::function<std::shared_ptr<TermsQuery>()> terms;
        // The client record sent with a policy answer; never throws.
        std::function<QCoro::Task<QJsonObject>()> client;
        // After every answer or withdrawal: the consent list is asked again.
        std::function<void()> consentsChanged;
        // After a policy answer: the checkout terms are asked again.
        std::function<void()> termsChanged;
        // Shows a failure's text to the student.
        std::function<void(const std::exception_ptr &)> showFailure;
    };

    explicit ConsentAnswerController(QObject *parent = nullptr);
    ~ConsentAnswerController() override;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QVariant consentValue() const;
    void setConsent(const QVariant &consent);
    void setConsent(const MyConsent &consent);

    bool busy() const { return m_busy; }
    bool policy() const { return m_consent && m_consent->isPolicy(); }
    bool promotion() const;
    Answer answerState() const { return Answer(int(m_parts.state)); }
    QDateTime answeredAt() const;
    bool hasAnsweredAt() const { return m_consent && m_consent->answeredAt; }
    bool requiredNote() const { return m_parts.requiredNote; }
    bool guardianShown() const { return m_parts.guardianBlock; }
    bool guardianReady() const;
    bool guardianCodeRequired() const;
    bool initialMinor() const;
    QString initialName() const;
    QString initialPhone() const;
    bool declineShown() const { return m_parts.declineButton; }
    bool acceptShown() const { return m_parts.acceptButton; }
    // Not busy, and the under-18 block (where it shows) made and reported
    // complete.
    bool acceptEnabled() const;
    bool withdrawShown() const { return m_parts.withdrawButton; }

    // What the under-18 block reported last.
    Q_INVOKABLE void setGuardian(const qv::GuardianReport &report);
    // Ignored while an answer runs, and "I agree" while it is not enabled.
    Q_INVOKABLE void answer(bool accept);
    // After the student confirmed; ignored while an answer runs.
    Q_INVOKABLE void withdraw();

Q_SIGNALS:
    void changed();

private:
    const CheckoutTerms *terms() const;
    void followTerms();
    QCoro::Task<> runAnswer(MyConsent consent, bool accept, GuardianInput guardian);
    QCoro::Task<> runWithdraw(MyConsent consent);

    Dependencies m_deps;
    // Nothing is made before the dependencies are in: the block would
    // start without the terms.
    bool m_used = false;
    std::optional<MyConsent> m_consent;
    ConsentCardParts m_parts;
    std::shared_ptr<TermsQuery> m_terms;
    QMetaObject::Connection m_termsConnection;
    bool m_busy = false;
    GuardianInput m_guardian;
    bool m_guardianComplete = true;
    // The block reports once it is made: until then it says nothing.
    bool m_guardianReported = false;
};

} // namespace qv
