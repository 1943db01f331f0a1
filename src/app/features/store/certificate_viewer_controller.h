#pragma once

#include "features/store/certificate_actions.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

namespace qv {

// One certificate's document inside the app: the record (given with the
// route, else looked up in the list, which is asked again when the record
// is stale), then its file. A PDF is handed to the view with a new source
// name for every download; a printable page opens outside the app once per
// viewer. A certificate that is not in the list is gone, without a retry.
class CertificateViewerController : public QObject, public UsesApp<CertificateViewerController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString certificateId READ certificateId WRITE setCertificateId NOTIFY changed)
    // The route's record; ignored unless it is a certificate with that id.
    Q_PROPERTY(QVariant certificate READ certificateValue WRITE setCertificate NOTIFY changed)
    // "loading", "error", "pdf", "printable" or "gone".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    // The course title of the certificate held; "" before one is.
    Q_PROPERTY(QString courseTitle READ courseTitle NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    // Both a certificate and its file are held: it can be kept and shared.
    Q_PROPERTY(bool canAct READ canAct NOTIFY changed)
    Q_PROPERTY(QByteArray pdfBytes READ pdfBytes NOTIFY changed)
    // "certificate-<id>-<downloads>": new for every completed download.
    Q_PROPERTY(QString sourceName READ sourceName NOTIFY changed)

public:
    using Dependencies = CertificateActions::Dependencies;

    explicit CertificateViewerController(QObject *parent = nullptr);
    ~CertificateViewerController() override;

    // Starts loading. The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString certificateId() const { return m_id; }
    void setCertificateId(const QString &id);
    QVariant certificateValue() const;
    void setCertificate(const QVariant &certificate);
    QString state() const;
    QString courseTitle() const;
    ErrorInfo error() const { return m_error; }
    bool canAct() const { return m_certificate && m_file; }
    QByteArray pdfBytes() const;
    QString sourceName() const;
    int loads() const { return m_loads; }

    // The error view's retry: the list asked again, then the file.
    Q_INVOKABLE void retry();
    // The bar's buttons, with the file already downloaded.
    Q_INVOKABLE void keep();
    Q_INVOKABLE void send();
    // The printable notice's button.
    Q_INVOKABLE void openPage();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> load(bool again);

    CertificateActions *m_actions;
    QString m_id;
    std::optional<MyCertificate> m_given;
    std::optional<MyCertificate> m_certificate;
    std::optional<CertificateFile> m_file;
    ErrorInfo m_error;
    bool m_missing = false;
    bool m_pageOpened = false;
    bool m_started = false;
    int m_loads = 0;
};

} // namespace qv
