#pragma once

#include "api/study_api.h"
#include "features/store/guardian_rules.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>

namespace qv {

class StudentApp;

// The under-18 block of a checkout or a policy consent: the tick, the
// guardian's name and phone, and either a code sent to the guardian's
// WhatsApp or an agreement tick. It reports every change to its owner
// (`reported`), once first after it is made.
//
// "Send code" sends a WhatsApp message to a typed number, so after each
// successful send it rests for `sendCooldown`: a held-down button cannot
// flood a stranger's phone.
class GuardianFieldsController : public QObject, public UsesApp<GuardianFieldsController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(bool codeRequired READ codeRequired WRITE setCodeRequired NOTIFY changed)
    // Taken once, when the block starts; later changes are not shown.
    Q_PROPERTY(bool initialMinor MEMBER m_initialMinor)
    Q_PROPERTY(QString initialName MEMBER m_initialName)
    Q_PROPERTY(QString initialPhone MEMBER m_initialPhone)

    Q_PROPERTY(bool minor READ minor WRITE setMinor NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY changed)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(bool agreed READ agreed WRITE setAgreed NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    // A code went out: the button reads "Send again".
    Q_PROPERTY(bool sent READ sent NOTIFY changed)
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)

public:
    static constexpr std::chrono::seconds sendCooldown{30};

    struct Dependencies
    {
        StudyApiSource api;
        std::function<QDateTime()> clock = &QDateTime::currentDateTimeUtc;
        // Shows a failed send's text to the student.
        std::function<void(const std::exception_ptr &)> showFailure;
    };

    explicit GuardianFieldsController(QObject *parent = nullptr);

    // Takes the starting values and reports them (queued).
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool codeRequired() const { return m_codeRequired; }
    void setCodeRequired(bool required);
    bool minor() const { return m_entry.minor; }
    void setMinor(bool minor);
    QString name() const { return m_entry.name; }
    void setName(const QString &name);
    QString phone() const { return m_entry.phone; }
    void setPhone(const QString &phone);
    QString code() const { return m_entry.code; }
    void setCode(const QString &code);
    bool agreed() const { return m_entry.agreed; }
    void setAgreed(bool agreed);
    bool sending() const { return m_sending; }
    bool sent() const { return m_sent; }
    // No send running, a phone of 10 digits or more, and the rest after the
    // last send over.
    bool canSend() const;

    // What the block reports now.
    GuardianReport report() const { return guardianReportOf(m_entry, m_codeRequired); }

    // "Send code": the phone as typed (trimmed) to the backend. Ignored
    // while it cannot send.
    Q_INVOKABLE void sendCode();

Q_SIGNALS:
    void changed();
    void reported(const qv::GuardianReport &report);

private:
    QCoro::Task<> runSend(QString phone);
    void update();

    Dependencies m_deps;
    bool m_started = false;
    bool m_codeRequired = false;
    bool m_initialMinor = false;
    QString m_initialName;
    QString m_initialPhone;
    GuardianEntry m_entry;
    bool m_sending = false;
    bool m_sent = false;
    QDateTime m_lastSent;
    // Tells the view when the rest after a send is over.
    QTimer m_cooldownEnd;
};

} // namespace qv
