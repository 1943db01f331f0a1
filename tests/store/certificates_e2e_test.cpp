// The certificates from the app's window against the sample backend
// program: the list by its route, "View" on the Maths Basics certificate
// draws the PDF's first page through QtPdf, "Download PDF" saves the bytes
// the backend serves, and a push's address opens the viewer over the list.
#include "app.h"
#include "features/store/pdf_pages.h"
#include "media/file_saver.h"
#include "providers.h"
#include "router.h"
#include "ui/error_info.h"

#include "../app/sample_app_run.h"
#include "../ui/quick_scene.h"
#include "eventually.h"
#include "print_qstring.h"
#include "sample_backend_process.h"
#include "shown_item.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

constexpr int certificatesE2eLimitMs = 60'000;

class CertificatesE2eSaver : public FileSaver
{
public:
    QCoro::Task<std::optional<SavedFile>> save(QByteArray bytes, QString fileName, QString) override
    {
        saved = bytes;
        name = fileName;
        co_return SavedFile{fileName, u"Downloads"_s};
    }
    QByteArray saved;
    QString name;
};

QByteArray certificatesE2eServed(QNetworkAccessManager &network, const QUrl &address)
{
    QNetworkReply *reply = network.get(QNetworkRequest(address));
    qvtest::eventually([reply] { return reply->isFinished(); }, certificatesE2eLimitMs);
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

// What the viewer shows, for a failure's message.
QString certificatesE2eViewerState(QQuickItem *screen)
{
    if (!screen)
        return u"not shown"_s;
    const QObject *viewer = screen->property("controller").value<QObject *>();
    return viewer ? viewer->property("state").toString() + u" "_s
            + viewer->property("error").value<ErrorInfo>().message()
                  : u"no controller"_s;
}

} // namespace

TEST(CertificatesEndToEnd, ViewDrawsTheSamplePdfAndDownloadSavesItsBytes)
{
    CertificatesE2eSaver saver;
    qvtest::SampleAppRun run({.adjust = [&](AppScope::Overrides &o) { o.fileSaver = &saver; }});
    SampleBackendProcess &backend = run.backend;
    QNetworkAccessManager &network = run.network;
    StudentApp &app = *run.app;
    const std::unique_ptr<QQuickView> &view = run.view;
    const auto shown = [&](const QString &name) { return qvtest::shownItem(view->contentItem(), name); };

    app.router()->push(u"/certificates"_s);
    QQuickItem *viewButton = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] { return (viewButton = shown(u"certificate-view-cert-asha-maths"_s)) != nullptr; },
        certificatesE2eLimitMs));
    QMetaObject::invokeMethod(viewButton, "clicked");
    ASSERT_TRUE(
        qvtest::eventually([&] { return app.router()->location() == u"/certificates/cert-asha-maths"_s; }));

    // The first page, drawn and not blank.
    PdfPageItem *page = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            page = qobject_cast<PdfPageItem *>(shown(u"certificate-pdf-page-0"_s));
            return page && page->drawn();
        },
        certificatesE2eLimitMs))
        << "viewer: " << certificatesE2eViewerState(shown(u"certificateViewerScreen"_s)).toStdString();
    EXPECT_EQ(page->pages()->pageCount(), 1);

    QQuickItem *download = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] { return (download = shown(u"certificate-viewer-download"_s)) && download->isEnabled(); }));
    QMetaObject::invokeMethod(download, "clicked");
    ASSERT_TRUE(qvtest::eventually([&] { return !saver.saved.isEmpty(); }, certificatesE2eLimitMs));
    EXPECT_EQ(saver.name, u"Maths-Basics-certificate.pdf"_s);
    const QByteArray served = certificatesE2eServed(
        network, QUrl(backend.baseUrl() + u"/media/certificates/cert-asha-maths.pdf"_s));
    ASSERT_FALSE(served.isEmpty());
    EXPECT_EQ(saver.saved, served);

    // A push's "open" comes up as the viewer over the list, whose card of
    // that certificate is picked out.
    app.router()->go(u"/certificates?id=cert-asha-maths&open=1"_s);
    ASSERT_TRUE(
        qvtest::eventually([&] { return app.router()->location() == u"/certificates/cert-asha-maths"_s; },
            certificatesE2eLimitMs));
    app.router()->back(u"/certificates"_s);
    ASSERT_TRUE(qvtest::eventually([&] {
        QQuickItem *card = shown(u"certificate-cert-asha-maths"_s);
        return card && qvtest::shownItem(card, u"certificate-highlight"_s);
    }));
    EXPECT_FALSE(qvtest::shownItem(shown(u"certificate-cert-asha-olympiad"_s), u"certificate-highlight"_s));
}
