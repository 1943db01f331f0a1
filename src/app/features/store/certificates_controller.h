#pragma once

#include "features/store/certificate_actions.h"
#include "features/store/certificate_rows.h"
#include "ui/query_state.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class PullToRefresh;

// The student's certificates as cards, in the backend's order, for
// `AsyncView` (empty when there is none, also on a backend without
// certificates), and the actions of each card. Opened for one certificate
// it picks out its card and, when asked to, opens its viewer once.
class CertificatesController : public qv::QueryState, public UsesApp<CertificatesController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // The certificate the list was opened for ("" for none).
    Q_PROPERTY(QString certificateId READ certificateId WRITE setCertificateId NOTIFY changed)
    Q_PROPERTY(QList<qv::CertificateRow> certificates READ certificates NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    using Dependencies = CertificateActions::Dependencies;

    explicit CertificatesController(QObject *parent = nullptr);
    ~CertificatesController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString certificateId() const { return m_certificateId; }
    void setCertificateId(const QString &id);
    QList<CertificateRow> certificates() const { return m_rows; }
    bool refreshing() const;

    bool loading() const override;
    bool hasValue() const override;
    bool empty() const override;
    ErrorInfo error() const override;
    // The error view's retry: the list again.
    void refresh() override;
    // Pull to refresh.
    Q_INVOKABLE void pull();

    // Opens the viewer of the certificate the list was opened for, over the
    // list; only the first call does anything, and only with an id.
    Q_INVOKABLE void openAtStart();

    Q_INVOKABLE void view(const QString &id);
    Q_INVOKABLE void download(const QString &id);
    Q_INVOKABLE void share(const QString &id);
    Q_INVOKABLE void copyLink(const QString &id);
    Q_INVOKABLE void shareLink(const QString &id);

Q_SIGNALS:
    void refreshingChanged();

private:
    void rebuild();
    std::optional<MyCertificate> find(const QString &id) const;

    CertificateActions *m_actions;
    PullToRefresh *m_pull;
    DataProviders *m_data = nullptr;
    QString m_certificateId;
    QList<CertificateRow> m_rows;
    bool m_openedAtStart = false;
};

} // namespace qv
