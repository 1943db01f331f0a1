// Hostile JSON through every record reader, the stored logs and the values
// derived from records. A reader may refuse (ModelReadException, or the
// stored sign-in's own failure); anything else the sanitizers see is a fault.
// Seeded from the answers under tests/data.
#include "api/analysis_models.h"
#include "api/assignment_models.h"
#include "api/attendance_models.h"
#include "api/certificate_models.h"
#include "api/challenge_models.h"
#include "api/chat_models.h"
#include "api/consent_models.h"
#include "api/coupon_models.h"
#include "api/course_models.h"
#include "api/gallery_models.h"
#include "api/game_models.h"
#include "api/inbox_models.h"
#include "api/live_models.h"
#include "api/model_reading.h"
#include "api/news_models.h"
#include "api/note_models.h"
#include "api/profile_models.h"
#include "api/push_target.h"
#include "api/shorts_models.h"
#include "api/sign_in_models.h"
#include "api/store_models.h"
#include "api/streak_models.h"
#include "api/student_video_models.h"
#include "api/test_models.h"
#include "api/timetable_models.h"
#include "session/sign_in.h"
#include "usage/screen_time_log.h"
#include "usage/study_log.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

using namespace qv;

namespace {

// A fixed moment, so that a run does not depend on the day it runs.
const QDateTime kNow(QDate(2025, 3, 1), QTime(10, 0));

// The derived values whose arithmetic depends on what was read.
template<typename T>
void derive(const T &)
{ }
// Each overload below beats the empty template when the argument has exactly its type, because a
// plain function wins over an equally good template. They must stand above tryRead: declared after
// it, an overload would not be found, and the empty template would be used without a warning.
// Results are dropped, since only the computing is on trial.
void derive(const StoreCourse &course)
{
    (void)course.percentOff();
}
void derive(const MyAttendance &attendance)
{
    (void)attendance.total();
}
void derive(const MyExam &exam)
{
    (void)exam.progress();
}
// The first call uses the day the record itself carries, the second an empty day and a negative
// number, so odd arguments are tried whatever was read.
void derive(const MyStreak &streak)
{
    (void)streak.shown(streak.today, 86'400);
    (void)streak.shown(QString(), -1);
}
void derive(const MyInbox &inbox)
{
    (void)inbox.unreadUpdates();
    (void)inbox.updates();
}
void derive(const MyTimetable &timetable)
{
    // The day compared with is the timetable's own and not kNow, so both sides of the comparison
    // come from the input.
    for (const PlanEntry &entry : timetable.entries)
        (void)entry.overdue(timetable.today);
    (void)timetable.byDay();
}
void derive(const StudentAccount &account)
{
    (void)account.nextDue();
}
void derive(const IeltsProgress &progress)
{
    (void)progress.daysLeft(kNow);
}
// awaitingId is optional; an absent one becomes an empty string, so the call is made either way.
void derive(const ChatSummary &chat)
{
    (void)chat.myTimeLeft(chat.awaitingId.value_or(QString()), kNow);
}
void derive(const MyAssignment &assignment)
{
    (void)assignment.dueSoon(kNow);
}
void derive(const MyTest &test)
{
    (void)test.closingSoon(kNow);
}
void derive(const Prize &prize)
{
    (void)prize.value();
    (void)prize.ranks();
}
void derive(const QuestionBlank &blank)
{
    (void)blank.label();
}

// One try for each type, so that a refusal by one reader does not keep the next from seeing the
// same object. Any other exception escapes and ends the run.
template<typename T>
void tryRead(const QJsonObject &object)
{
    try {
        derive(T::fromJson(object));
    } catch (const ModelReadException &) { }
}

// The comma fold runs tryRead for the types from left to right. Each needs a fromJson that can be
// called with the object alone.
template<typename... Records>
void readAs(const QJsonObject &object)
{
    (tryRead<Records>(object), ...);
}

void readEverything(const QJsonObject &object)
{
    // Every type gets the same object, whatever it was meant to be. A derive overload runs only if
    // its type is named here, so a new one needs both.
    readAs<CourseLink, TestStanding, TopicAccuracy, DifficultyAccuracy, QuestionInsight, AttemptAnalysis,
        TrendPoint, SubjectTrend, TestProgress, IeltsBandPoint, IeltsModule, IeltsProgress, AssignmentFile,
        CriterionBand, SubmissionVersion, MySubmission, IeltsTaskInfo, MyAssignment, MyAssignmentDetail,
        AssignmentUpload, AttendanceSummary, AttendanceEntry, MyAttendance, MyCertificate, Prize, GameSlot,
        ChallengeDrop, ChallengeWinner, MyChallenge, LeaderboardRow, Leaderboard, ChallengeOption,
        ChallengeQuestion, ChallengeSummary, ChallengePlay, ChallengeAnswer, MyReward, BrainBreakGame,
        GameSetBrief, BrainBreak, ChatAttachment, ChatReplyTo, ChatMessage, ChatMember, ChatSummary, ChatPage,
        MyChatSettings, ChatUpload, ChatPerson, BlockedStudent, MyConsent, Discount, CouponCourse, MyCoupon,
        ReferralReward, ReferredFriend, MyReferral, ReferralCodeCheck, ReferralJoin, MyCourse, Progress,
        MySubjectSummary, TimetableSlot, MyMaterial, CourseCorner, MyCourseContent, MySubTopic, MyTopic,
        MyUnit, MySubject, MyLesson, MyChapter, MyCourseMaterials, OpenedMaterial, GalleryAlbum, GalleryItem,
        GalleryAlbumItems, GameRound, GameResult, InboxItem, MyInbox, HomeBanner, MyLiveClass, LiveJoin,
        VideoDownloadOption, VideoDownloadOptions, OfflineVideo, LiveTestInvite, NewsAttachment, NewsPost,
        NewsPage, NewsComment, NewsCommentPage, ShareAnswer, Note, CommentReply, LessonComment,
        MyLessonRating, FeedbackDue, ParentContact, Student, MyProfile, MyDevice, MyDevices, MyYoutube,
        SocialLink, MyShort, ShortsPage, StoreCourse, Store, PurchaseQuote, CheckoutPolicy, CheckoutTerms,
        Purchase, Order, Instalment, LedgerEntry, StudentAccount, ReceiptLink, StreakDay, StreakMilestone,
        MyStreak, MyExam, MyStudentVideo, MyVideoRequest, MyLectureRequest, MyLectures, StudentVideoUpload,
        MyTest, AttemptSummary, MyTestSeries, MyCourseTests, QuestionOption, AttemptQuestion, SavedAnswer,
        AttemptSession, QuestionBlank, QuestionResult, AttemptResult, PlanEntry, MyTimetable, TodayPlan>(
        object);
    // StudentLogin stands outside the list because its reader is also given the current time.
    try {
        (void)StudentLogin::fromJson(object, kNow);
        (void)PushTarget::fromJson(object);
    } catch (const ModelReadException &) { }
    // A refused sign-in throws SignInFormatException, which tryRead does not name.
    try {
        (void)SignIn::fromJson(object);
    } catch (const SignInFormatException &) { }
    (void)StudyLog::fromJson(object, kNow).week(kNow);
    // Like the study log above, this is read outside any try: the logs are expected to take any
    // object without throwing.
    const ScreenTimeLog screenTime = ScreenTimeLog::fromJson(object);
    for (const QString &day : screenTime.pending())
        (void)screenTime.studyOn(day);
}

// The object itself and the objects a few levels inside it: answers wrap
// their records in "data", a root field and lists.
void visit(const QJsonValue &value, int depth)
{
    // Arrays count as levels too. In {"data":{"items":[{}]}} the root is 0, "data" 1, the list 2
    // and its element 3, which is still read; what lies inside that element is not. The limit also
    // bounds the work, as each object goes through all the readers.
    if (depth > 3)
        return;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        readEverything(object);
        // Iterating a QJsonObject gives its values, not its keys.
        for (const QJsonValue &inner : object)
            visit(inner, depth + 1);
    } else if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            visit(item, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // fromRawData does not copy the bytes, which suffices because parsing ends within this
    // statement.
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Input that is not valid JSON gives a null document, which is neither object nor array, so no
    // reader runs.
    if (document.isObject())
        visit(document.object(), 0);
    else if (document.isArray())
        visit(document.array(), 0);
    return 0;
}
