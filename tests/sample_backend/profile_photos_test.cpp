/*
 * Uploads, fetches and removes a student's profile photo through the file client, and reads the
 * profile to see which address it names. Photo addresses carry a signature and an expiry, and the
 * test moves the backend's clock forward to pass that expiry without waiting.
 */
#include "api/remote_exceptions.h"
#include "api/study_files.h"
#include "eventually.h"
#include "study_api_fixture.h"

#include <QNetworkReply>
#include <QUrlQuery>

using namespace sampletest;

namespace {

class ProfilePhotosTest : public StudyApiFixture
{
protected:
    StudyFiles photoFiles(const QString &token)
    {
        StudyFiles::Options options;
        options.token = token;
        return StudyFiles(*config, network, options);
    }

    // GET of a photo address: the status and the body.
    std::pair<int, QByteArray> photoFetch(const QString &path)
    {
        // The address is a path, so it is resolved against the backend's base address. No token is
        // sent: the signature in the address is what grants access.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(config->resolve(path))));
        EXPECT_TRUE(qvtest::eventually([&] { return reply->isFinished(); }));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    // Signs in while the fixture is being built, after its base class is ready, so every test
    // starts with a valid token.
    QString asha = signIn(QStringLiteral("device-asha"));
};

} // namespace

TEST_F(ProfilePhotosTest, AnUploadedPhotoHasASignedAddressThatLapses)
{
    EXPECT_EQ(run(api(asha)->myProfile()).photoUrl, std::nullopt) << "nobody has a photo at first";
    // The bytes open like a JPEG and go on with filler, 404 in all. They come back unchanged from
    // the fetch below.
    const QByteArray photo = QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(400, 'j');
    const std::optional<QString> answered
        = run(photoFiles(asha).uploadPhoto(photo, QStringLiteral("me.jpg")));
    ASSERT_TRUE(answered.has_value());
    const std::optional<QString> address = run(api(asha)->myProfile()).photoUrl;
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(*address, *answered) << "the same address within its window";
    // The expiry is a time in seconds, and it must lie 5 to 10 minutes ahead.
    const qint64 expiry = QUrlQuery(QUrl(*address)).queryItemValue(QStringLiteral("e")).toLongLong();
    EXPECT_GE(expiry - now.toSecsSinceEpoch(), 300);
    EXPECT_LE(expiry - now.toSecsSinceEpoch(), 600);
    EXPECT_EQ(photoFetch(*address), std::make_pair(200, photo));

    // A forged signature is refused; once the expiry passed, so is the
    // address, and the profile names a fresh one.
    QString forged = *address;
    forged.chop(2);
    EXPECT_EQ(photoFetch(forged + QStringLiteral("xx")).first, 403);
    // Moves the clock to one second past the expiry: with 450 s left it goes forward by 451.
    now = now.addSecs(expiry - now.toSecsSinceEpoch() + 1);
    EXPECT_EQ(photoFetch(*address).first, 403);
    const std::optional<QString> fresh = run(api(asha)->myProfile()).photoUrl;
    ASSERT_TRUE(fresh.has_value());
    EXPECT_NE(*fresh, *address);
    EXPECT_EQ(photoFetch(*fresh), std::make_pair(200, photo));

    run(photoFiles(asha).removePhoto());
    EXPECT_EQ(run(api(asha)->myProfile()).photoUrl, std::nullopt);
    // This address has not expired yet, so it is the removal that ends it.
    EXPECT_EQ(photoFetch(*fresh).first, 403);
}

TEST_F(ProfilePhotosTest, APhotoIsRefusedWithItsReason)
{
    try {
        run(photoFiles(asha).uploadPhoto("GIF89a-not-taken", QStringLiteral("me.gif")));
        ADD_FAILURE() << "accepted";
    } catch (const GraphqlException &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Send a JPEG, PNG or WebP photo."));
    }
    EXPECT_THROW(
        run(photoFiles(QStringLiteral("no-such-token")).uploadPhoto("\xFF\xD8\xFF", QStringLiteral("a.jpg"))),
        SessionExpiredException);
    // Neither refused upload left a photo behind.
    EXPECT_EQ(run(api(asha)->myProfile()).photoUrl, std::nullopt);
}
