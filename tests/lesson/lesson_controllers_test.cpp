// The lesson page's controllers against a loopback backend, on a clock moved
// by hand: the up-next countdown, reactions, the moments of notes and
// comments, the rating card and the comments section.
#include "lesson_fixture.h"

#include "player/autoplay_controller.h"

#include <QSignalSpy>

using namespace qv;
using namespace lessontest;
using namespace Qt::StringLiterals;

namespace {

// Starts the app before each test body, so a test can make controllers at once. An answer replaced
// in the body counts for the requests made after it; a controller that has already loaded keeps
// what it got.
class LessonControllers : public LessonFixture
{
protected:
    LessonControllers() { startApp(); }

    QList<QJsonObject> progressSent() const { return variablesOf(u"Quorvel_tutorSaveWatchProgress"_s); }
    // The rating controller gets `progress` as a plain pointer and does not own it, so the tests
    // declare the progress first and it is destroyed last. Null is accepted and stands for a page
    // with nothing watched. The server's answer has to be set before this call, because the record
    // is fetched here.
    std::unique_ptr<LessonRatingController> makeRating(
        WatchProgressReporter *progress, const QString &id = u"m1"_s)
    {
        auto rating = std::make_unique<LessonRatingController>();
        rating->setMaterialId(id);
        rating->setProgress(progress);
        AppScope *appScope = scope.get();
        rating->use({.data = &app->services().data(),
            .api = [appScope] { return appScope->studyApi(); },
            .prompt = &prompt});
        // Mode and editor depend on the record, so it must have arrived before a test looks at
        // them. EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(qvtest::eventually([&] { return rating->record().has_value(); }));
        return rating;
    }
    std::unique_ptr<LessonCommentsController> makeComments()
    {
        auto comments = std::make_unique<LessonCommentsController>();
        comments->setMaterialId(u"m1"_s);
        AppScope *appScope = scope.get();
        comments->use({.data = &app->services().data(),
            .api = [appScope] { return appScope->studyApi(); },
            .studentName = [] { return u"Asha"_s; }});
        // An empty list counts as loaded too, so this waits for the answer and not for threads.
        EXPECT_TRUE(qvtest::eventually([&] { return comments->hasList(); }));
        return comments;
    }

    // Shared by the rating controllers of one test, which is how one material's prompt keeps
    // another's from showing. Each test has its own fixture object and so begins with a fresh one.
    RatingPrompt prompt;
};

} // namespace

TEST_F(LessonControllers, TheEndCountsDownFiveToOneThenOpensTheNextLessonWithAutoplay)
{
    auto lesson = makeLesson();
    // The 42 is `resumeSeconds` of the lesson record.
    EXPECT_EQ(lesson->startSecond(), 42);
    EXPECT_TRUE(lesson->hasNext());
    // The live class after this lesson is skipped.
    EXPECT_EQ(lesson->nextTitle(), u"Equations of motion"_s);
    // The previous lesson is offered although its sub-topic is marked done.
    EXPECT_EQ(lesson->previousTitle(), u"Distance and speed"_s);

    lesson->progress()->report(600'000, 600'000);
    lesson->playerEnded();
    // Read before the first tick: the end of the video sets 5 by itself, and the four ticks below
    // add 4, 3, 2 and 1.
    QList<int> shown{lesson->countdown()};
    for (int tick = 0; tick < 4; ++tick) {
        lesson->tickCountdown();
        shown << lesson->countdown();
    }
    EXPECT_EQ(shown, (QList<int>{5, 4, 3, 2, 1}));
    // At 1 the page is still the old one. It takes the fifth tick, the one that reaches 0, to open
    // the next lesson.
    EXPECT_EQ(app->router()->location(), u"/material/m1?course=c1"_s);
    lesson->tickCountdown();
    EXPECT_EQ(lesson->countdown(), 0);
    EXPECT_EQ(app->router()->location(), u"/material/m3?course=c1&autoplay=1"_s);
    // The page was replaced, not stacked.
    EXPECT_EQ(app->router()->pages().size(), 2);
}

TEST_F(LessonControllers, CancelOrAutoplayOffMeansNoCountdownAndTheEndIsHandledOnce)
{
    auto lesson = makeLesson();
    lesson->playerEnded();
    EXPECT_EQ(lesson->countdown(), 5);
    lesson->cancelCountdown();
    EXPECT_EQ(lesson->countdown(), 0);
    // The player may report its end again after a cancel. The same controller ignores it, so the
    // countdown does not come back.
    lesson->playerEnded();
    EXPECT_EQ(lesson->countdown(), 0);

    // Awaited so that the setting is stored before the next controller is made. That must be a new
    // controller, since the first has already handled its end and would show 0 whatever the
    // setting.
    qvtest::awaitTask(app->services().autoplay().set(false));
    auto second = makeLesson();
    second->playerEnded();
    EXPECT_EQ(second->countdown(), 0);
    EXPECT_EQ(app->router()->location(), u"/material/m1?course=c1"_s);
}

TEST_F(LessonControllers, ReactionsToggleAtOnceAndGoBackWhenTheSendFails)
{
    auto lesson = makeLesson();
    // The choice shows before any answer has come, so the checks that follow each call need no
    // waiting.
    lesson->react(u"LIKE"_s);
    EXPECT_EQ(lesson->shownReaction(), u"LIKE"_s);
    // The same reaction a second time takes it back: nothing is shown, and null is sent.
    lesson->react(u"LIKE"_s);
    EXPECT_EQ(lesson->shownReaction(), QString());
    lesson->react(u"DISLIKE"_s);
    // Three quick calls make three requests; none is dropped or merged. The wait is needed because
    // the sends run after the calls have returned.
    ASSERT_TRUE(qvtest::eventually([&] { return variablesOf(u"Quorvel_tutorReact"_s).size() == 3; }));
    const QList<QJsonObject> sent = variablesOf(u"Quorvel_tutorReact"_s);
    EXPECT_EQ(sent.at(0).value(u"reaction"_s), u"LIKE"_s);
    // A missing key would read as undefined, for which isNull() is false. This passes just when
    // null was sent explicitly.
    EXPECT_TRUE(sent.at(1).value(u"reaction"_s).isNull());
    EXPECT_EQ(sent.at(2).value(u"reaction"_s), u"DISLIKE"_s);
    EXPECT_EQ(lesson->shownReaction(), u"DISLIKE"_s);

    // From here on the backend refuses reactions. LIKE shows at first, and when the error arrives
    // the page returns to DISLIKE, the last choice that went through, and not to no reaction.
    answers.insert(u"Quorvel_tutorReact"_s, Answer::graphqlError(u"No"_s));
    lesson->react(u"LIKE"_s);
    EXPECT_EQ(lesson->shownReaction(), u"LIKE"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return lesson->shownReaction() == u"DISLIKE"_s; }));
}

TEST_F(LessonControllers, ANoteOrACommentStartsAtTheVideosSecond)
{
    auto lesson = makeLesson();
    // The length is not known yet: the second all the same.
    lesson->progress()->report(30'000, 0);
    EXPECT_EQ(lesson->noteAt(), 30);
    // Reports are in milliseconds and moments in whole seconds: 65'400 gives 65.
    lesson->progress()->report(65'400, 600'000);
    EXPECT_EQ(lesson->noteAt(), 65);
    EXPECT_EQ(lesson->commentAt(), 65);
}

TEST_F(LessonControllers, AVideoServiceLessonOpensItsWatchPageAndHasNoMoment)
{
    auto lesson = makeLesson(u"w3BhzYI6zXU"_s);
    // -1 stands for no moment: this lesson plays outside the app, so there is no position to
    // attach a comment to.
    EXPECT_EQ(lesson->commentAt(), -1);
    lesson->openYoutube();
    // The link goes to the fixture's `openLink`, which notes the address in `opened` and starts no
    // browser. The address carries the lesson's resume position, 42 seconds.
    ASSERT_TRUE(qvtest::eventually([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened.at(0).toString(), u"https://www.youtube.com/watch?v=w3BhzYI6zXU&t=42s"_s);
}

TEST_F(LessonControllers, TheDownloadIsOfferedForAKeepableVideoThatPlaysHere)
{
    // Not keepable: no download, whatever the address.
    auto plain = makeLesson();
    plain->setVideoUrl(server.baseUrl() + u"/m1.m3u8"_s);
    EXPECT_FALSE(plain->downloadable());
    // This controller points into the running app, which startApp() below destroys, so it has to
    // go first.
    plain.reset();

    answer(u"Quorvel_tutorMyLesson"_s, lessonRecord(true));
    // A new app has loaded nothing yet, so the lesson is fetched again and the changed record,
    // with the download allowed, is what the next controller sees.
    startApp();
    auto keepable = makeLesson();
    // Not before the material screen gives its address.
    EXPECT_FALSE(keepable->downloadable());
    // Attached after loading, so that the signals counted come from setting the address. At least
    // one is needed for the page to show the download; more would do no harm.
    QSignalSpy changes(keepable.get(), &LessonViewController::changed);
    keepable->setVideoUrl(server.baseUrl() + u"/m1.m3u8"_s);
    EXPECT_TRUE(keepable->downloadable());
    EXPECT_GE(changes.count(), 1);
    // A video-service lesson plays elsewhere: nothing to keep.
    EXPECT_FALSE(makeLesson(u"w3BhzYI6zXU"_s)->downloadable());
}

TEST_F(LessonControllers, RatingPromptAtSeventyPercentOncePerRun)
{
    auto progress = makeProgress();
    auto rating = makeRating(progress.get());
    // 414 of 600 seconds is 69 percent, just under the record's `promptPercent` of 70. The next
    // report, 420 of 600, is exactly 70 and is enough.
    progress->report(414'000, 600'000);
    EXPECT_EQ(rating->mode(), LessonRatingController::Mode::Hidden);
    progress->report(420'000, 600'000);
    EXPECT_EQ(rating->mode(), LessonRatingController::Mode::Prompt);
    // The prompt's state follows a little later than the mode. Without this wait the second
    // material could be made before the first has claimed the run.
    ASSERT_TRUE(qvtest::eventually([&] { return prompt.state() == u"m1"_s; }));

    // Another material in this run: no prompt, whatever was watched.
    answer(
        u"Quorvel_tutorMyLessonRating"_s, ratingRecord({{u"materialId"_s, u"m7"_s}, {u"eligible"_s, true}}));
    // This record is eligible by itself and needs no progress, so it is the shared prompt, already
    // holding m1, that keeps it hidden.
    auto other = makeRating(nullptr, u"m7"_s);
    EXPECT_EQ(other->mode(), LessonRatingController::Mode::Hidden);
    // The first one may ask again.
    EXPECT_EQ(rating->mode(), LessonRatingController::Mode::Prompt);
}

TEST_F(LessonControllers, TheEditorOpensOrSaysWhyNot)
{
    auto progress = makeProgress();
    // 300 of 600 seconds is 50 percent, below the 70 needed. The editor then returns the reason to
    // show and leaves the mode as it was.
    progress->report(300'000, 600'000);
    auto rating = makeRating(progress.get());
    EXPECT_EQ(rating->openEditor(u"en"_s), u"Watch at least 70% of the lesson to rate it."_s);
    EXPECT_EQ(rating->mode(), LessonRatingController::Mode::Hidden);
    progress->report(420'000, 600'000);
    // An empty string means that the form has opened.
    EXPECT_EQ(rating->openEditor(u"en"_s), QString());
    EXPECT_EQ(rating->mode(), LessonRatingController::Mode::Form);

    answer(u"Quorvel_tutorMyLessonRating"_s,
        ratingRecord({{u"materialId"_s, u"m8"_s}, {u"source"_s, u"LIVE"_s}}));
    // The progress handed over stands at 70 percent, which would do for a recorded lesson. For a
    // live one the share watched in the player does not count, and the reason given is a different
    // one.
    auto live = makeRating(progress.get(), u"m8"_s);
    EXPECT_EQ(live->openEditor(u"en"_s),
        u"You can rate a live class once it ends, if you watched at least half of it."_s);

    answer(
        u"Quorvel_tutorMyLessonRating"_s, ratingRecord({{u"materialId"_s, u"m9"_s}, {u"enabled"_s, false}}));
    // Rating switched off outweighs the share watched, which is still 70 percent here.
    auto off = makeRating(progress.get(), u"m9"_s);
    EXPECT_EQ(off->openEditor(u"en"_s), u"This lesson cannot be rated."_s);
    EXPECT_EQ(off->mode(), LessonRatingController::Mode::Hidden);
}

TEST_F(LessonControllers, AFourStarRatingOpensFilledAndSavesAfterTheProgressWithATrimmedComment)
{
    answer(u"Quorvel_tutorMyLessonRating"_s,
        ratingRecord({{u"stars"_s, 4}, {u"tags"_s, QJsonArray{u"Old tag"_s}}, {u"comment"_s, u"Good"_s},
            {u"average"_s, 4.46}, {u"count"_s, 1}}));
    // The answer to the save is a record with 5 stars, and `myStars` below is expected to match
    // it.
    answer(u"Quorvel_tutorRateLesson"_s, ratingRecord({{u"stars"_s, 5}}));
    auto progress = makeProgress();
    progress->report(120'000, 600'000);
    // The first report is sent without moving the clock. Waiting for it here keeps it from being
    // counted later as part of the rating's save.
    ASSERT_TRUE(qvtest::eventually([&] { return progressSent().size() == 1; }));
    auto rating = makeRating(progress.get());
    EXPECT_EQ(rating->mode(), LessonRatingController::Mode::Mine);
    // The average is rounded to one decimal, 4.46 to 4.5, and a count of 1 takes the singular.
    EXPECT_EQ(rating->averageText(u"en"_s), u"Class average 4.5 · 1 rating"_s);

    // Rated lessons need no share watched.
    EXPECT_EQ(rating->openEditor(u"en"_s), u"Watch at least 70% of the lesson to rate it."_s);
    // 450 of 600 seconds is 75 percent, so the editor opens, filled from the saved rating.
    progress->report(450'000, 600'000);
    EXPECT_EQ(rating->openEditor(u"en"_s), QString());
    EXPECT_EQ(rating->stars(), 4);
    EXPECT_EQ(rating->tags(), QStringList{u"Old tag"_s});
    EXPECT_EQ(rating->comment(), u"Good"_s);
    // The record's own options come first. "Old tag" is no longer among them but is part of this
    // rating, so it is added at the end.
    EXPECT_EQ(rating->offeredTags(), (QStringList{u"Clear explanation"_s, u"Too fast"_s, u"Old tag"_s}));

    // Taken just before the save, so that the progress sent as part of saving can be told from
    // what went out earlier.
    const int progressBefore = int(progressSent().size());
    rating->setStars(5);
    rating->toggleTag(u"Too fast"_s);
    // Only blanks, which trimming turns into nothing; the comment is then sent as null and not as
    // an empty string.
    rating->setComment(u"    "_s);
    rating->save();
    // True as soon as save() returns, while the progress and the rating are still on their way.
    EXPECT_TRUE(rating->saving());
    ASSERT_TRUE(qvtest::eventually([&] { return rating->mode() == LessonRatingController::Mode::Mine; }));
    EXPECT_EQ(rating->myStars(), 5);
    // The progress went out first, then the rating.
    EXPECT_EQ(progressSent().size(), progressBefore + 1);
    const QList<FixtureServer::Request> requests = server.requests();
    // The loop keeps the last position of each request. Were no progress found, -1 would pass the
    // comparison too; the count checked above is what rules that out.
    int progressAt = -1;
    int rateAt = -1;
    for (int i = 0; i < requests.size(); ++i) {
        const QString query = requests.at(i).json().value(u"query"_s).toString();
        if (query.contains(u"Quorvel_tutorSaveWatchProgress"_s))
            progressAt = i;
        if (query.contains(u"Quorvel_tutorRateLesson"_s))
            rateAt = i;
    }
    EXPECT_LT(progressAt, rateAt);
    const QJsonObject input = variablesOf(u"Quorvel_tutorRateLesson"_s).at(0).value(u"input"_s).toObject();
    EXPECT_EQ(input.value(u"stars"_s).toInt(), 5);
    // Tags go out in the order they were chosen: the one the rating already had, then the one just
    // added, not the order in which they are offered.
    EXPECT_EQ(input.value(u"tags"_s).toArray(), (QJsonArray{u"Old tag"_s, u"Too fast"_s}));
    EXPECT_TRUE(input.value(u"comment"_s).isNull());
}

TEST_F(LessonControllers, FourThreadsWithTheFourthUnreadAllShowAndAreMarkedReadOnce)
{
    // Three threads show at first as a rule. The fourth is unread, so the list opens in full and
    // nothing new stays hidden behind "Show all".
    answer(u"Quorvel_tutorLessonComments"_s,
        QJsonArray{thread(u"c1"_s, true, false), thread(u"c2"_s, false, false), thread(u"c3"_s, false, false),
            thread(u"c4"_s, true, true)});
    auto comments = makeComments();
    EXPECT_EQ(comments->threads()->count(), 4);
    EXPECT_FALSE(comments->moreHidden());
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorReadComments"_s) == 1; }));
    EXPECT_EQ(variablesOf(u"Quorvel_tutorReadComments"_s).at(0).value(u"materialId"_s), u"m1"_s);

    // A reload that still has unread threads asks nothing more.
    comments->reload();
    // One request from the first load and one from the reload.
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorLessonComments"_s) >= 2; }));
    // A request that must not come cannot be waited for, so a stray one gets 50 ms to arrive
    // before the count is read.
    QTest::qWait(50);
    EXPECT_EQ(asked.value(u"Quorvel_tutorReadComments"_s), 1);

    // None unread after the third: three, and "Show all" counting four.
    answer(u"Quorvel_tutorLessonComments"_s,
        QJsonArray{thread(u"c1"_s, true, true), thread(u"c2"_s, false, false), thread(u"c3"_s, false, false),
            thread(u"c4"_s, true, false)});
    comments->reload();
    // The unread thread is now the first, which shows anyway, so the list shrinks to three while
    // count() still gives the total of four.
    ASSERT_TRUE(qvtest::eventually([&] { return comments->threads()->count() == 3; }));
    EXPECT_TRUE(comments->moreHidden());
    EXPECT_EQ(comments->count(), 4);
    comments->showAll();
    EXPECT_EQ(comments->threads()->count(), 4);
}

TEST_F(LessonControllers, AFailedPostReplyOrEditOpensTheSheetAgainWithWhatWasTyped)
{
    answer(u"Quorvel_tutorLessonComments"_s,
        QJsonArray{thread(u"c1"_s, true, false, u"s-DEMO"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"r1"_s}, {u"body"_s, u"My reply"_s}, {u"mine"_s, true}}})});
    answers.insert(u"Quorvel_tutorPostComment"_s, Answer::graphqlError(u"Comments are paused"_s));
    answers.insert(u"Quorvel_tutorEditComment"_s, Answer::graphqlError(u"Comments are paused"_s));
    auto comments = makeComments();

    // Holds the signal's arguments in their order, so that a test can hand a sheet's values back
    // to send() as the page would.
    struct Sheet
    {
        int action;
        QString commentId, replyId, initialText, text;
        int at;
        bool offerYoutube;
        int onYoutube;
    };
    QList<Sheet> sheets;
    QList<ErrorInfo> failures;
    QObject::connect(comments.get(), &LessonCommentsController::sheetRequested,
        [&](int action, const QString &commentId, const QString &replyId, const QString &initialText,
            const QString &text, int at, bool offerYoutube, int onYoutube) {
            sheets << Sheet{action, commentId, replyId, initialText, text, at, offerYoutube, onYoutube};
        });
    QObject::connect(comments.get(), &LessonCommentsController::sendFailed,
        [&](const ErrorInfo &error) { failures << error; });

    comments->compose(150);
    // Composing asks for its sheet with some delay, so it is awaited; editing, further down, asks
    // for it within the call.
    ASSERT_TRUE(qvtest::eventually([&] { return sheets.size() == 1; }));
    // A lesson that plays in the app offers no video-service posting.
    EXPECT_FALSE(sheets.at(0).offerYoutube);
    // The last -1 means that no choice about the video service was made. The request then has no
    // `onYoutube` key at all.
    comments->send(sheets.at(0).action, {}, {}, u" Why does it curve? "_s, 150, -1);
    ASSERT_TRUE(qvtest::eventually([&] { return sheets.size() == 2; }));
    EXPECT_EQ(failures.size(), 1);
    // The reopened sheet has the text exactly as typed, blanks included, while the request carried
    // it trimmed. The moment, 150, comes back as well.
    EXPECT_EQ(sheets.at(1).text, u" Why does it curve? "_s);
    EXPECT_EQ(sheets.at(1).at, 150);
    const QJsonObject input = variablesOf(u"Quorvel_tutorPostComment"_s).at(0).value(u"input"_s).toObject();
    EXPECT_EQ(input.value(u"body"_s), u"Why does it curve?"_s);
    EXPECT_EQ(input.value(u"atSeconds"_s).toInt(), 150);
    EXPECT_FALSE(input.contains(u"onYoutube"_s));

    // Editing a reply starts from the reply's text; a failed edit comes back
    // with the new text and the reply's old one to compare with.
    comments->edit(u"c1"_s, u"r1"_s);
    // The sheet must be there already, with no waiting, because the reply's text is in the loaded
    // list.
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_EQ(sheets.at(2).text, u"My reply"_s);
    comments->send(sheets.at(2).action, u"c1"_s, u"r1"_s, u"My better reply"_s, -1, -1);
    ASSERT_TRUE(qvtest::eventually([&] { return sheets.size() == 4; }));
    EXPECT_EQ(sheets.at(3).text, u"My better reply"_s);
    EXPECT_EQ(sheets.at(3).initialText, u"My reply"_s);
    EXPECT_EQ(sheets.at(3).replyId, u"r1"_s);
    EXPECT_EQ(variablesOf(u"Quorvel_tutorEditComment"_s).at(0).value(u"replyId"_s), u"r1"_s);
    // An unchanged edit is not sent.
    comments->send(sheets.at(2).action, u"c1"_s, u"r1"_s, u" My reply "_s, -1, -1);
    QTest::qWait(50);
    EXPECT_EQ(variablesOf(u"Quorvel_tutorEditComment"_s).size(), 1);
}

TEST_F(LessonControllers, AConnectedVideoServiceStudentIsOfferedPostingThere)
{
    // Replaces the fixture's answer, where the account is available but not connected. It has to
    // be set before the controller is made and asks.
    answer(u"Quorvel_tutorMyYoutube"_s, QJsonObject{{u"available"_s, true}, {u"connected"_s, true}});
    answer(u"Quorvel_tutorPostComment"_s, thread(u"c9"_s, true, false));
    auto comments = makeComments();
    // Marks the lesson as one of the video service. The offer needs this as well as the connected
    // account.
    comments->setYoutube(true);
    bool offered = false;
    QObject::connect(comments.get(), &LessonCommentsController::sheetRequested,
        [&](int, const QString &, const QString &, const QString &, const QString &, int, bool offer, int) {
            offered = offer;
        });
    comments->compose(-1);
    ASSERT_TRUE(qvtest::eventually([&] { return offered; }));
    // 0 is a choice against posting there and is sent as false, unlike -1, which leaves the key
    // out. The other -1 is the moment and is sent as null.
    comments->send(int(LessonCommentsController::Action::Post), {}, {}, u"Nice"_s, -1, 0);
    ASSERT_TRUE(qvtest::eventually([&] { return !variablesOf(u"Quorvel_tutorPostComment"_s).isEmpty(); }));
    const QJsonObject input = variablesOf(u"Quorvel_tutorPostComment"_s).at(0).value(u"input"_s).toObject();
    // Compared as a JSON value, because toBool() would give false for a missing key too.
    EXPECT_EQ(input.value(u"onYoutube"_s), QJsonValue(false));
    EXPECT_TRUE(input.value(u"atSeconds"_s).isNull());
}
