/*
 * Carries out what a student can do with one certificate: view, save, share, copy its link or open
 * its printable page. Downloading and sharing first go through fetchFresh, which renews a stale
 * record and fetches the file, and then pass both to keep or send, which the viewer also calls
 * directly with a file it already holds. The PDF or printable alternative of the file decides what
 * happens next. Services come in through the dependencies, and failures end in a message through
 * say. Since the object can be destroyed during a wait, coroutines check a QPointer before
 * touching it again.
 */
#include "features/store/certificate_actions.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/store/certificate_rules.h"
#include "links/desktop_link_opener.h"
#include "media/file_saver.h"
#include "media/share_sheet.h"
#include "providers.h"
#include "router.h"
#include "ui/clipboard_text.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcCertificateActions, "qv.certificates", QtInfoMsg)

const QString certificateActionsPdfType = u"application/pdf"_s;

// Turns a captured exception into text for the log; students see a translated notice instead.
// Something thrown that is not a std::exception falls through to the fixed text at the end.
QString certificateActionsFailure(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) { }
    return u"unknown failure"_s;
}

// The download runs on a copy of the facade: the sign-in may change while it
// runs.
QCoro::Task<CertificateFile> certificateActionsFetch(StudyFiles files, MyCertificate certificate)
{
    co_return co_await files.certificate(std::move(certificate));
}

} // namespace

CertificateActions::Dependencies CertificateActions::dependenciesFrom(StudentApp &app)
{
    // The lambdas below capture this raw pointer, so the scope must outlive every action started
    // with these dependencies.
    AppScope *scope = &app.scope();
    return {
        .data = &app.services().data(),
        .router = app.router(),
        .fetch =
            [scope](MyCertificate certificate) {
                // The facade is asked for at each call, so a download uses the one current when it
                // starts. The coroutine is a free function taking its arguments by value, which
                // keeps them in its own frame; a lambda coroutine's captures would live in the
                // lambda object instead.
                return certificateActionsFetch(scope->studyFiles(), std::move(certificate));
            },
        .saver = &scope->fileSaver(),
        .shareSheet = &scope->shareSheet(),
        .copy = &copyToClipboard,
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
        .fileAddress = [scope](const QString &path) { return scope->config().fileAddress(path); },
        .openLink = backendFileOpener(scope->linkOpener()),
        .now = [] { return QDateTime::currentDateTime(); },
    };
}

void CertificateActions::view(const MyCertificate &certificate)
{
    if (m_deps.router)
        m_deps.router->push(certificates::viewerLocation(certificate.id), QVariant::fromValue(certificate));
}

QCoro::Task<MyCertificate> CertificateActions::fresh(MyCertificate certificate)
{
    const QDateTime now = m_deps.now ? m_deps.now() : QDateTime::currentDateTime();
    // A record that is not stale is returned without asking the list, and so is any record when
    // there is no list to ask.
    if (!certificate.stale(now) || !m_deps.data)
        co_return certificate;
    auto &list = m_deps.data->myCertificates();
    // Refreshing comes before get(), so that the wait below is for the list asked again. After
    // that wait only locals are used, because this object may be gone.
    list.refresh();
    const std::optional<QList<MyCertificate>> fetched = co_await list.get();
    if (fetched) {
        if (std::optional<MyCertificate> found = certificates::withId(*fetched, certificate.id))
            co_return *found;
    }
    co_return certificate;
}

QCoro::Task<std::optional<std::pair<MyCertificate, CertificateFile>>> CertificateActions::fetchFresh(
    MyCertificate certificate)
{
    QPointer<CertificateActions> self(this);
    // Copied into the coroutine frame, so that the steps after a wait need not read m_deps from an
    // object that may have been destroyed.
    const Dependencies deps = m_deps;
    try {
        // A failure of the list lands in the same handler as a failed download, so either gives
        // one message and an empty result, and the caller then stops quietly.
        certificate = co_await fresh(std::move(certificate));
        if (!self || !deps.fetch)
            co_return std::nullopt;
        CertificateFile file = co_await deps.fetch(certificate);
        if (!self)
            co_return std::nullopt;
        co_return std::pair{std::move(certificate), std::move(file)};
    } catch (...) {
        if (self)
            failed(std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<> CertificateActions::download(MyCertificate certificate)
{
    QPointer<CertificateActions> self(this);
    std::optional<std::pair<MyCertificate, CertificateFile>> fetched
        = co_await fetchFresh(std::move(certificate));
    // An empty result was already reported by fetchFresh or belongs to an object that is gone, so
    // nothing is said here.
    if (self && fetched)
        co_await keep(std::move(fetched->first), std::move(fetched->second));
}

QCoro::Task<> CertificateActions::share(MyCertificate certificate)
{
    QPointer<CertificateActions> self(this);
    std::optional<std::pair<MyCertificate, CertificateFile>> fetched
        = co_await fetchFresh(std::move(certificate));
    if (self && fetched)
        co_await send(std::move(fetched->first), std::move(fetched->second));
}

QCoro::Task<> CertificateActions::keep(MyCertificate certificate, CertificateFile file)
{
    QPointer<CertificateActions> self(this);
    const Dependencies deps = m_deps;
    // The pointer refers into the file parameter, which lives in this coroutine's frame and so
    // stays valid while the save is awaited.
    if (const auto *pdf = std::get_if<CertificatePdf>(&file)) {
        if (!deps.saver)
            co_return;
        std::optional<SavedFile> saved;
        try {
            saved = co_await deps.saver->save(pdf->bytes, certificate.fileName, certificateActionsPdfType);
        } catch (...) {
            // A failed save is not a failed certificate: it says so itself.
            qCInfo(lcCertificateActions).noquote()
                << u"Saving a certificate: "_s + certificateActionsFailure(std::current_exception());
            // The log line above is written even when the object is gone; only the message depends
            // on it.
            if (self)
                say(certificates::noticeText(certificates::Notice::CouldNotSave, currentLanguage()));
            co_return;
        }
        // A save that returns no value without throwing ends silently: there is no saved file to
        // name.
        if (self && saved)
            say(certificates::savedText(*saved, currentLanguage()));
        co_return;
    }
    // The file is a printable page, so the record's address is opened instead of saving anything.
    // Nothing has been awaited on this path yet, so calling a member without checking self is
    // fine.
    bool opened = false;
    try {
        opened = co_await openPrintable(certificate);
    } catch (...) {
        if (self)
            failed(std::current_exception());
        co_return;
    }
    // Unlike openPage, success is announced too, because the student asked for a saved file and
    // got a page.
    if (self)
        say(certificates::noticeText(
            opened ? certificates::Notice::PrintableOpened : certificates::Notice::CouldNotOpen,
            currentLanguage()));
}

QCoro::Task<> CertificateActions::send(MyCertificate certificate, CertificateFile file)
{
    QPointer<CertificateActions> self(this);
    const Dependencies deps = m_deps;
    if (!deps.shareSheet)
        co_return;
    const QString text = certificates::shareText(certificate, currentLanguage());
    try {
        // Without a PDF only the text goes out, with the title beside it. That text includes the
        // verification link when the record has one.
        if (const auto *pdf = std::get_if<CertificatePdf>(&file))
            co_await deps.shareSheet->shareFile(
                pdf->bytes, certificate.fileName, certificateActionsPdfType, certificate.title, text);
        else
            co_await deps.shareSheet->shareText(text, certificate.title);
    } catch (...) {
        if (self)
            failed(std::current_exception());
    }
}

QCoro::Task<> CertificateActions::shareLink(MyCertificate certificate)
{
    if (!certificates::hasVerifyLink(certificate))
        co_return;
    QPointer<CertificateActions> self(this);
    const Dependencies deps = m_deps;
    if (!deps.shareSheet)
        co_return;
    try {
        co_await deps.shareSheet->shareText(
            certificates::shareText(certificate, currentLanguage()), certificate.title);
    } catch (...) {
        if (self)
            failed(std::current_exception());
    }
}

void CertificateActions::copyLink(const MyCertificate &certificate)
{
    // Checked before copying, so the clipboard keeps its content when there is no link, and the
    // notice below appears only after a copy was made.
    if (!certificates::hasVerifyLink(certificate) || !m_deps.copy)
        return;
    m_deps.copy(certificate.verifyUrl);
    say(certificates::noticeText(certificates::Notice::LinkCopied, currentLanguage()));
}

QCoro::Task<> CertificateActions::openPage(MyCertificate certificate)
{
    QPointer<CertificateActions> self(this);
    bool opened = false;
    try {
        opened = co_await openPrintable(certificate);
    } catch (...) {
        if (self)
            failed(std::current_exception());
        co_return;
    }
    // A page that opened needs no message. A false result gets the same notice as an exception,
    // but only the exception is logged.
    if (self && !opened)
        say(certificates::noticeText(certificates::Notice::CouldNotOpen, currentLanguage()));
}

// Takes a reference because its callers await it at once and keep the certificate in their own
// frames meanwhile. Exceptions from the opener pass through to them.
QCoro::Task<bool> CertificateActions::openPrintable(const MyCertificate &certificate)
{
    // Only an address on the backend's own origin opens: a record cannot
    // send the student elsewhere.
    const std::optional<QUrl> address
        = m_deps.fileAddress ? m_deps.fileAddress(certificate.pdfUrl) : std::nullopt;
    if (!address || !m_deps.openLink)
        co_return false;
    // A local copy keeps the opener alive during the wait, even if this object and its m_deps are
    // destroyed.
    const LinkOpener open = m_deps.openLink;
    co_return co_await open(*address);
}

// Runs without waiting, so it can be called from catch blocks, where co_await is not allowed.
void CertificateActions::failed(const std::exception_ptr &failure)
{
    qCInfo(lcCertificateActions).noquote() << u"Certificate: "_s + certificateActionsFailure(failure);
    say(certificates::noticeText(certificates::Notice::CouldNotOpen, currentLanguage()));
}

void CertificateActions::say(const QString &text)
{
    if (m_deps.showMessage)
        m_deps.showMessage(text);
}

} // namespace qv
