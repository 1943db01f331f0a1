/*
 * Tests handing in assignment files through the app's StudyFiles and StudyApi against the sample
 * backend. A file is uploaded first, which gives it an id; submitting the assignment with those
 * ids then ties the files to the submission. The files are fetched back over plain HTTP to compare
 * type and bytes. The second test covers uploads that must be refused. Both use the student signed
 * in when the fixture is built.
 */
#include "api/study_files.h"
#include "eventually.h"
#include "study_api_fixture.h"

#include <QNetworkReply>

using namespace sampletest;

namespace {

class AssignmentFilesTest : public StudyApiFixture
{
protected:
    // The token is a parameter so that a test can also upload with one the backend does not know.
    StudyFiles answerFiles(const QString &token)
    {
        StudyFiles::Options options;
        options.token = token;
        return StudyFiles(*config, network, options);
    }

    // GET on the backend: the status, the content type and the body.
    std::tuple<int, QByteArray, QByteArray> answerFetch(const QString &path)
    {
        // The request carries no token, so the address alone has to be enough. The path is put
        // after the backend's base address, which means file urls must be relative to it.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(backend->baseUrl() + path))));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that has a result.
        EXPECT_TRUE(qvtest::eventually([&] { return reply->isFinished(); }));
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
    }

    // Initialised after the base class has started the backend, so the sign-in has something to
    // talk to.
    QString asha = signIn(QStringLiteral("device-asha"));
};

TEST_F(AssignmentFilesTest, HandInsNameTheFilesUploadedForThem)
{
    const QByteArray photo = QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(500, 'j');
    const QByteArray pdf = QByteArray("%PDF-1.4\n") + QByteArray(500, 'p');
    // The length is given because the bytes begin with NULs: 4 bytes and the 8 of "ftypM4A " make
    // 12. The literal is split because the f would otherwise be read as another hex digit of \x20.
    const QByteArray clip = QByteArray("\0\0\0\x20"
                                       "ftypM4A ",
                                12)
        + QByteArray(500, 'a');
    const AssignmentUpload first = run(answerFiles(asha).uploadAssignmentFile(
        QStringLiteral("asg-phy-projectile-report"), photo, QStringLiteral("page.jpg")));
    const AssignmentUpload second = run(answerFiles(asha).uploadAssignmentFile(
        QStringLiteral("asg-phy-projectile-report"), pdf, QStringLiteral("working.pdf")));
    // The order of the ids is the order of the files in the submission, which the checks by
    // position below rely on.
    const MyAssignmentDetail handedIn = run(api(asha)->submitMyAssignment(
        QStringLiteral("asg-phy-projectile-report"), {first.fileId, second.fileId}, std::nullopt));
    ASSERT_TRUE(handedIn.submission.has_value());
    const QList<AssignmentFile> &files = handedIn.submission->files;
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files.at(0).isImage);
    EXPECT_EQ(files.at(0).fileName, QStringLiteral("page.jpg"));
    EXPECT_TRUE(files.at(1).isPdf);
    // Compares status, type and content in one go, so a file that is found but altered fails as
    // well.
    EXPECT_EQ(answerFetch(files.at(0).url), std::make_tuple(200, QByteArray("image/jpeg"), photo));
    EXPECT_EQ(answerFetch(files.at(1).url), std::make_tuple(200, QByteArray("application/pdf"), pdf));

    const AssignmentUpload spoken = run(answerFiles(asha).uploadAssignmentFile(
        QStringLiteral("asg-ielts-speaking"), clip, QStringLiteral("recording-1.m4a")));
    const MyAssignmentDetail spokenIn = run(
        api(asha)->submitMyAssignment(QStringLiteral("asg-ielts-speaking"), {spoken.fileId}, std::nullopt));
    ASSERT_EQ(spokenIn.submission->files.size(), 1);
    EXPECT_TRUE(spokenIn.submission->files.at(0).isAudio);

    // The teachers' own files are there too.
    for (const char *path : {"/media/assignments/motion-graphs-worksheet.pdf", "/media/assignments/setup.jpg",
             "/media/assignments/kinematics-corrected.pdf"}) {
        const auto [status, type, body] = answerFetch(QString::fromLatin1(path));
        EXPECT_EQ(status, 200) << path;
        // Either a PDF or a JPEG start will do; the check does not match it to the file's
        // extension.
        EXPECT_TRUE(body.startsWith("%PDF-") || body.startsWith("\xFF\xD8")) << path;
    }
}

TEST_F(AssignmentFilesTest, AnUploadIsRefusedWithItsReason)
{
    struct Case
    {
        const char *name;
        QString token;
        QByteArray bytes;
        QString error; // empty for a session that ended
    };
    // All three are uploaded as a.pdf, so "hello" has to be refused for its bytes and not for its
    // name.
    const Case cases[] = {
        {"neither photo, PDF nor recording", asha, QByteArray("hello"),
            QStringLiteral("Only photos, PDF files and recordings can be handed in.")},
        {"empty", asha, QByteArray(), QStringLiteral("The file is empty.")},
        {"no sign-in", QStringLiteral("not-a-token"), QByteArray("%PDF-1.4\n"), {}},
    };
    for (const Case &c : cases) {
        try {
            run(answerFiles(c.token).uploadAssignmentFile(
                QStringLiteral("asg-phy-graphs"), c.bytes, QStringLiteral("a.pdf")));
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const SessionExpiredException &) {
            // Only the row with the unknown token has an empty error, so an expired session in
            // either of the other rows fails here.
            EXPECT_TRUE(c.error.isEmpty()) << c.name;
        } catch (const GraphqlException &error) {
            EXPECT_EQ(error.message(), c.error) << c.name;
        }
    }
}

} // namespace
