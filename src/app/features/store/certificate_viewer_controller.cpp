/*
 * Loads one certificate and its file for the viewer and derives the view's state from what has
 * arrived. The id and the route's record must be set before use(), which passes the dependencies
 * to the actions object and starts load(); retry() runs load() again from a cleared state. Results
 * are stored together after the download, followed by one changed signal. The buttons hand the
 * stored record and file to the shared actions.
 */
#include "features/store/certificate_viewer_controller.h"

#include "data/data_providers.h"
#include "features/store/certificate_rules.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcCertificateViewer, "qv.certificates.viewer", QtInfoMsg)

} // namespace

CertificateViewerController::CertificateViewerController(QObject *parent)
    : QObject(parent), m_actions(new CertificateActions(this))
{ }

CertificateViewerController::~CertificateViewerController() = default;

void CertificateViewerController::use(Dependencies dependencies)
{
    // Comes before load(), which reads its dependencies back from the actions object.
    m_actions->use(std::move(dependencies));
    // A record with another id is ignored, and load() then looks the id up in the list.
    if (m_given && m_given->id == m_id)
        m_certificate = m_given;
    m_started = true;
    load(false);
}

CertificateViewerController::Dependencies CertificateViewerController::dependenciesFrom(StudentApp &app)
{
    return CertificateActions::dependenciesFrom(app);
}

void CertificateViewerController::setCertificateId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    Q_EMIT changed();
}

QVariant CertificateViewerController::certificateValue() const
{
    return m_given ? QVariant::fromValue(*m_given) : QVariant();
}

void CertificateViewerController::setCertificate(const QVariant &certificate)
{
    // The type must match exactly; an empty or different value clears the record given earlier.
    if (certificate.metaType() == QMetaType::fromType<MyCertificate>())
        m_given = certificate.value<MyCertificate>();
    else
        m_given.reset();
    Q_EMIT changed();
}

QString CertificateViewerController::state() const
{
    // The order matters: an error hides a file or a missing mark, and "loading" is what remains
    // when none of them is set.
    if (m_error.failed())
        return u"error"_s;
    if (m_file)
        return std::holds_alternative<CertificatePdf>(*m_file) ? u"pdf"_s : u"printable"_s;
    if (m_missing)
        return u"gone"_s;
    return u"loading"_s;
}

QString CertificateViewerController::courseTitle() const
{
    return m_certificate ? m_certificate->courseTitle : QString();
}

QByteArray CertificateViewerController::pdfBytes() const
{
    if (m_file) {
        if (const auto *pdf = std::get_if<CertificatePdf>(&*m_file))
            return pdf->bytes;
    }
    return {};
}

QString CertificateViewerController::sourceName() const
{
    // The counter changes the name even when the same certificate is downloaded again: id "c1"
    // gives "certificate-c1-1", then "certificate-c1-2".
    return u"certificate-"_s + m_id + u'-' + QString::number(m_loads);
}

void CertificateViewerController::retry()
{
    if (m_started)
        load(true);
}

void CertificateViewerController::keep()
{
    // Guarantees that both optionals hold a value before they are dereferenced.
    if (canAct())
        m_actions->keep(*m_certificate, *m_file);
}

void CertificateViewerController::send()
{
    if (canAct())
        m_actions->send(*m_certificate, *m_file);
}

void CertificateViewerController::openPage()
{
    if (m_certificate)
        m_actions->openPage(*m_certificate);
}

QCoro::Task<> CertificateViewerController::load(bool again)
{
    QPointer<CertificateViewerController> self(this);
    if (again) {
        // All three are cleared so that state() returns to "loading". The record stays, which
        // keeps the course title on screen.
        m_error = {};
        m_file.reset();
        m_missing = false;
        Q_EMIT changed();
    }
    // Copied so that the lookups and the log line name the id this load began with, even after a
    // wait.
    const QString id = m_id;
    const Dependencies deps = m_actions->dependencies();
    if (!deps.data || !deps.fetch)
        co_return;
    auto &list = deps.data->myCertificates();
    try {
        // A retry starts without a record, so it must come from the list asked again.
        std::optional<MyCertificate> found = again ? std::nullopt : m_certificate;
        bool ask = again;
        if (!again) {
            if (!found) {
                const std::optional<QList<MyCertificate>> current = co_await list.get();
                if (!self)
                    co_return;
                found = certificates::withId(current.value_or(QList<MyCertificate>()), id);
            }
            const QDateTime now = deps.now ? deps.now() : QDateTime::currentDateTime();
            // Only a record that was found can be stale. An id absent from the list is gone,
            // without asking a second time.
            ask = found && found->stale(now);
        }
        if (ask) {
            list.refresh();
            const std::optional<QList<MyCertificate>> fresh = co_await list.get();
            if (!self)
                co_return;
            // A stale record that the new list lacks becomes missing here, whereas
            // CertificateActions::fresh falls back to the old one.
            found = certificates::withId(fresh.value_or(QList<MyCertificate>()), id);
        }
        if (!found) {
            m_missing = true;
            Q_EMIT changed();
            co_return;
        }
        CertificateFile file = co_await deps.fetch(*found);
        if (!self)
            co_return;
        // Stored only after the download succeeded, so a file is never paired with a record it was
        // not fetched for.
        m_certificate = found;
        m_file = std::move(file);
        // Counted before the signal, so the view reads the new source name together with the new
        // bytes.
        ++m_loads;
        Q_EMIT changed();
        if (std::holds_alternative<CertificatePage>(*m_file) && !m_pageOpened) {
            // Once per viewer: a retry or a new download does not open the
            // page again; the notice's button does, each time.
            m_pageOpened = true;
            m_actions->openPage(*m_certificate);
        }
    } catch (...) {
        const ErrorInfo failure = ErrorInfo::from(std::current_exception());
        // Logged from locals before the check, so the failure is recorded even when the viewer has
        // closed.
        qCInfo(lcCertificateViewer).noquote() << u"Certificate "_s + id + u": "_s + failure.message();
        if (!self)
            co_return;
        m_error = failure;
        Q_EMIT changed();
    }
}

} // namespace qv
