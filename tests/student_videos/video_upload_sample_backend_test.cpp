/*
 * Runs the upload controller and the study API against the sample backend and its object store,
 * over the fixture's network and clock. One test seeds a stored upload, lets the controller send
 * it and checks that record, file and open upload are gone; the other puts a part by hand to try
 * the signed addresses themselves. Both rely on the same open upload, "sv-asha-friction", being
 * there at the start.
 */
#include "../sample_backend/study_api_fixture.h"

#include "features/student_videos/video_uploads_controller.h"
#include "session/memory_key_value_store.h"
#include "session/store_keys.h"

#include <QFile>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <QCoroNetworkReply>

using namespace qv;
using namespace sampletest;
using namespace Qt::StringLiterals;

namespace {

using SampleVideoUploadTest = StudyApiFixture;

// Asha's upload held open by the sample backend goes part by part to its
// loopback object store and is joined: the video is then being prepared,
// and the upload is over.
TEST_F(SampleVideoUploadTest, AshasOpenUploadIsSentAndJoined)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"friction.mp4"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(800'000, 'v'));
    // Closing flushes the buffered bytes, so the whole video is on disk before the upload reads
    // it.
    file.close();

    PendingUpload upload;
    upload.coachingCode = kCoaching;
    upload.videoId = u"sv-asha-friction"_s;
    upload.targetId = u"vr-explain-friction"_s;
    upload.filePath = path;
    upload.sizeBytes = 800'000;
    // Three full parts make 786,432 bytes, which leaves 13,568 for the fourth.
    upload.partSize = 262'144;
    upload.partCount = 4;
    upload.startedAt = now;
    // Stored uploads are a JSON array under one key; retry finds this record by its video id.
    MemoryKeyValueStore store(
        {{StoreKeys::videoUploads(), QString::fromUtf8("[" + upload.toJsonText() + "]")}});

    const std::shared_ptr<StudyApi> api = signedIn();
    VideoUploadsController::Dependencies deps;
    deps.store = &store;
    deps.http = &network;
    deps.apiFor = [api](const QString &code) { return code == kCoaching ? api : nullptr; };
    deps.clock = [this] { return now; };
    VideoUploadsController uploads(std::move(deps));
    run(uploads.retry(upload.videoId));

    EXPECT_EQ(uploads.statuses()[upload.videoId].phase, UploadPhase::Done);
    EXPECT_EQ(uploads.statuses()[upload.videoId].sent, 800'000);
    EXPECT_FALSE(store.values().contains(StoreKeys::videoUploads()));
    EXPECT_FALSE(QFile::exists(path));
    // Once joined, the upload hands out no more addresses.
    EXPECT_FALSE(refusal(api->studentVideoUploadParts(upload.videoId, {1})).isEmpty());
}

// The object store takes a part only at the address the backend signed,
// before it lapses, and without any token.
TEST_F(SampleVideoUploadTest, TheObjectStoreTakesPartsOnlyAtSignedAddresses)
{
    const std::shared_ptr<StudyApi> api = signedIn();
    const StudentVideoUpload open = run(api->studentVideoUploadParts(u"sv-asha-friction"_s, {1}));
    EXPECT_EQ(open.partCount, 4);
    ASSERT_TRUE(open.parts.contains(1));
    ASSERT_TRUE(open.expiresAt.has_value());
    // Gives the HTTP status and the ETag; with no HTTP answer the status is 0, which matches
    // neither 200 nor 403. The reply is a coroutine parameter, so its pointer is kept in the
    // coroutine's own frame.
    const auto put = [this](const QString &address) {
        QNetworkRequest request{QUrl(address)};
        std::unique_ptr<QNetworkReply> reply(network.put(request, QByteArray("part one")));
        qvtest::awaitTask([](QNetworkReply *r) -> QCoro::Task<> {
            if (!r->isFinished())
                co_await qCoro(r).waitForFinished(std::chrono::milliseconds(-1));
        }(reply.get()));
        return std::pair(
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->rawHeader("etag"));
    };
    const auto [taken, etag] = put(open.parts[1]);
    EXPECT_EQ(taken, 200);
    EXPECT_TRUE(etag.startsWith('"') && etag.endsWith('"')) << etag.toStdString();
    // Only the part number in the path changes, so the old signature must not fit part 2.
    QString forged = open.parts[1];
    forged.replace(u"/1?"_s, u"/2?"_s);
    EXPECT_EQ(put(forged).first, 403);
    // The very address that was taken above is refused 16 minutes later, so time alone makes the
    // difference.
    now = now.addSecs(16 * 60);
    EXPECT_EQ(put(open.parts[1]).first, 403);
    // One part of the four is not enough to join the video.
    EXPECT_FALSE(
        refusal(api->completeStudentVideoUpload(u"sv-asha-friction"_s, {{1, QString::fromLatin1(etag)}}))
            .isEmpty());
    run(api->abortStudentVideoUpload(u"sv-asha-friction"_s));
    EXPECT_FALSE(refusal(api->studentVideoUploadParts(u"sv-asha-friction"_s, {1})).isEmpty());
}

} // namespace
