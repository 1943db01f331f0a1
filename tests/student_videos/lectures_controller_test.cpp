// The lectures screen's controller and the request sheet's, against a
// loopback backend: the cards' order, tint and parts, an upload that runs
// for a request, cancelling, and what the sheet sends.
#include "api/graphql_client.h"
#include "config.h"
#include "data/query.h"
#include "features/student_videos/lecture_card_item.h"
#include "features/student_videos/lecture_request_controller.h"
#include "features/student_videos/lectures_controller.h"
#include "features/student_videos/video_uploads_controller.h"
#include "session/memory_key_value_store.h"
#include "session/store_keys.h"
#include "ui/record_list_model.h"

#include "await_task.h"
#include "eventually.h"
#include "fake_clock.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A lecture request as the backend writes it, made `daysAgo` days before the
// fake clock's start (none: no date).
QJsonObject lecturesRequest(const QString &id, const QString &status, std::optional<int> daysAgo)
{
    // The topic is made from the id, so requests differ visibly. Only an approved request may be
    // recorded, and the 900 second limit is what the cards show as 15 min.
    QJsonObject request{{u"id"_s, id}, {u"courseId"_s, u"course-phy"_s}, {u"courseTitle"_s, u"Physics"_s},
        {u"topic"_s, u"Topic "_s + id}, {u"status"_s, status}, {u"maxSeconds"_s, 900},
        {u"canRecord"_s, status == u"APPROVED"}};
    if (daysAgo)
        request.insert(u"createdAt"_s, qvtest::fakeDateStart().addDays(-*daysAgo).toString(Qt::ISODate));
    return request;
}

// Reads the ids in row order, so one comparison checks both which cards exist and how they are
// sorted.
QStringList lecturesCardIds(const RecordListModel &cards)
{
    QStringList ids;
    for (int row = 0; row < cards.count(); ++row)
        ids.append(cards.get(row).value<LectureCardItem>().requestId);
    return ids;
}

// Returns a copy of the card as it is now, so a test has to call this again to see a later change.
// An unknown id fails the test and gives an empty card, whose flags should not be relied on.
LectureCardItem lecturesCard(const RecordListModel &cards, const QString &id)
{
    for (int row = 0; row < cards.count(); ++row) {
        const LectureCardItem card = cards.get(row).value<LectureCardItem>();
        if (card.requestId == id)
            return card;
    }
    ADD_FAILURE() << "no card " << id.toStdString();
    return {};
}

class LecturesControllerTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    LecturesControllerTest()
    {
        // The requests are listed out of order: nine days old, undated, then one day old. Cards in
        // the right order can therefore come only from the controller's sorting.
        answer(u"Quorvel_tutorMyLectures"_s,
            QJsonObject{{u"lecturesOn"_s, true}, {u"canRequest"_s, false},
                {u"items"_s,
                    QJsonArray{lecturesRequest(u"old"_s, u"PENDING"_s, 9),
                        lecturesRequest(u"undated"_s, u"DECLINED"_s, std::nullopt),
                        lecturesRequest(u"allowed"_s, u"APPROVED"_s, 1)}}});
        answer(u"Quorvel_tutorCancelLectureRequest"_s, true);
    }

    // The screen's controller once the requests have loaded.
    std::unique_ptr<LecturesController> screen(VideoUploadsController *uploads = nullptr)
    {
        // Handing over the dependencies with use() is what starts a fresh load, so the wait comes
        // after it. Without the wait the cards could still be missing or belong to an earlier
        // answer.
        auto made = std::make_unique<LecturesController>();
        made->use({.lectures = &lectures, .uploads = uploads, .api = [this] { return api; }});
        EXPECT_TRUE(qvtest::eventually([&] { return !lectures.loading(); }));
        return made;
    }

    // Counts the list requests that reached the backend, which tells a real reload from a reused
    // result.
    int lecturesAsked() const { return asked.value(u"Quorvel_tutorMyLectures"_s); }

    // Declaration order matters from here on: the API is built from the config and the network
    // manager, and the query's callback uses the API. Destruction runs the other way, so the query
    // goes first.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network));
    QueryOf<std::optional<MyLectures>> lectures{[this] { return api->myLectures(); }};
};

TEST_F(LecturesControllerTest, CardsGoNewestFirstAndOnlyTheRoutesRequestIsTinted)
{
    const auto controller = screen();
    EXPECT_EQ(lecturesCardIds(*controller->cards()), (QStringList{u"allowed"_s, u"old"_s, u"undated"_s}));
    EXPECT_TRUE(controller->lecturesOn());
    EXPECT_FALSE(controller->canRequest()) << "no \"I want to teach\" while the coaching says no";

    controller->setHighlightId(u"old"_s);
    EXPECT_TRUE(lecturesCard(*controller->cards(), u"old"_s).highlighted);
    EXPECT_FALSE(lecturesCard(*controller->cards(), u"allowed"_s).highlighted);
    // An id that matches no request must clear the earlier tint rather than leave it on the old
    // card.
    controller->setHighlightId(u"no-such-request"_s);
    for (const QString &id : lecturesCardIds(*controller->cards()))
        EXPECT_FALSE(lecturesCard(*controller->cards(), id).highlighted) << id.toStdString();

    const LectureCardItem allowed = lecturesCard(*controller->cards(), u"allowed"_s);
    EXPECT_EQ(allowed.limitLine, u"Up to 15 min"_s);
    EXPECT_EQ(allowed.recordRoute, u"/lectures/allowed/record"_s);
    // Approved, with no video and no upload running, so it can still be cancelled. The declined
    // request below cannot.
    EXPECT_TRUE(allowed.cancelOffered);
    EXPECT_FALSE(lecturesCard(*controller->cards(), u"undated"_s).cancelOffered);
}

TEST_F(LecturesControllerTest, OpeningAsksTheRequestsAfreshAndAClosedCoachingShowsNoCards)
{
    // Lets any load already under way end, so the count taken next grows only through the screens
    // opened afterwards.
    ASSERT_TRUE(qvtest::eventually([&] { return !lectures.loading(); }));
    const int before = lecturesAsked();
    const auto first = screen();
    EXPECT_EQ(lecturesAsked(), before + 1);
    // The first controller is still alive and its data is loaded, yet a second one asks again:
    // each opening costs one request.
    const auto second = screen();
    EXPECT_EQ(lecturesAsked(), before + 2);

    // The backend allows requests and even sends an item, but lecturesOn is false. That switch
    // overrules both, so the screen offers no request and shows no card.
    answer(u"Quorvel_tutorMyLectures"_s,
        QJsonObject{{u"lecturesOn"_s, false}, {u"canRequest"_s, true},
            {u"items"_s, QJsonArray{lecturesRequest(u"old"_s, u"PENDING"_s, 9)}}});
    const auto closed = screen();
    EXPECT_FALSE(closed->lecturesOn());
    EXPECT_FALSE(closed->canRequest());
    EXPECT_EQ(closed->cards()->count(), 0);
}

TEST_F(LecturesControllerTest, AnUploadUnderWayHidesRecordingAndCancelling)
{
    // An upload left over from an earlier run, tied to a card by its kind and its targetId. Its
    // numbers agree with each other: 300 bytes in parts of 100 make 3 parts.
    PendingUpload upload;
    upload.coachingCode = u"NOT-SIGNED-IN"_s;
    upload.videoId = u"sv-1"_s;
    upload.kind = StudentVideoKind::Lecture;
    upload.targetId = u"allowed"_s;
    upload.filePath = u"/nowhere/sv-1.mp4"_s;
    upload.sizeBytes = 300;
    upload.partSize = 100;
    upload.partCount = 3;
    upload.startedAt = qvtest::fakeDateStart();
    // Stored uploads are a JSON array, so the single record is wrapped in brackets. The store is
    // declared before the uploads controller that points to it and so outlives it.
    MemoryKeyValueStore store(
        {{StoreKeys::videoUploads(), u"["_s + QString::fromUtf8(upload.toJsonText()) + u"]"_s}});
    VideoUploadsController::Dependencies deps;
    deps.store = &store;
    deps.http = &network;
    // No coaching has an API here, so the upload can be resumed but cannot send anything. It stays
    // under way for the whole test.
    deps.apiFor = [](const QString &) { return std::shared_ptr<StudyApi>(); };
    deps.clock = [] { return qvtest::fakeDateStart(); };
    // Passed on to the screen's controller as a plain pointer. That controller is created later
    // and is therefore destroyed first.
    VideoUploadsController uploads(std::move(deps));

    const auto controller = screen(&uploads);
    // Opening the screen resumed the stored upload: it waits for a sign-in.
    ASSERT_TRUE(
        qvtest::eventually([&] { return lecturesCard(*controller->cards(), u"allowed"_s).uploading; }));
    const LectureCardItem allowed = lecturesCard(*controller->cards(), u"allowed"_s);
    EXPECT_EQ(allowed.upload.videoId, u"sv-1"_s);
    EXPECT_FALSE(allowed.cancelOffered);
    // While the upload runs, the card gives up its recording parts even though the request is
    // approved: no limit line and no route to the recorder.
    EXPECT_TRUE(allowed.limitLine.isEmpty());
    EXPECT_TRUE(allowed.recordRoute.isEmpty());
    EXPECT_TRUE(lecturesCard(*controller->cards(), u"old"_s).cancelOffered) << "another request's upload";
}

TEST_F(LecturesControllerTest, CancelMarksItsCardUntilTheBackendAnswers)
{
    const auto controller = screen();
    // The spies are attached before the first cancel, so no signal can be missed.
    QSignalSpy cancelled(controller.get(), &LecturesController::cancelled);
    QSignalSpy failed(controller.get(), &LecturesController::failed);
    const int before = lecturesAsked();
    controller->cancel(u"old"_s);
    // Checked without waiting: the mark is set inside cancel() itself, before any answer can
    // arrive, and only on the card concerned.
    EXPECT_TRUE(lecturesCard(*controller->cards(), u"old"_s).cancelling);
    EXPECT_FALSE(lecturesCard(*controller->cards(), u"allowed"_s).cancelling);
    ASSERT_TRUE(qvtest::eventually([&] { return cancelled.count() == 1; }));
    EXPECT_FALSE(lecturesCard(*controller->cards(), u"old"_s).cancelling);
    EXPECT_EQ(failed.count(), 0);
    // Takes the first request recorded for the cancel operation and reads the id from its GraphQL
    // variables.
    EXPECT_EQ(sent(u"Quorvel_tutorCancelLectureRequest"_s)
                  .value(0)
                  .json()
                  .value(u"variables")
                  .toObject()
                  .value(u"requestId")
                  .toString(),
        u"old"_s);
    EXPECT_TRUE(qvtest::eventually([&] { return lecturesAsked() == before + 1; })) << "asked again";

    // The second half uses the same controller with a backend that now refuses.
    answers.insert(u"Quorvel_tutorCancelLectureRequest"_s, Answer::graphqlError(u"Too late to cancel."_s));
    // The successful cancel set off a reload. It must end before the next count is taken, or it
    // would look like one caused by the failed cancel.
    ASSERT_TRUE(qvtest::eventually([&] { return !lectures.loading(); }));
    const int beforeFailure = lecturesAsked();
    controller->cancel(u"allowed"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return failed.count() == 1; }));
    // The backend's own sentence reaches the signal unchanged, ready to be shown to the student.
    EXPECT_EQ(failed.at(0).at(0).value<ErrorInfo>().message(), u"Too late to cancel."_s);
    EXPECT_FALSE(lecturesCard(*controller->cards(), u"allowed"_s).cancelling);
    EXPECT_EQ(lecturesAsked(), beforeFailure) << "nothing changed: nothing asked again";
    // Still 1 from the first half, so the refused cancel was not also announced as done.
    EXPECT_EQ(cancelled.count(), 1);
}

class LectureRequestControllerTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    LectureRequestControllerTest()
    {
        // One course by default, which is the case where the sheet chooses for the student. The
        // answer to a sent request is the new request itself, dated today.
        answer(u"Quorvel_tutorMyCourses"_s, QJsonArray{course(u"phy"_s)});
        answer(u"Quorvel_tutorRequestLecture"_s, lecturesRequest(u"new"_s, u"PENDING"_s, 0));
    }

    static QJsonObject course(const QString &id) { return {{u"id"_s, id}, {u"title"_s, u"Course "_s + id}}; }

    std::unique_ptr<LectureRequestController> sheet()
    {
        auto made = std::make_unique<LectureRequestController>();
        // The lecturesChanged callback stands in for the lectures list: it only counts how often
        // the sheet asks for a reload.
        made->use(
            {.courses = &courses, .api = [this] { return api; }, .lecturesChanged = [this] { ++asked; }});
        EXPECT_TRUE(qvtest::eventually([&] { return !courses.loading(); }));
        return made;
    }

    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network));
    QueryOf<QList<MyCourse>> courses{[this] { return api->myCourses(); }};
    // Counts the reloads asked for through lecturesChanged. It hides the backend fixture's member
    // of the same name, which counts requests by operation, so that one cannot be reached here by
    // its plain name.
    int asked = 0;
};

TEST_F(LectureRequestControllerTest, TheOnlyCourseIsChosenAndTheTopicNeedsThreeCharacters)
{
    const auto controller = sheet();
    EXPECT_EQ(controller->courseId(), u"phy"_s);
    struct Case
    {
        QString topic;
        bool canSend;
    };
    // The course is already chosen, so canSend depends on the topic alone. The middle row is
    // longer than three characters but has only two after trimming.
    const Case cases[] = {{u""_s, false}, {u"  ab   "_s, false}, {u"abc"_s, true}};
    for (const Case &c : cases) {
        controller->setTopic(c.topic);
        EXPECT_EQ(controller->canSend(), c.canSend) << c.topic.toStdString();
    }

    // A new answer changes nothing until the query is refreshed, and the new sheet must be made
    // after that load to start with two courses.
    answer(u"Quorvel_tutorMyCourses"_s, QJsonArray{course(u"phy"_s), course(u"maths"_s)});
    courses.refresh();
    ASSERT_TRUE(qvtest::eventually([&] { return !courses.loading(); }));
    const auto twoCourses = sheet();
    twoCourses->setTopic(u"Vectors"_s);
    EXPECT_EQ(twoCourses->courseId(), QString()) << "nothing chosen among two";
    // The topic is long enough by now, so the missing course is all that blocks sending; choosing
    // one is enough to allow it.
    EXPECT_FALSE(twoCourses->canSend());
    twoCourses->setCourseId(u"maths"_s);
    EXPECT_TRUE(twoCourses->canSend());
}

TEST_F(LectureRequestControllerTest, SendsTheTrimmedTopicAndABlankPitchAsNone)
{
    const auto controller = sheet();
    QSignalSpy sentSignal(controller.get(), &LectureRequestController::sent);
    controller->setTopic(u"  Newton's third law \n"_s);
    controller->setPitch(u"   \n  "_s);
    controller->send();
    // Busy is set before send() returns, so a second tap straight after the first finds sending
    // already closed.
    EXPECT_TRUE(controller->busy());
    EXPECT_FALSE(controller->canSend()) << "one request at a time";
    ASSERT_TRUE(qvtest::eventually([&] { return sentSignal.count() == 1; }));
    EXPECT_FALSE(controller->busy());
    // The sent signal and the reload belong together: exactly one reload for one accepted request.
    EXPECT_EQ(asked, 1) << "the lecture requests asked again";
    const QJsonObject input = sent(u"Quorvel_tutorRequestLecture"_s)
                                  .value(0)
                                  .json()
                                  .value(u"variables")
                                  .toObject()
                                  .value(u"input")
                                  .toObject();
    // Compares the whole input object, so an extra or missing key fails as well. The apostrophe
    // and inner spaces of the topic survive the trimming, and the blank pitch goes out as an
    // explicit null, not as an empty string or an absent key.
    EXPECT_EQ(input,
        (QJsonObject{{u"courseId"_s, u"phy"_s}, {u"topic"_s, u"Newton's third law"_s},
            {u"pitch"_s, QJsonValue::Null}}));
}

TEST_F(LectureRequestControllerTest, AFailedSendKeepsWhatWasTyped)
{
    // Set before sending, in place of the accepting answer from the constructor.
    answers.insert(u"Quorvel_tutorRequestLecture"_s, Answer::graphqlError(u"You can have 2 waiting."_s));
    const auto controller = sheet();
    QSignalSpy failed(controller.get(), &LectureRequestController::failed);
    controller->setTopic(u"Vectors"_s);
    controller->setPitch(u"With rain problems"_s);
    controller->send();
    ASSERT_TRUE(qvtest::eventually([&] { return failed.count() == 1; }));
    EXPECT_EQ(failed.at(0).at(0).value<ErrorInfo>().message(), u"You can have 2 waiting."_s);
    // The typed text and the chosen course stay, so canSend is true again and the student can
    // retry without typing anything.
    EXPECT_EQ(controller->topic(), u"Vectors"_s);
    EXPECT_EQ(controller->pitch(), u"With rain problems"_s);
    EXPECT_TRUE(controller->canSend());
    // A refused request created nothing, so the lectures list is not asked to reload.
    EXPECT_EQ(asked, 0);
}

} // namespace
