/*
 * Checks the rules that pick, order and word a student's video requests, calling them as plain
 * functions on values built by hand. Small builders give an open request with its deadline in
 * hours from one fixed moment, and an upload tied to a request by its target id; each test then
 * changes only the fields its case turns on. Lists are compared by their ids alone, so a failure
 * shows the order at once. English texts are checked before the Hindi ones are installed.
 */
#include "../ui/hindi_texts.h"
#include "api/model_reading.h"
#include "features/student_videos/video_request_rules.h"
#include "ui/kit_format.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Far from the epoch, so a deadline a few hours off cannot be confused with epochMoment(), which
// marks a request without one.
const QDateTime rulesBase = QDateTime::fromSecsSinceEpoch(1'000'000'000);

// Without dueInHours the deadline becomes epochMoment() rather than staying unset; 24 gives
// rulesBase plus 86,400 s. Fields not set here, such as createdAt and triesLeft, keep their
// defaults until a test fills them.
MyVideoRequest rulesRequest(const QString &id, std::optional<qint64> dueInHours, bool canSend = true)
{
    MyVideoRequest request;
    request.id = id;
    request.open = true;
    request.canSend = canSend;
    request.deadline = dueInHours ? rulesBase.addSecs(*dueInHours * 3600) : epochMoment();
    return request;
}

// Only targetId holds the request's id unchanged; the video id has "sv-" in front, and the tests
// use that longer id as the map key.
UploadStatus rulesUpload(const QString &targetId, UploadPhase phase)
{
    UploadStatus status;
    status.upload.videoId = u"sv-"_s + targetId;
    status.upload.targetId = targetId;
    status.phase = phase;
    return status;
}

QStringList rulesIdsOf(const QList<MyVideoRequest> &requests)
{
    QStringList ids;
    for (const MyVideoRequest &request : requests)
        ids.append(request.id);
    return ids;
}

TEST(VideoRequestRules, RequestsToSendSoonestFirstWithoutUploadsUnderWay)
{
    // The input order is part of the check. "undated" comes first but must end last, "cannot" has
    // the nearest deadline and would lead if canSend were ignored, and "late" and "same" are both
    // due at 48 h, so they must keep their order here.
    const QList<MyVideoRequest> requests{
        rulesRequest(u"undated"_s, std::nullopt),
        rulesRequest(u"late"_s, 48),
        rulesRequest(u"cannot"_s, 1, false),
        rulesRequest(u"soon"_s, 2),
        rulesRequest(u"same"_s, 48),
        rulesRequest(u"sending"_s, 3),
        rulesRequest(u"done"_s, 4),
        rulesRequest(u"failed"_s, 5),
    };
    QMap<QString, UploadStatus> uploads;
    for (const auto &[target, phase] : {std::pair(u"sending"_s, UploadPhase::Sending),
             std::pair(u"done"_s, UploadPhase::Done), std::pair(u"failed"_s, UploadPhase::Failed)})
        uploads.insert(u"sv-"_s + target, rulesUpload(target, phase));
    // An ended upload leaves its request waiting again; the request without a
    // deadline is the least urgent, not the most.
    EXPECT_EQ(rulesIdsOf(requestsToSend(requests, uploads)),
        (QStringList{u"soon"_s, u"done"_s, u"failed"_s, u"late"_s, u"same"_s, u"undated"_s}));
    // These two phases count as under way just as Sending does. Both passes insert under the same
    // key, so the second status replaces the first.
    for (const UploadPhase phase : {UploadPhase::Waiting, UploadPhase::Completing}) {
        uploads.insert(u"sv-soon"_s, rulesUpload(u"soon"_s, phase));
        EXPECT_FALSE(rulesIdsOf(requestsToSend(requests, uploads)).contains(u"soon"_s)) << int(phase);
    }
}

TEST(VideoRequestRules, ListNewestFirstByCreationElseDeadline)
{
    // Deadlines run against creation times here: "older" is due at 200 h and "made" at 100 h, so
    // sorting by deadline alone would swap them.
    MyVideoRequest made = rulesRequest(u"made"_s, 100);
    made.createdAt = rulesBase.addSecs(-3600);
    MyVideoRequest older = rulesRequest(u"older"_s, 200);
    older.createdAt = rulesBase.addSecs(-7200);
    // No creation time: its deadline stands in.
    const MyVideoRequest byDeadline = rulesRequest(u"byDeadline"_s, 1);
    // The moments compared are +1 h for "byDeadline", -1 h for "made" and -2 h for "older"; this
    // one has only the epoch and so falls to the end.
    const MyVideoRequest neither = rulesRequest(u"neither"_s, std::nullopt);
    EXPECT_EQ(rulesIdsOf(requestsNewestFirst({neither, older, byDeadline, made})),
        (QStringList{u"byDeadline"_s, u"made"_s, u"older"_s, u"neither"_s}));
}

TEST(VideoRequestRules, WhenLengthAndCounts)
{
    MyVideoRequest request = rulesRequest(u"r"_s, 24);
    // The date is built with the same formatter, so this pins the words around it and not the
    // date's own format.
    EXPECT_EQ(requestWhen(request, Language::English),
        u"Send by "_s + formatDateTime(request.deadline, Language::English));
    // The deadline stays set, which shows that being closed wins over it.
    request.open = false;
    EXPECT_EQ(requestWhen(request, Language::English), u"Closed"_s);
    // An open request without a deadline says no date at all.
    EXPECT_EQ(requestWhen(rulesRequest(u"u"_s, std::nullopt), Language::English), QString());
    EXPECT_EQ(requestLength(120, Language::English), u"Up to 2:00"_s);
    // 3725 s is 1 h, 2 min and 5 s: from an hour on, the minutes are padded to two digits.
    EXPECT_EQ(requestLength(3725, Language::English), u"Up to 1:02:05"_s);
    const std::pair<qint64, QString> tries[]
        = {{0, u"No tries left"_s}, {1, u"1 try left"_s}, {2, u"2 tries left"_s}, {5, u"5 tries left"_s}};
    for (const auto &[count, text] : tries)
        EXPECT_EQ(triesLeftText(count, Language::English), text);
    EXPECT_EQ(moreText(1, Language::English), u"1 more"_s);
    EXPECT_EQ(moreText(2, Language::English), u"2 more"_s);

    qvtest::installHindiTexts();
    // The request is still the one closed above.
    EXPECT_EQ(requestWhen(request, Language::Hindi), u"बंद"_s);
    EXPECT_EQ(requestLength(90, Language::Hindi), u"1:30 तक"_s);
    EXPECT_EQ(triesLeftText(3, Language::Hindi), u"3 प्रयास बाकी"_s);
    EXPECT_EQ(moreText(2, Language::Hindi), u"2 और"_s);
}

TEST(VideoRequestRules, TileChipAndPageEnding)
{
    MyStudentVideo approved;
    approved.state = StudentVideoState::Ready;
    approved.review = StudentVideoReview::Approved;
    MyStudentVideo declined = approved;
    declined.review = StudentVideoReview::Declined;

    MyVideoRequest open = rulesRequest(u"r"_s, 24);
    EXPECT_EQ(requestTileLook(open, true, Language::English), (StatusLook{u"Sending"_s, LookTone::Amber}));
    EXPECT_EQ(requestTileLook(open, false, Language::English), (StatusLook{u"To send"_s, LookTone::Coral}));
    // Still open but with nothing left to send, it reads as closed until a video of the student's
    // own gives the chip its review.
    MyVideoRequest spent = open;
    spent.canSend = false;
    EXPECT_EQ(requestTileLook(spent, false, Language::English), (StatusLook{u"Closed"_s, LookTone::Grey}));
    spent.mine = approved;
    EXPECT_EQ(requestTileLook(spent, false, Language::English), (StatusLook{u"Approved"_s, LookTone::Green}));

    struct Case
    {
        bool canSend;
        bool open;
        qint64 triesLeft;
        std::optional<MyStudentVideo> mine;
        bool uploading;
        RequestEnding ending;
    };
    // With no tries left, an approved video needs no further word, while a declined one or none at
    // all ends in NoTries.
    const Case cases[] = {
        {true, true, 1, std::nullopt, false, RequestEnding::Record},
        // Sending shows the upload card, and a closed request says so.
        {true, false, 1, std::nullopt, true, RequestEnding::Closed},
        {true, true, 1, std::nullopt, true, RequestEnding::Nothing},
        {false, true, 0, approved, false, RequestEnding::Nothing},
        {false, true, 0, declined, false, RequestEnding::NoTries},
        {false, true, 0, std::nullopt, false, RequestEnding::NoTries},
        {false, false, 0, std::nullopt, false, RequestEnding::Closed},
    };
    for (const Case &c : cases) {
        MyVideoRequest request = rulesRequest(u"r"_s, 24, c.canSend);
        request.open = c.open;
        request.triesLeft = c.triesLeft;
        request.mine = c.mine;
        // The streamed values identify the failing row, as the cases have no names.
        EXPECT_EQ(requestEnding(request, c.uploading), c.ending)
            << c.canSend << c.open << c.triesLeft << c.mine.has_value() << c.uploading;
    }
}

} // namespace
