#pragma once

#include "api/store_models.h"
#include "features/store/record_rows.h"
#include "ui/query_state.h"
#include "uses_app.h"

#include <QMap>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace qv {

class DataProviders;
class StudentApp;

// The fees screen: the balance card, the instalment schedule and the
// payments with their receipts, of the student's fee account. Empty when
// the account has neither ledger entries nor instalments. The receipts only
// add download buttons: while they load, or when they failed, the payments
// show without them.
class FeesController : public qv::QueryState, public UsesApp<FeesController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString balanceOverline READ balanceOverline NOTIFY changed)
    Q_PROPERTY(QString balanceAmount READ balanceAmount NOTIFY changed)
    // "none", "overdue" or "next": which pill the balance card shows.
    Q_PROPERTY(QString pillKind READ pillKind NOTIFY changed)
    Q_PROPERTY(QString pillText READ pillText NOTIFY changed)
    // 0 to 1.
    Q_PROPERTY(double paidShare READ paidShare NOTIFY changed)
    Q_PROPERTY(QString paidLine READ paidLine NOTIFY changed)
    // "40%".
    Q_PROPERTY(QString paidPercent READ paidPercent NOTIFY changed)
    Q_PROPERTY(QList<qv::FeesInstalmentRow> instalments READ instalments NOTIFY changed)
    Q_PROPERTY(QList<qv::FeesPaymentRow> payments READ payments NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        // Where a file the backend names at a path opens from; none off the
        // backend's own origin (`AppConfig::fileAddress`).
        std::function<std::optional<QUrl>(const QString &path)> fileAddress;
        // Opens an address outside the app; false when it did not.
        std::function<QCoro::Task<bool>(QUrl address)> openLink;
        std::function<void(const QString &text)> showMessage;
    };

    explicit FeesController(QObject *parent = nullptr);
    ~FeesController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString balanceOverline() const { return m_balanceOverline; }
    QString balanceAmount() const { return m_balanceAmount; }
    QString pillKind() const { return m_pillKind; }
    QString pillText() const { return m_pillText; }
    double paidShare() const { return m_paidShare; }
    QString paidLine() const { return m_paidLine; }
    QString paidPercent() const { return m_paidPercent; }
    QList<FeesInstalmentRow> instalments() const { return m_instalments; }
    QList<FeesPaymentRow> payments() const { return m_payments; }

    bool loading() const override;
    bool hasValue() const override;
    bool empty() const override;
    ErrorInfo error() const override;
    // The error view's retry: the account and the receipts again.
    void refresh() override;

    // Opens a payment's receipt outside the app; says so when nothing
    // opened (no address on the backend's origin, or the opener refused).
    Q_INVOKABLE void openReceipt(const QString &entryId);

private:
    void rebuild();
    QMap<QString, ReceiptLink> receipts() const;
    QCoro::Task<> openReceiptNow(QString entryId);

    Dependencies m_deps;
    bool m_empty = false;
    QString m_balanceOverline;
    QString m_balanceAmount;
    QString m_pillKind;
    QString m_pillText;
    double m_paidShare = 0;
    QString m_paidLine;
    QString m_paidPercent;
    QList<FeesInstalmentRow> m_instalments;
    QList<FeesPaymentRow> m_payments;
};

} // namespace qv
