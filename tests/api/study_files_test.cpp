/*
 * Runs uploads, photo removal and certificate downloads against a local fixture server and checks
 * both what is sent and how each answer is read. A test queues its answers first, then makes its
 * calls one after another, so the first call meets the first answer, and at the end it inspects
 * the requests the server recorded. StudyFiles reports ended sessions through callbacks, which the
 * fixture collects in lists. The tests without a fixture cover the pure rules the transfers rest
 * on: content types by file ending and file names fit for a disk.
 */
#include "api/assignment_models.h"
#include "api/bounded_fetch.h"
#include "api/chat_models.h"
#include "api/model_reading.h"
#include "api/safe_file_name.h"
#include "api/study_files.h"
#include "await_task.h"
#include "fixture_server.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Answer = FixtureServer::Answer;

namespace {

// One part of a form body, cut at its first blank line: the head keeps the header lines without
// the CRLF pair that ends them, the body is every byte after it.
struct Part
{
    QByteArray head;
    QByteArray body;
};

// The parts of a multipart/form-data body, by the boundary its request names.
QList<Part> partsOf(const FixtureServer::Request &request)
{
    // Without a boundary there is nothing to split by, and the empty list then fails the caller's
    // count of parts.
    const QByteArray type = request.header("content-type");
    const qsizetype at = type.indexOf("boundary=");
    if (at < 0)
        return {};
    // 9 is the length of "boundary=". Everything up to the end of the header counts as the
    // boundary, so it has to be the last parameter.
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    // In the body each boundary is preceded by two more dashes; the closing one is followed by two
    // as well.
    const QByteArray delimiter = "--" + boundary;
    QList<Part> parts;
    // Splitting at LF alone leaves each CR at the end of its line, so adding the LF back below
    // restores the bytes exactly, binary ones included.
    const QList<QByteArray> pieces = request.body.split('\n');
    QByteArray current;
    bool inside = false;
    // Stores the part collected so far. Before the first delimiter nothing is open, so a preamble
    // is dropped.
    const auto finish = [&] {
        if (!inside)
            return;
        current.chop(2); // the CRLF before the delimiter
        const qsizetype split = current.indexOf("\r\n\r\n");
        parts.append({current.left(split), current.mid(split + 4)});
    };
    for (const QByteArray &line : pieces) {
        // The closing delimiter also starts with the plain one, so the open part is finished first
        // and only then is it decided whether another follows.
        if (line.startsWith(delimiter)) {
            finish();
            current.clear();
            inside = !line.startsWith(delimiter + "--");
            continue;
        }
        // A body of "PDFDATA\r\n--x" arrives as the lines "PDFDATA\r" and "--x\r"; joined again
        // they end in one CRLF too many, the one finish() chops.
        current += line + '\n';
    }
    return parts;
}

// A certificate record as the backend lists it.
MyCertificate certificate(const QString &pdfUrl, const QString &fileName)
{
    // Built through fromJson and not field by field, so the file name passes the same cleaning as
    // one from the backend.
    return MyCertificate::fromJson(
        QJsonObject{{u"id"_s, u"cert-1"_s}, {u"pdfUrl"_s, pdfUrl}, {u"fileName"_s, fileName}});
}

// Each call of files() builds a new StudyFiles from the limits as they stand, so a test has to
// change a limit before that call. The limits start at a minute, so that only a test that shortens
// one runs into it.
class StudyFilesTest : public ::testing::Test
{
protected:
    // The tests await the task in the same expression that calls files(), which keeps the
    // temporary StudyFiles alive until the task is done. Passing nullopt stands for nobody being
    // signed in.
    StudyFiles files(std::optional<QString> token = u"tok-9"_s)
    {
        StudyFiles::Options options;
        options.token = std::move(token);
        // Both callbacks write into this fixture, so no StudyFiles may call them after the test
        // has ended.
        options.onExpired = [this](const QString &t) { expired.append(t); };
        options.onSignedOut = [this](const QString &t, const QString &r) { signedOut.append({t, r}); };
        options.headTimeout = headTimeout;
        options.bodyInactivity = bodyInactivity;
        options.answerTimeout = answerTimeout;
        options.certificateTimeout = certificateTimeout;
        return StudyFiles(config, network, options);
    }

    FixtureServer server;
    // Has to stay below the server: members are initialised in order of declaration, and this one
    // reads the server's address.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::chrono::milliseconds headTimeout = 60s;
    std::chrono::milliseconds bodyInactivity = 60s;
    std::chrono::milliseconds answerTimeout = 60s;
    std::chrono::milliseconds certificateTimeout = 60s;
    // Tokens reported as expired, and below them pairs of token and reason for sessions the server
    // ended with a reason. A session lands in one list or the other, not in both.
    QStringList expired;
    QList<QPair<QString, QString>> signedOut;
};

// The ending is matched without regard to case and needs its dot, so "pdf" alone has none.
// Whatever the table lacks, "photo.heic" included, goes out as image/jpeg.
TEST(StudyFilesContentType, FollowsTheEndingTable)
{
    const QList<QPair<QString, QByteArray>> cases{
        {u"scan.pdf"_s, "application/pdf"},
        {u"SCAN.PDF"_s, "application/pdf"},
        {u"a.png"_s, "image/png"},
        {u"a.webp"_s, "image/webp"},
        {u"voice.M4A"_s, "audio/mp4"},
        {u"voice.webm"_s, "audio/webm"},
        {u"voice.aac"_s, "audio/aac"},
        {u"voice.mp3"_s, "audio/mpeg"},
        {u"voice.wav"_s, "audio/wav"},
        {u"voice.ogg"_s, "audio/ogg"},
        {u"photo.jpeg"_s, "image/jpeg"},
        {u"photo.heic"_s, "image/jpeg"},
        {u"noending"_s, "image/jpeg"},
        {u"pdf"_s, "image/jpeg"},
    };
    for (const auto &[name, type] : cases)
        EXPECT_EQ(StudyFiles::contentType(name), type) << name.toStdString();
}

// Both slash and backslash separate folders, outer blanks and control characters go, and what is
// left must be a real name. For "/.\t" the base name is ".\t", which shrinks to "." and so gives
// the fallback, as an empty rest does.
TEST(SafeFileName, KeepsOnlyASafeBaseName)
{
    const QList<QPair<QString, QString>> cases{
        {u"Report.pdf"_s, u"Report.pdf"_s},
        {u"../../etc/passwd"_s, u"passwd"_s},
        {u"C:\\Users\\x\\cert.pdf"_s, u"cert.pdf"_s},
        {u"  spaced name.pdf  "_s, u"spaced name.pdf"_s},
        {u"bad\nname\u0001.pdf"_s, u"badname.pdf"_s},
        {u"प्रमाणपत्र.pdf"_s, u"प्रमाणपत्र.pdf"_s},
        {u".."_s, u"fallback"_s},
        {u"dir/"_s, u"fallback"_s},
        {u""_s, u"fallback"_s},
        {u"/.\t"_s, u"fallback"_s},
    };
    for (const auto &[name, safe] : cases)
        EXPECT_EQ(safeFileName(name, u"fallback"_s), safe) << name.toStdString();
}

TEST(SafeFileName, LongNamesAreCutByBytesAtTheEndOfAWholeCharacter)
{
    // Linux allows 255 bytes of UTF-8 for one name; a short ending stays.
    const QString a = u"a"_s;
    const QString ka = u"क"_s; // 3 bytes
    const QString ki = u"कि"_s; // a letter with its vowel sign: one character of 6 bytes
    const QString smile = u"😀"_s; // 4 bytes, a surrogate pair
    const QString thumb = u"👍🏽"_s; // with its skin tone: one character of 8 bytes
    // ".pdf" takes 4 of the 255 bytes and leaves 251 for the stem: 83 letters of 3 bytes (249), 41
    // of 6 (246), 62 of 4 (248) or 31 of 8 (248). Without an ending all 255 count, hence 63
    // smileys (252). In the mixed case 246 + 3 = 249 fits, but the smiley would make it 253.
    const QList<QPair<QString, QString>> cases{
        {a.repeated(300) + u".pdf"_s, a.repeated(251) + u".pdf"_s},
        {a.repeated(251) + u".pdf"_s, a.repeated(251) + u".pdf"_s},
        {ka.repeated(199) + u".pdf"_s, ka.repeated(83) + u".pdf"_s},
        {ki.repeated(100) + u".pdf"_s, ki.repeated(41) + u".pdf"_s},
        {smile.repeated(150) + u".pdf"_s, smile.repeated(62) + u".pdf"_s},
        {thumb.repeated(40) + u".pdf"_s, thumb.repeated(31) + u".pdf"_s},
        {smile.repeated(150), smile.repeated(63)},
        // Qt's finder ends a character between the halves of a pair after a
        // Devanagari letter; the cut never falls there.
        {a.repeated(246) + ka + smile + u".pdf"_s, a.repeated(246) + ka + u".pdf"_s},
        {a.repeated(250) + ka + smile, a.repeated(250) + ka},
        // An ending of 20 bytes or more is no file type: the name is cut whole.
        {a.repeated(300) + u"."_s + u"b"_s.repeated(30), a.repeated(255)},
        // Halves of surrogate pairs are dropped wherever they stand.
        {u"a"_s + QChar(0xD800) + u"b"_s + QChar(0xDC00) + u".pdf"_s, u"ab.pdf"_s},
        {QChar(0xDBFF) + smile + QChar(0xD800), smile},
    };
    for (const auto &[name, safe] : cases) {
        const QString result = safeFileName(name);
        EXPECT_EQ(result, safe) << name.toStdString();
        // Measured in UTF-8, since QString counts UTF-16 units: 62 smileys are 124 units but 248
        // bytes.
        EXPECT_LE(result.toUtf8().size(), 255);
    }
}

TEST_F(StudyFilesTest, UploadsSendTheFieldsAndOneFilePart)
{
    server.enqueue(Answer::json({{u"fileId"_s, u"f1"_s}}));
    server.enqueue(Answer::json({{u"fileId"_s, u"f2"_s}}));
    server.enqueue(Answer::json({{u"photoUrl"_s, u"https://cdn/p.jpg"_s}}));

    // The bytes hold a CRLF and two dashes on purpose: they look like the start of a delimiter and
    // must still arrive unchanged. The quotes in the name would end the filename parameter early
    // if they were sent as they are.
    const ChatUpload chat = qvtest::awaitTask(
        files().uploadChatFile(u"chat-7"_s, QByteArray("PDFDATA\r\n--x"), u"Notes \"1\".PDF"_s));
    const AssignmentUpload assignment
        = qvtest::awaitTask(files().uploadAssignmentFile(u"as-3"_s, QByteArray("VOICE"), u"answer.m4a"_s));
    const auto photo = qvtest::awaitTask(files().uploadPhoto(QByteArray("JPG"), u"me.jpeg"_s));

    EXPECT_EQ(chat.fileId, u"f1"_s);
    EXPECT_EQ(assignment.fileId, u"f2"_s);
    EXPECT_EQ(photo, u"https://cdn/p.jpg"_s);

    ASSERT_EQ(server.requests().size(), 3);
    const struct
    {
        QString path;
        // Empty for the photo, whose form has the file part alone; the chat and assignment forms
        // name their target in this field.
        QByteArray field;
        QByteArray fieldValue;
        // The name as it stands in the part's header: quotes become %22, while the upper-case
        // ending stays and still gives application/pdf.
        QByteArray fileName;
        QByteArray type;
        QByteArray bytes;
    } expected[] = {
        {u"/study/v1/chat/files"_s, "chatId", "chat-7", "Notes %221%22.PDF", "application/pdf",
            "PDFDATA\r\n--x"},
        {u"/study/v1/assignments/my-files"_s, "assignmentId", "as-3", "answer.m4a", "audio/mp4", "VOICE"},
        {u"/study/v1/me/photo"_s, {}, {}, "me.jpeg", "image/jpeg", "JPG"},
    };
    for (int i = 0; i < 3; ++i) {
        const auto &request = server.requests()[i];
        const auto &want = expected[i];
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, want.path);
        EXPECT_EQ(request.header("authorization"), "Bearer tok-9");
        EXPECT_EQ(request.header("accept"), "application/json");
        EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data"));
        const QList<Part> parts = partsOf(request);
        // Fatal, because the lines below index the list. The form field comes first and the file
        // last.
        ASSERT_EQ(parts.size(), want.field.isEmpty() ? 1 : 2) << i;
        if (!want.field.isEmpty()) {
            EXPECT_TRUE(parts[0].head.contains("form-data; name=\"" + want.field + "\""))
                << parts[0].head.data();
            EXPECT_EQ(parts[0].body, want.fieldValue);
        }
        const Part &file = parts.last();
        EXPECT_TRUE(file.head.contains("form-data; name=\"file\"; filename=\"" + want.fileName + "\""))
            << file.head.data();
        EXPECT_TRUE(file.head.contains("Content-Type: " + want.type)) << file.head.data();
        EXPECT_EQ(file.body, want.bytes);
    }
}

TEST_F(StudyFilesTest, AnswersThatAreNoObjectReadAsEmpty)
{
    // An empty body and a JSON array both count as an object without fields. The third answer is
    // an object, but its photoUrl has the wrong type.
    server.enqueue(Answer::raw(200, {}));
    server.enqueue(Answer::raw(201, "[1,2]"));
    server.enqueue(Answer::json({{u"photoUrl"_s, 5}}));

    // A missing photo address is a valid answer and gives nullopt.
    EXPECT_EQ(qvtest::awaitTask(files().uploadPhoto("x", u"a.png"_s)), std::nullopt);
    // The empty object lacks the file id the upload record requires.
    EXPECT_THROW(qvtest::awaitTask(files().uploadChatFile(u"c"_s, "x", u"a.png"_s)), ModelReadException);
    // A number where a string belongs is refused, unlike a field that is absent.
    EXPECT_THROW(qvtest::awaitTask(files().uploadPhoto("x", u"a.png"_s)), ModelReadException);
}

TEST_F(StudyFilesTest, RefusedUploadsGiveTheServersErrorOrTheStatus)
{
    // A JSON body with an error text becomes a GraphqlException carrying that text; a body without
    // one, such as a proxy's HTML page, becomes a NetworkException naming the status. An empty
    // error text still counts as the server's own error.
    server.enqueue(Answer::json({{u"error"_s, u"File too large (max 10 MB)."_s}}, 413));
    server.enqueue(Answer::raw(413, "<html>Too large</html>", {{"content-type", "text/html"}}));
    server.enqueue(Answer::json({{u"error"_s, u""_s}}, 400));

    try {
        qvtest::awaitTask(files().uploadChatFile(u"c"_s, "x", u"a.pdf"_s));
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        ADD_FAILURE() << "no failure";
    } catch (const GraphqlException &error) {
        EXPECT_EQ(error.message(), u"File too large (max 10 MB)."_s);
    }
    try {
        qvtest::awaitTask(files().uploadChatFile(u"c"_s, "x", u"a.pdf"_s));
        ADD_FAILURE() << "no failure";
    } catch (const NetworkException &error) {
        EXPECT_EQ(error.cause(), u"HTTP 413"_s);
    }
    try {
        qvtest::awaitTask(files().removePhoto());
        ADD_FAILURE() << "no failure";
    } catch (const GraphqlException &error) {
        // Qt compares a null and an empty string as equal, so this holds for either.
        EXPECT_EQ(error.message(), QString());
    }
    // None of these statuses is 401, so the session goes on.
    EXPECT_TRUE(expired.isEmpty());
}

TEST_F(StudyFilesTest, UnauthorisedUploadsEndTheSession)
{
    // A plain 401 is reported as expired; one with the signed-out header is reported with its
    // reason instead. The third answers a call made without a token.
    server.enqueue(Answer::raw(401, "{}"));
    server.enqueue(Answer::raw(401, "{}").withHeader("x-student-signed-out", "LIMIT"));
    server.enqueue(Answer::raw(401, "{}"));

    EXPECT_THROW(qvtest::awaitTask(files().uploadPhoto("x", u"a.png"_s)), SessionExpiredException);
    EXPECT_THROW(qvtest::awaitTask(files().removePhoto()), SessionExpiredException);
    // Without a token there is nobody to report.
    EXPECT_THROW(
        qvtest::awaitTask(files(std::nullopt).uploadPhoto("x", u"a.png"_s)), SessionExpiredException);

    // One entry for three refusals: the second went to the other list and the third to neither.
    EXPECT_EQ(expired, QStringList{u"tok-9"_s});
    ASSERT_EQ(signedOut.size(), 1);
    EXPECT_EQ(signedOut[0], (QPair<QString, QString>{u"tok-9"_s, u"LIMIT"_s}));
    EXPECT_EQ(server.requests()[1].method, "DELETE");
    EXPECT_EQ(server.requests()[1].path, u"/study/v1/me/photo"_s);
    EXPECT_FALSE(server.requests()[2].hasHeader("authorization"));
}

TEST_F(StudyFilesTest, SilentServersFailWithinTheLimits)
{
    // The first limit runs until the answer begins, the second between pieces of the body, and the
    // third over the answer as a whole. Each queued answer below but the last runs into one of
    // them, in that order.
    headTimeout = 300ms;
    bodyInactivity = 300ms;
    // Longer than the silence limit, so that a body that stops is told
    // from one that is too slow.
    answerTimeout = 600ms;
    server.enqueue(Answer::stall());
    server.enqueue(Answer::stallMidBody(R"({"fileId":"f1","fileName":"long.pdf"})"));
    // One byte every 20 ms never lets the inactivity limit pass; the whole
    // answer would take 20 s.
    server.enqueue(Answer::trickle(R"({"fileId":"f1","fileName":"long.pdf"})" + QByteArray(1000, ' '), 20ms));
    server.enqueue(Answer::close());

    // One clock for all four calls, which together need about 300 + 300 + 600 ms.
    QElapsedTimer elapsed;
    elapsed.start();
    try {
        qvtest::awaitTask(files().uploadChatFile(u"c"_s, "x", u"a.pdf"_s));
        ADD_FAILURE() << "no failure";
    } catch (const NetworkException &error) {
        EXPECT_TRUE(error.cause().contains(u"no answer"_s)) << error.cause().toStdString();
    }
    try {
        qvtest::awaitTask(files().uploadChatFile(u"c"_s, "x", u"a.pdf"_s));
        ADD_FAILURE() << "no failure";
    } catch (const NetworkException &error) {
        // The silence after the partial body ends the call at 300 ms, before the 600 ms for the
        // whole answer are over.
        EXPECT_TRUE(error.cause().contains(u"stalled"_s)) << error.cause().toStdString();
    }
    try {
        qvtest::awaitTask(files().uploadChatFile(u"c"_s, "x", u"a.pdf"_s));
        ADD_FAILURE() << "no failure";
    } catch (const NetworkException &error) {
        // The limit of 600 ms is told in seconds.
        EXPECT_EQ(error.cause(), u"the answer did not arrive in full within 0.6 s"_s);
    }
    // A connection closed without an answer is a network failure too, with no limit involved.
    EXPECT_THROW(qvtest::awaitTask(files().uploadChatFile(u"c"_s, "x", u"a.pdf"_s)), NetworkException);
    // Generous bound: only that neither waited for the default minute.
    EXPECT_LT(elapsed.elapsed(), 20000);
}

TEST_F(StudyFilesTest, UploadsNeverFollowTheBackendToAnotherHost)
{
    // An address the backend points to is not the backend: neither the file
    // nor the token goes there.
    FixtureServer other;
    const QByteArray elsewhere = u"http://127.0.0.1:%1/bucket/upload"_s.arg(other.port()).toUtf8();
    // The other server would accept the upload, so a redirect that was followed would show as a
    // success and as a recorded request.
    other.setHandler([](const FixtureServer::Request &) { return Answer::json({{u"fileId"_s, u"f"_s}}); });
    // 307 and 308 are the redirects that keep method and body, so following one would send the
    // file again.
    server.enqueue(Answer::raw(307, {}, {{"location", elsewhere}}));
    server.enqueue(Answer::raw(308, {}, {{"location", elsewhere}}));

    EXPECT_THROW(qvtest::awaitTask(files().uploadChatFile(u"c"_s, "x", u"a.pdf"_s)), NetworkException);
    EXPECT_THROW(qvtest::awaitTask(files().removePhoto()), NetworkException);
    // One request for each call: a refused redirect is not tried a second time.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].header("authorization"), "Bearer tok-9");
    EXPECT_TRUE(other.requests().isEmpty());
}

TEST(SafeFileName, NamesInRecordsFromTheServerAreSafe)
{
    // Only the folders go; a leading dot belongs to the name and stays.
    const QJsonObject chat{{u"kind"_s, u"PDF"_s}, {u"fileName"_s, u"../../.bashrc"_s}};
    EXPECT_EQ(ChatAttachment::fromJson(chat).fileName, u".bashrc"_s);
    const QJsonObject assignment{{u"fileName"_s, u"C:\\Windows\\notes.pdf"_s}};
    EXPECT_EQ(AssignmentFile::fromJson(assignment).fileName, u"notes.pdf"_s);
    EXPECT_EQ(AssignmentFile::fromJson(QJsonObject{{u"fileName"_s, u"/"_s}}).fileName, u"file"_s);
    // A certificate's name ends in .pdf in any case of letters, or gets that ending added within
    // the same 255 bytes. For 300 letters and ".docx" 251 bytes remain before it: 250 letters and
    // the dot, hence the two dots. 90 letters of 3 bytes shrink to 83, which is 249 + 4 = 253
    // bytes.
    const QList<QPair<QString, QString>> certificates{
        {u"  ../Report.PDF "_s, u"Report.PDF"_s},
        {u"/etc/cron.d/job"_s, u"job.pdf"_s},
        {u"../"_s, u"certificate.pdf"_s},
        // The ending added keeps within the 255 bytes one name may have.
        {u"a"_s.repeated(300), u"a"_s.repeated(251) + u".pdf"_s},
        {u"a"_s.repeated(253), u"a"_s.repeated(251) + u".pdf"_s},
        {u"a"_s.repeated(251), u"a"_s.repeated(251) + u".pdf"_s},
        // Another ending is part of the name, cut like the rest of it.
        {u"a"_s.repeated(300) + u".docx"_s, u"a"_s.repeated(250) + u"..pdf"_s},
        {u"a"_s.repeated(240) + u".docx"_s, u"a"_s.repeated(240) + u".docx.pdf"_s},
        {u"क"_s.repeated(90), u"क"_s.repeated(83) + u".pdf"_s},
        {u"a"_s.repeated(300) + u".PDF"_s, u"a"_s.repeated(251) + u".PDF"_s},
    };
    for (const auto &[name, safe] : certificates) {
        const QString fileName = certificate(u"/c/1"_s, name).fileName;
        EXPECT_EQ(fileName, safe) << name.toStdString();
        EXPECT_LE(fileName.toUtf8().size(), 255) << name.toStdString();
    }
}

TEST_F(StudyFilesTest, CertificatesNeverCarryTheToken)
{
    // An absolute address is used as it is; a path is taken on the backend.
    FixtureServer other;
    const QString elsewhere = u"http://localhost:%1/upload"_s.arg(other.port());
    other.enqueue(Answer::raw(200, "%PDF", {{"content-type", "application/pdf"}}));
    server.enqueue(Answer::raw(200, "%PDF", {{"content-type", "application/pdf"}}));

    // The fixture's usual token is set here, so its absence from both requests is a rule and not a
    // lack of one.
    qvtest::awaitTask(files().certificate(certificate(elsewhere, u"c.pdf"_s)));
    qvtest::awaitTask(files().certificate(certificate(u"/files/cert/1"_s, u"c.pdf"_s)));

    ASSERT_EQ(other.requests().size(), 1);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(other.requests()[0].hasHeader("authorization"));
    // Certificates carry their own authority: no token even on the backend.
    EXPECT_FALSE(server.requests()[0].hasHeader("authorization"));
    EXPECT_EQ(server.requests()[0].path, u"/files/cert/1"_s);
    EXPECT_EQ(server.requests()[0].header("accept"), "application/pdf, text/html");
}

TEST_F(StudyFilesTest, CertificatesArriveAsPagesOrExactBytes)
{
    // The literal macro takes its length from the literal, so the bytes after the embedded zero
    // are kept; a plain C string would end there.
    const QByteArray pdf = QByteArrayLiteral("%PDF-1.7\x00\xff\r\nbinary");
    // The type is matched without regard to case and without its parameters. An answer that names
    // no type, the third, is taken as a PDF.
    server.enqueue(Answer::raw(200, "<html></html>", {{"content-type", "Text/HTML; charset=utf-8"}}));
    server.enqueue(Answer::raw(200, pdf, {{"content-type", "application/pdf"}}));
    server.enqueue(Answer::raw(200, pdf));
    server.enqueue(Answer::raw(401, "{}"));

    const CertificateFile page = qvtest::awaitTask(files().certificate(certificate(u"/c/1"_s, u"a.pdf"_s)));
    EXPECT_TRUE(std::holds_alternative<CertificatePage>(page));

    const CertificateFile typed
        = qvtest::awaitTask(files().certificate(certificate(u"/c/1"_s, u"../../Report.PDF"_s)));
    // Fatal, because std::get throws when the variant holds the other kind.
    ASSERT_TRUE(std::holds_alternative<CertificatePdf>(typed));
    EXPECT_EQ(std::get<CertificatePdf>(typed).bytes, pdf);
    EXPECT_EQ(std::get<CertificatePdf>(typed).fileName, u"Report.PDF"_s);

    const CertificateFile untyped = qvtest::awaitTask(files().certificate(certificate(u"/c/1"_s, u"/"_s)));
    ASSERT_TRUE(std::holds_alternative<CertificatePdf>(untyped));
    EXPECT_EQ(std::get<CertificatePdf>(untyped).bytes, pdf);
    EXPECT_EQ(std::get<CertificatePdf>(untyped).fileName, u"certificate.pdf"_s);

    try {
        qvtest::awaitTask(files().certificate(certificate(u"/c/1"_s, u"a.pdf"_s)));
        ADD_FAILURE() << "no failure";
    } catch (const NetworkException &error) {
        // No token was sent, so a 401 says nothing about the session: it is a plain status here,
        // and nothing is reported as expired.
        EXPECT_EQ(error.cause(), u"HTTP 401"_s);
    }
    EXPECT_TRUE(expired.isEmpty());
}

TEST_F(StudyFilesTest, ASlowCertificateFailsOnTheWholeExchangeLimit)
{
    // The silence limit stays at a minute, so only the limit on the whole exchange can end this
    // one early.
    certificateTimeout = 300ms;
    server.enqueue(Answer::stallMidBody("%PDF-1.7 and more"));
    EXPECT_THROW(
        qvtest::awaitTask(files().certificate(certificate(u"/c/1"_s, u"a.pdf"_s))), NetworkException);
}

} // namespace

namespace {

TEST_F(StudyFilesTest, AnswersLongerThanTheirKindFailAtItsLimit)
{
    // Uploads take an answer of 1 MiB, certificates 64 MiB: past that the
    // server is broken or hostile, whether it says so at once or streams on.
    const struct
    {
        const char *name;
        // The announced length is 2 GiB, which is 2 to the power of 31 and one more than an int
        // holds, hence qint64. The endless answers come in blocks of 64 KiB: 16 of them fill 1
        // MiB, 1024 fill 64 MiB.
        Answer answer;
        bool certificate;
        QString limit;
    } cases[] = {
        {"announced upload answer", Answer::announce(qint64(2) << 30, "{"), false, u"1 MiB"_s},
        {"endless upload answer", Answer::endless(QByteArray(64 * 1024, ' ')), false, u"1 MiB"_s},
        {"announced certificate", Answer::announce(qint64(2) << 30, "%PDF"), true, u"64 MiB"_s},
        {"endless certificate", Answer::endless(QByteArray(64 * 1024, '%')), true, u"64 MiB"_s},
    };
    for (const auto &[name, answer, isCertificate, limit] : cases) {
        SCOPED_TRACE(name);
        // Queued inside the loop, one answer for one call, so that a case that fails leaves no
        // answer behind for the next.
        server.enqueue(answer);
        try {
            if (isCertificate)
                qvtest::awaitTask(files().certificate(certificate(u"/c/1"_s, u"a.pdf"_s)));
            else
                qvtest::awaitTask(files().uploadChatFile(u"c"_s, "x", u"a.pdf"_s));
            ADD_FAILURE() << "no failure";
        } catch (const AnswerTooLargeException &error) {
            EXPECT_EQ(error.cause(), u"the answer is longer than "_s + limit);
        }
    }
}

} // namespace
