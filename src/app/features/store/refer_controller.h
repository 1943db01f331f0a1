#pragma once

#include "api/study_api.h"
#include "features/store/referral_rows.h"
#include "links/link_opener.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>
#include <optional>

namespace qv {

class DataProviders;
class PullToRefresh;
class StudentApp;

// The Refer & earn screen: the student's code and how to pass it on, how
// the programme works, a friend's code while the backend still takes one,
// and the friends who joined. Using a friend's code asks the coupons and the
// programme again, so the gift shows on the coupons screen.
class ReferController : public QObject, public UsesApp<ReferController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // The programme runs here; otherwise the screen shows only that it does
    // not (also on a backend without referrals).
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    // "Give ₹500 off, get 10% off".
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString explainer READ explainer NOTIFY changed)
    // The second and third steps of "How it works", and the monthly limit
    // (empty without one).
    Q_PROPERTY(QString enrolStep READ enrolStep NOTIFY changed)
    Q_PROPERTY(QString rewardStep READ rewardStep NOTIFY changed)
    Q_PROPERTY(QString monthlyLimit READ monthlyLimit NOTIFY changed)
    Q_PROPERTY(bool canEnterCode READ canEnterCode NOTIFY changed)
    // "You joined with Asha's code"; empty when nobody referred the student.
    Q_PROPERTY(QString joinedWith READ joinedWith NOTIFY changed)
    Q_PROPERTY(int joined READ joined NOTIFY changed)
    Q_PROPERTY(int purchased READ purchased NOTIFY changed)
    Q_PROPERTY(int rewardsEarned READ rewardsEarned NOTIFY changed)
    Q_PROPERTY(QList<qv::ReferredFriendRow> friends READ friends NOTIFY changed)
    // A friend's code is being sent: "Apply" is off.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Why the last friend's code failed; cleared by the next try.
    Q_PROPERTY(qv::ErrorInfo friendCodeError READ friendCodeError NOTIFY busyChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        // The active sign-in's facade, asked at the moment of each use.
        StudyApiSource api;
        // The active sign-in's coaching label, named in the shared message
        // when the programme names no coaching.
        std::function<std::optional<QString>()> coachingLabel;
        // Puts a text on the clipboard.
        std::function<void(const QString &text)> copy;
        std::function<void(const QString &text)> showMessage;
        LinkOpener openLink;
    };

    explicit ReferController(QObject *parent = nullptr);
    ~ReferController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool hasValue() const;
    ErrorInfo error() const;
    bool running() const { return m_referral.has_value(); }
    QString code() const;
    QString headline() const;
    QString explainer() const;
    QString enrolStep() const;
    QString rewardStep() const;
    QString monthlyLimit() const;
    bool canEnterCode() const { return m_referral && m_referral->canEnterCode; }
    QString joinedWith() const;
    int joined() const { return m_referral ? int(m_referral->joined) : 0; }
    int purchased() const { return m_referral ? int(m_referral->purchased) : 0; }
    int rewardsEarned() const { return m_referral ? int(m_referral->rewardsEarned) : 0; }
    QList<ReferredFriendRow> friends() const;
    bool busy() const { return m_busy; }
    ErrorInfo friendCodeError() const { return m_friendCodeError; }
    bool refreshing() const;

    // The message the student passes on, in the current language.
    Q_INVOKABLE QString shareText() const;

    Q_INVOKABLE void retry();
    Q_INVOKABLE void refresh();
    // The code (empty without one) to the clipboard, then "Code copied".
    Q_INVOKABLE void copyCode();
    // The message to WhatsApp through the link opener.
    Q_INVOKABLE void shareOnWhatsApp();
    // The message to the clipboard, then "Message copied — paste it anywhere".
    Q_INVOKABLE void copyMessage();
    // "Apply": sends `typed` without surrounding blanks; nothing when empty
    // or while one is being sent.
    Q_INVOKABLE void useFriendCode(const QString &typed);
    QCoro::Task<> useFriendCodeNow(QString typed);

Q_SIGNALS:
    void changed();
    void busyChanged();
    void refreshingChanged();

private:
    void reread();
    void message(const QString &text) const;

    Dependencies m_deps;
    // The running programme; none while not loaded, off or absent.
    std::optional<MyReferral> m_referral;
    bool m_busy = false;
    ErrorInfo m_friendCodeError;
    PullToRefresh *m_pull;
};

} // namespace qv
