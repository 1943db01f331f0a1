/*
 * Fetches document pages over HTTP from the sample backend and checks the status for good, altered
 * and lapsed addresses. An address is signed for one document and one expiry; the page number is
 * added afterwards and is not covered by the signature.
 */
#include "backend_fixture.h"
#include "media/page_documents.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <QCoroNetworkReply>

using namespace Qt::StringLiterals;

namespace sampletest {

class PageDocumentsTest : public BackendFixture
{
protected:
    int statusOf(const QString &path)
    {
        QNetworkRequest request(QUrl(backend->baseUrl() + path, QUrl::StrictMode));
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        // The reply is a parameter and not a capture, so the coroutine keeps its own copy of the
        // pointer.
        qvtest::awaitTask(
            [](QNetworkReply *r) -> QCoro::Task<> { co_await qCoro(r).waitForFinished(); }(reply.get()));
        body = reply->readAll();
        // Gives 0 when no HTTP answer arrived, which matches none of the expected statuses.
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
    QByteArray body;
};

TEST_F(PageDocumentsTest, ServesOnlySignedUnexpiredPagesOfItsOwnFolder)
{
    const QString address = qv::sample::pageDocumentAddress(u"kinematics-dpp"_s, now.addSecs(120));
    EXPECT_EQ(statusOf(address + u"&page=1"_s), 200);
    EXPECT_TRUE(body.startsWith("\xFF\xD8")); // a JPEG picture
    EXPECT_EQ(statusOf(address + u"&page=7"_s), 404);
    EXPECT_EQ(statusOf(address + u"&page=0"_s), 404);
    // Another signature, another document under this one's signature, a
    // path out of the folder.
    EXPECT_EQ(statusOf(QString(address).replace(u"sig="_s, u"sig=0"_s) + u"&page=1"_s), 403);
    EXPECT_EQ(statusOf(QString(address).replace(u"kinematics-dpp"_s, u"other"_s) + u"&page=1"_s), 403);
    EXPECT_EQ(statusOf(QString(address).replace(u"kinematics-dpp"_s, u"%2e%2e"_s) + u"&page=1"_s), 404);
    // Past its expiry on the backend's clock.
    now = now.addSecs(121);
    EXPECT_EQ(statusOf(address + u"&page=1"_s), 403);
}

} // namespace sampletest
