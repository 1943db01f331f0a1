#pragma once

#include "api/certificate_models.h"
#include "api/study_files.h"
#include "links/link_opener.h"

#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <utility>

namespace qv {

class DataProviders;
class FileSaver;
class Router;
class ShareSheet;
class StudentApp;

// The actions on one certificate that the list's cards, the course's card
// and the viewer share: open the viewer, keep the PDF, share it, share or
// copy the verification link, open the printable page.
//
// Made as a child of the controller of the view that offers them: a message
// of an action that ends after that view is gone is dropped. A failure of an
// action that awaits something ends in one message and a log line; nothing
// else changes.
class CertificateActions : public QObject
{
    Q_OBJECT

public:
    struct Dependencies
    {
        // The list, asked again before a stale certificate is downloaded.
        DataProviders *data = nullptr;
        Router *router = nullptr;
        // Downloads a certificate's document.
        std::function<QCoro::Task<CertificateFile>(MyCertificate)> fetch;
        FileSaver *saver = nullptr;
        ShareSheet *shareSheet = nullptr;
        // Puts a text on the clipboard.
        std::function<void(const QString &)> copy;
        std::function<void(const QString &)> showMessage;
        // A path the backend gives as an address on its own origin; none
        // for anything elsewhere.
        std::function<std::optional<QUrl>(const QString &)> fileAddress;
        // Opens an address outside the app; false when nothing opened.
        LinkOpener openLink;
        std::function<QDateTime()> now;
    };

    explicit CertificateActions(QObject *parent = nullptr) : QObject(parent) { }

    void use(Dependencies dependencies) { m_deps = std::move(dependencies); }
    static Dependencies dependenciesFrom(StudentApp &app);
    const Dependencies &dependencies() const { return m_deps; }

    // Pushes the viewer with the record, so it need not look it up.
    void view(const MyCertificate &certificate);
    // Made fresh, downloaded, then kept (a PDF saved, a printable page opened).
    QCoro::Task<> download(MyCertificate certificate);
    // Made fresh, downloaded, then sent through the share sheet.
    QCoro::Task<> share(MyCertificate certificate);
    // The same with a file already downloaded (the viewer's).
    QCoro::Task<> keep(MyCertificate certificate, CertificateFile file);
    QCoro::Task<> send(MyCertificate certificate, CertificateFile file);
    // The verification link: shared as text, or copied. Nothing without a
    // link (the views do not offer them then).
    QCoro::Task<> shareLink(MyCertificate certificate);
    void copyLink(const MyCertificate &certificate);
    // Opens the printable page outside the app.
    QCoro::Task<> openPage(MyCertificate certificate);

    // The record as it is, or when stale the same id from the list asked
    // again (the old record when the new list lacks it). Throws the list's
    // failure.
    QCoro::Task<MyCertificate> fresh(MyCertificate certificate);

private:
    // The record made fresh and its file downloaded; none when this object
    // went meanwhile or the download failed (said already).
    QCoro::Task<std::optional<std::pair<MyCertificate, CertificateFile>>> fetchFresh(
        MyCertificate certificate);
    QCoro::Task<> keepFile(MyCertificate certificate, CertificateFile file);
    QCoro::Task<> sendFile(MyCertificate certificate, CertificateFile file);
    QCoro::Task<bool> openPrintable(const MyCertificate &certificate);
    void failed(const std::exception_ptr &failure);
    void say(const QString &text);

    Dependencies m_deps;
};

} // namespace qv
