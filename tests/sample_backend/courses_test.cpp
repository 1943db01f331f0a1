/*
 * Exercises the course side of the sample backend through the app's own facade and compares the
 * answers with the sample's records. Each test signs in through the fixture and hands the facade's
 * tasks to run, or to refusal where the backend has to say no. The first test walks through all of
 * it in one session, so its later counts depend on what it wrote before. The live class test moves
 * the fixture's clock and does not wait. The remaining tests check which videos can be kept
 * offline and that one student cannot reach another's courses and notes.
 */
#include "study_api_fixture.h"

#include "api/live_models.h"

#include <algorithm>

using namespace sampletest;

namespace {

using CoursesTest = StudyApiFixture;

const QString kPhysics = QStringLiteral("course-jee-physics");

// Copies the first match out of the list, so it can be called on a temporary such as
// run(...).subTopics. Without a match it gives nullopt.
template<typename T, typename P>
std::optional<T> findIn(const QList<T> &list, P predicate)
{
    const auto found = std::find_if(list.cbegin(), list.cend(), predicate);
    return found == list.cend() ? std::nullopt : std::optional<T>(*found);
}

TEST_F(CoursesTest, AnswersEveryCourseOperationWithReadableRecords)
{
    const auto api = signedIn();

    const QList<MyCourse> courses = run(api->myCourses());
    ASSERT_GE(courses.size(), 3);
    EXPECT_EQ(courses.first().id, kPhysics);

    // The course tree, with progress in each state.
    const MyCourseContent physics = run(api->myCourse(kPhysics));
    ASSERT_TRUE(physics.corner.has_value());
    EXPECT_FALSE(physics.corner->timetable.isEmpty());
    EXPECT_TRUE(physics.corner->attendance.has_value());
    EXPECT_GT(physics.corner->notes, 0);
    // Mechanics, Electricity and a revision set.
    ASSERT_EQ(physics.subjects.size(), 3);
    // The three states are a subject under way, with done between 0 and total, one not begun, with
    // done at 0, and the finished first subject of the maths course, at 100 percent.
    const Progress mechanics = physics.subjects[0].progress;
    EXPECT_GT(mechanics.done, 0);
    EXPECT_LT(mechanics.done, mechanics.total);
    EXPECT_EQ(physics.subjects[1].progress.done, 0);
    const MyCourseContent maths = run(api->myCourse(QStringLiteral("course-maths-basics")));
    EXPECT_EQ(maths.subjects[0].progress.percent, 100);

    const MySubject subject = run(api->mySubject(physics.subjects[0].id));
    // Gathers the kinds over all units and topics of the first subject, because the check asks
    // only that each kind occurs somewhere in it, not where.
    QStringList kinds;
    for (const MyUnit &unit : subject.units) {
        for (const MyTopic &topic : unit.topics) {
            for (const MySubTopic &entry : topic.subTopics)
                kinds.append(entry.material.kind);
        }
    }
    for (const char *kind : {"VIDEO", "YOUTUBE", "PDF", "NOTE", "LINK", "LIVE"})
        EXPECT_TRUE(kinds.contains(QLatin1String(kind))) << kind;

    const MyLesson lesson = run(api->lesson(QStringLiteral("mat-phy-kin-graphs")));
    EXPECT_EQ(lesson.topicTitle, QStringLiteral("Motion in a straight line"));
    EXPECT_EQ(lesson.upNext(), QStringLiteral("mat-phy-kin-dpp"));
    EXPECT_EQ(lesson.reaction, QStringLiteral("LIKE"));
    EXPECT_GT(lesson.resumeSeconds, 0);
    EXPECT_EQ(lesson.notes.size(), 2);
    const MyLesson recording = run(api->lesson(QStringLiteral("mat-phy-proj-recording")));
    EXPECT_EQ(recording.upNext(), QStringLiteral("mat-phy-proj-vectors"));

    const MyCourseMaterials materials = run(api->myCourseMaterials(kPhysics));
    EXPECT_EQ(materials.chapters.size(), 4);

    // Opening each kind: where the app finds it.
    const OpenedMaterial video = run(api->openMaterial(QStringLiteral("mat-phy-kin-intro")));
    // An absent videoUrl becomes an empty string here, so the check fails cleanly and does not
    // read an empty optional.
    EXPECT_TRUE(video.videoUrl.value_or(QString()).startsWith(QLatin1String("/media/")));
    EXPECT_FALSE(video.watermark.isEmpty());
    // Which field is filled depends on the material: the notes come as body, the dpp as pageUrl,
    // the sim as url and the yt entry as youtubeVideoId.
    EXPECT_TRUE(run(api->openMaterial(QStringLiteral("mat-phy-kin-notes"))).body.has_value());
    EXPECT_TRUE(run(api->openMaterial(QStringLiteral("mat-phy-kin-dpp"))).pageUrl.has_value());
    EXPECT_TRUE(run(api->openMaterial(QStringLiteral("mat-phy-proj-sim"))).url.has_value());
    EXPECT_TRUE(run(api->openMaterial(QStringLiteral("mat-phy-proj-yt"))).youtubeVideoId.has_value());

    // Watching a video to its end finishes it.
    run(api->saveWatchProgress(QStringLiteral("mat-phy-newton-intro"), 1500, 1500, 1490));
    const MySubTopic watched = *findIn(run(api->lesson(QStringLiteral("mat-phy-newton-intro"))).subTopics,
        [](const MySubTopic &entry) { return entry.material.id == QLatin1String("mat-phy-newton-intro"); });
    // Looks at a lesson read after the save, so it shows what the backend stored and not what the
    // call was given.
    EXPECT_TRUE(watched.done);
    EXPECT_EQ(watched.material.watchedPercent, 100);

    // Notes, reactions, comments and ratings.
    const Note note = run(api->addNote(QStringLiteral("mat-phy-newton-intro"), 300, QStringLiteral("Inertia"),
        QStringLiteral("Mass measures it")));
    EXPECT_EQ(note.materialTitle, QStringLiteral("Inertia, force and the first law"));
    EXPECT_EQ(run(api->updateNote(note.id, 310, QStringLiteral("Inertia!"), std::nullopt)).atSeconds, 310);
    // Three notes of the sample and the one just added; deleting it brings the count back to
    // three.
    EXPECT_EQ(run(api->myNotes(kPhysics)).size(), 4);
    run(api->deleteNote(note.id));
    EXPECT_EQ(run(api->myNotes(kPhysics)).size(), 3);
    // Passing nullopt takes the reaction back. The check for LIKE above reads the same lesson, so
    // it has to stay before this line.
    run(api->react(QStringLiteral("mat-phy-kin-graphs"), std::nullopt));
    EXPECT_EQ(run(api->lesson(QStringLiteral("mat-phy-kin-graphs"))).reaction, std::nullopt);

    const QList<LessonComment> threads = run(api->lessonComments(QStringLiteral("mat-phy-kin-graphs")));
    EXPECT_TRUE(std::any_of(threads.cbegin(), threads.cend(), [](const auto &t) { return !t.mine; }));
    // With true the list holds only what is unread: one thread now, and none after readComments,
    // whose answer is the number it marked as read.
    const QList<LessonComment> unread = run(api->myComments(true));
    ASSERT_EQ(unread.size(), 1);
    EXPECT_TRUE(unread.first().hasTutorReply());
    EXPECT_EQ(run(api->readComments()), 1);
    EXPECT_TRUE(run(api->myComments(true)).isEmpty());
    const LessonComment posted = run(api->postComment(
        QStringLiteral("mat-phy-newton-intro"), 120, QStringLiteral("Why is inertia not a force?")));
    EXPECT_TRUE(posted.mine);
    const LessonComment replied
        = run(api->replyToMyComment(posted.id, QStringLiteral("Found it in the notes.")));
    ASSERT_EQ(replied.replies.size(), 1);
    EXPECT_TRUE(run(api->editComment(posted.id, QStringLiteral("Edited"), replied.replies[0].id))
                    .replies[0]
                    .editedAt);
    // With a second id the call removes that reply, without one the whole thread, so the reply has
    // to go first while its thread still exists.
    run(api->deleteComment(posted.id, replied.replies[0].id));
    run(api->deleteComment(posted.id));
    const LessonComment others = *findIn(threads, [](const LessonComment &t) { return !t.mine; });
    EXPECT_FALSE(refusal(api->editComment(others.id, QStringLiteral("Mine now"))).isEmpty());

    const std::optional<MyLessonRating> prompt
        = run(api->myLessonRating(QStringLiteral("mat-phy-kin-graphs")));
    ASSERT_TRUE(prompt.has_value());
    EXPECT_TRUE(prompt->enabled && prompt->eligible && !prompt->stars);
    const MyLessonRating rated = run(api->rateLesson(
        QStringLiteral("mat-phy-kin-graphs"), 4, {prompt->tagOptions.first()}, QStringLiteral("  ")));
    EXPECT_EQ(rated.stars, 4);
    // The prompt showed no stars, so this is the student's first rating of the lesson and adds one
    // to the count.
    EXPECT_EQ(rated.count, prompt->count + 1);
    EXPECT_TRUE(run(api->declineLessonRating(QStringLiteral("mat-phy-proj-yt"))).declined);
    EXPECT_FALSE(refusal(api->rateLesson(QStringLiteral("mat-phy-gauss-video"), 5, {}, {})).isEmpty());

    // The study plan runs over two months around today, with a holiday.
    const std::optional<MyTimetable> plan = run(api->myTimetable(kPhysics));
    ASSERT_TRUE(plan.has_value());
    const QList<QPair<QString, QList<PlanEntry>>> days = plan->byDay();
    // Different months show that the plan crosses the end of a month. The check relies on byDay()
    // giving the days in order.
    EXPECT_NE(planDay(days.first().first).month(), planDay(days.last().first).month());
    EXPECT_TRUE(std::any_of(plan->entries.cbegin(), plan->entries.cend(),
        [](const PlanEntry &entry) { return entry.kind == PlanKind::Holiday; }));
    // Overdue is judged against the day the backend sent with the plan, not against the date of
    // the machine running the test.
    EXPECT_TRUE(std::any_of(plan->entries.cbegin(), plan->entries.cend(),
        [&](const PlanEntry &entry) { return entry.overdue(plan->today); }));
    // The day is a local one. Without toLocalTime() a run close to midnight could compare with the
    // neighbouring date.
    EXPECT_EQ(plan->today, now.toLocalTime().date().toString(Qt::ISODate));
    const QList<TodayPlan> today = run(api->myTodayPlan());
    EXPECT_EQ(today.size(), 3);
    // A course with nothing planned still answers with a timetable, only one without entries, so
    // nullopt is not the sign for an empty plan.
    EXPECT_TRUE(run(api->myTimetable(QStringLiteral("course-neet-biology")))->entries.isEmpty());

    expectFullDocuments(*api);
}

TEST_F(CoursesTest, LiveClassesFollowTheRunsClock)
{
    const auto api = signedIn();
    const QList<MyLiveClass> classes = run(api->myLiveClasses());
    ASSERT_GE(classes.size(), 3);
    // The class on the air comes first in the list and an ended one last, which the use of last()
    // below depends on.
    EXPECT_TRUE(classes.first().onAir());
    const MyLiveClass next
        = *findIn(classes, [](const MyLiveClass &c) { return c.title.contains(u"Friction"); });
    EXPECT_EQ(next.stage, QStringLiteral("IDLE"));
    EXPECT_EQ(next.courseTitles.size(), 2);
    const MyLiveClass past = classes.last();
    EXPECT_EQ(past.stage, QStringLiteral("ENDED"));

    const LiveJoin waiting = run(api->joinLive(next.materialId, QStringLiteral("device-3210")));
    EXPECT_TRUE(waiting.waiting());
    // Joining early already gives a session id. It is kept for the heartbeats below, hence ASSERT.
    ASSERT_TRUE(waiting.sessionId.has_value());
    // An ended class says so, without a stream to play or a viewing to keep.
    const LiveJoin ended = run(api->joinLive(past.materialId));
    EXPECT_EQ(ended.stage, QStringLiteral("ENDED"));
    EXPECT_FALSE(ended.playbackUrl.has_value());
    EXPECT_FALSE(ended.sessionId.has_value());

    // Six minutes on, the class that was idle is on the air, and joining it now gives an address
    // to play. The session opened while waiting stays valid across the start.
    now = now.addSecs(6 * 60);
    EXPECT_TRUE(run(api->joinLive(next.materialId)).playbackUrl.has_value());
    EXPECT_TRUE(run(api->liveHeartbeat(next.materialId, *waiting.sessionId)));
    EXPECT_FALSE(run(api->liveHeartbeat(next.materialId, QStringLiteral("someone-elses"))));
    EXPECT_EQ(run(api->myLiveClasses()).first().onAir(), true);
    now = now.addSecs(2 * 3600);
    // Two hours later the heartbeat that was accepted before is turned down, for the same class
    // and the same session id.
    EXPECT_FALSE(run(api->liveHeartbeat(next.materialId, *waiting.sessionId)));
}

TEST_F(CoursesTest, OffersItsKeepableVideosInTwoRenditionsAndOtherVideosInNone)
{
    const auto api = signedIn();
    // The lesson says which of its entries may be kept.
    const MyLesson lesson = run(api->lesson(QStringLiteral("mat-phy-kin-intro")));
    const auto intro = findIn(lesson.subTopics,
        [](const MySubTopic &entry) { return entry.material.id == QLatin1String("mat-phy-kin-intro"); });
    ASSERT_TRUE(intro);
    EXPECT_TRUE(intro->material.downloadAllowed);

    for (const QString &kept : {QStringLiteral("mat-phy-kin-intro"), QStringLiteral("mat-phy-kin-graphs")}) {
        const VideoDownloadOptions offered = run(api->videoDownloadOptions(kept));
        ASSERT_EQ(offered.options.size(), 2) << kept.toStdString();
        EXPECT_EQ(offered.options[0].rendition, QStringLiteral("720p"));
        EXPECT_EQ(offered.options[1].rendition, QStringLiteral("360p"));
        EXPECT_GT(offered.options[0].bytes, 0);
        EXPECT_GT(offered.options[1].bytes, 0);
        // Each rendition offered can be downloaded.
        const OfflineVideo copy = run(api->downloadVideo(kept, offered.options[1].rendition));
        // The download is tried with options[1], the 360p one, and the size of the copy has to be
        // the size the offer named.
        EXPECT_EQ(copy.bytes, offered.options[1].bytes);
        EXPECT_GT(copy.segmentCount, 0);
    }
    // Two different answers: a video that may not be kept gives an empty list of options, while a
    // material that is no video is refused with a reason.
    EXPECT_TRUE(run(api->videoDownloadOptions(QStringLiteral("mat-phy-newton-intro"))).options.isEmpty());
    EXPECT_EQ(refusal(api->videoDownloadOptions(QStringLiteral("mat-phy-kin-notes"))),
        QStringLiteral("Only videos can be downloaded."));
}

TEST_F(CoursesTest, AStudentSeesOnlyTheirOwnCoursesAndNotes)
{
    const auto asha = signedIn();
    // Written into the same course whose notes rohan lists below. If notes leaked between
    // students, his count would be higher than 1.
    run(asha->addNote(QStringLiteral("mat-phy-kin-intro"), 10, QStringLiteral("Asha's"), std::nullopt));
    const auto rohan = signedIn(QStringLiteral("+919812345678"));
    EXPECT_EQ(run(rohan->myCourses()).size(), 2);
    EXPECT_EQ(run(rohan->myNotes(kPhysics)).size(), 1);
    EXPECT_FALSE(refusal(rohan->myCourse(QStringLiteral("course-neet-biology"))).isEmpty());
    // Knowing the id of a material is not enough: opening it is refused on its own, not just the
    // course around it.
    EXPECT_FALSE(refusal(rohan->openMaterial(QStringLiteral("mat-bio-cell-tour"))).isEmpty());
}

} // namespace
