#pragma once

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
#include "api/graphql_client.h"
#include "api/inbox_models.h"
#include "api/live_models.h"
#include "api/news_models.h"
#include "api/note_models.h"
#include "api/profile_models.h"
#include "api/shorts_models.h"
#include "api/sign_in_models.h"
#include "api/store_models.h"
#include "api/streak_models.h"
#include "api/student_video_models.h"
#include "api/test_models.h"
#include "api/timetable_models.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace qv {

// How an older backend says that it lacks something a fuller document asks
// for: a request error (the server refused the document before running any
// of it, see GraphqlException::Stage) whose message carries the schema
// wording. A business refusal comes as a field error, so "Attempt does not
// exist" never passes for an older backend, whatever it names.
//
// Where one answer must tell apart which of several optional parts a backend
// lacks (which flag to switch off), `names` narrows the gap to errors that
// name one of them as a whole identifier; empty, any such error counts.
struct SchemaGap
{
    enum class Phrases {
        DoesNotExist, // "does not exist"
        NotInSchema, // "does not exist", "Unknown type" or "is not defined"
    };
    Phrases phrases = Phrases::DoesNotExist;
    QStringList names = {};
};

// The one facade through which the app reaches the backend: one operation
// per GraphQL root field, each sending a fixed document through its
// GraphqlClient and reading the answer into records.
//
// Documents that an older backend may not fully know are shrunk by
// adaptation flags: per facade (fresh on every new instance) and three
// process-wide switches. Each flag only ever moves one way; nothing resets or
// persists it.
//
// Always held by std::shared_ptr (see create()): an operation keeps its
// facade alive until it ends, so replacing the facade while requests are in
// flight is safe.
//
// Every operation may throw NetworkException, GraphqlException or
// SessionExpiredException as the transport raises them, and
// ModelReadException when the answer breaks a reading rule.
class StudyApi : public std::enable_shared_from_this<StudyApi>
{
    struct Passkey
    {
        explicit Passkey() = default;
    };

public:
    StudyApi(Passkey, GraphqlClient graphql);
    static std::shared_ptr<StudyApi> create(GraphqlClient graphql);

    const GraphqlClient &graphql() const { return m_graphql; }

    // Older-backend recognisers: request errors only, and never a
    // SessionExpiredException.
    // olderBackend: "does not exist".
    static bool olderBackend(const GraphqlException &error);
    // unknownToServer: "does not exist", "Unknown type" or "is not defined".
    static bool unknownToServer(const GraphqlException &error);
    static bool lacks(const GraphqlException &error, const SchemaGap &gap);

    // Adaptation flags, as this facade currently asks.
    bool analysisOn() const { return m_analysisOn; }
    bool bandOn() const { return m_bandOn; }
    bool bandScaleOn() const { return m_bandScaleOn; }
    bool listeningOn() const { return m_listeningOn; }
    bool gamesOn() const { return m_gamesOn; }
    bool nextStepOn() const { return m_nextStepOn; }
    bool chatExtrasOn() const { return m_chatExtrasOn; }
    bool chatAvailabilityOn() const { return m_chatAvailabilityOn; }
    bool consentsWithoutKind() const { return m_consentsWithoutKind; }
    // The three process-wide switches, shared by every facade of the run.
    static bool thumbnailsOn() { return s_thumbnailsOn; }
    static bool recordingsOn() { return s_recordingsOn; }
    static bool downloadAllowedOn() { return s_downloadAllowedOn; }

    // Sign-in and device sessions.

    // The coaching behind `code`, from its store. An unknown code fails as
    // the store query does.
    QCoro::Task<CoachingInfo> coaching(QString code);
    // Asks the backend to send a one-time code to `phone`.
    QCoro::Task<void> requestLoginCode(QString code, QString phone, std::optional<QString> name = {});
    // Exchanges the one-time code for a token. `device` is this
    // installation's StudentDeviceInput record; a backend that does not know
    // the device argument is asked once more without it.
    QCoro::Task<StudentLogin> verifyLoginCode(
        QString coaching, QString phone, QString code, std::optional<QJsonObject> device);
    // Renews the token; none when the backend cannot renew tokens.
    QCoro::Task<std::optional<StudentLogin>> refreshLogin(std::optional<QJsonObject> device);
    // Ends this session on the server; a backend without the mutation counts
    // as done.
    QCoro::Task<void> signOutHere();
    QCoro::Task<void> registerPushDevice(QString token, QString platform);
    QCoro::Task<void> unregisterPushDevice(QString token);
    // Sends the app-usage report unchanged as an AppReportInput.
    QCoro::Task<void> reportApp(QJsonObject input);

    // Store, purchase, fees and receipts.

    QCoro::Task<Store> store(QString code);
    QCoro::Task<PurchaseQuote> purchaseQuote(QString courseId, std::optional<QString> coupon);
    // None when the backend has no checkout terms.
    QCoro::Task<std::optional<CheckoutTerms>> checkoutTerms();
    // `acceptance` is the purchase acceptance record, sent as a
    // PurchaseAcceptanceInput with its keys in the order written; without it
    // the variable is not declared.
    QCoro::Task<Purchase> startPurchase(QString courseId, std::optional<QString> couponCode = {},
        std::optional<jsonText::Object> acceptance = {});
    QCoro::Task<Order> myOrder(QString orderId);
    QCoro::Task<StudentAccount> myAccount();
    QCoro::Task<QList<ReceiptLink>> myReceipts();

    // Coupons and referrals.

    // Empty on a backend without coupons.
    QCoro::Task<QList<MyCoupon>> myCoupons();
    // None on a backend without referrals.
    QCoro::Task<std::optional<MyReferral>> myReferral();
    QCoro::Task<ReferralJoin> useReferralCode(QString code);
    // Checks a friend's code before sign-in; none without referrals.
    QCoro::Task<std::optional<ReferralCodeCheck>> checkReferralCode(QString coaching, QString code);
    // Checks a friend's code for the signed-in student; none without referrals.
    QCoro::Task<std::optional<ReferralCodeCheck>> myReferralCodeCheck(QString code);

    // News, shorts and gallery.
    //
    // Pages: 20 posts, 10 shorts, 30 comments; `skip` is how many the caller
    // already holds. The three feed reads give none on a backend without
    // them; nothing else falls back.

    QCoro::Task<std::optional<NewsPage>> myNews(qint64 skip = 0);
    QCoro::Task<NewsPost> myNewsPost(QString postId);
    QCoro::Task<void> readNews(QString postId);
    // `liked` is the state asked for; an answer without one keeps it.
    QCoro::Task<LikeAnswer> likeNews(QString postId, bool liked);
    QCoro::Task<ShareAnswer> shareNews(QString postId);
    QCoro::Task<NewsComment> commentNews(QString postId, QString body);
    QCoro::Task<NewsCommentPage> myNewsComments(QString postId, qint64 skip);
    QCoro::Task<void> deleteMyNewsComment(QString commentId);
    QCoro::Task<OpenedMaterial> openNewsAttachment(QString postId, QString attachmentId);
    QCoro::Task<std::optional<ShortsPage>> myShorts(qint64 skip = 0);
    QCoro::Task<MyShort> myShort(QString shortId);
    QCoro::Task<OpenedMaterial> openShort(QString shortId);
    // `seconds` watched, as the page rounded them.
    QCoro::Task<void> watchShort(QString shortId, bool completed, double seconds);
    QCoro::Task<LikeAnswer> likeShort(QString shortId, bool liked);
    QCoro::Task<ShareAnswer> shareShort(QString shortId);
    QCoro::Task<NewsComment> commentShort(QString shortId, QString body);
    QCoro::Task<NewsCommentPage> myShortComments(QString shortId, qint64 skip);
    QCoro::Task<void> deleteMyShortComment(QString commentId);
    QCoro::Task<std::optional<QList<GalleryAlbum>>> myGallery();
    QCoro::Task<GalleryAlbumItems> myGalleryAlbum(QString albumId);
    QCoro::Task<OpenedMaterial> openGalleryVideo(QString itemId);

    // Inbox, banners, certificates and attendance.

    // The 50 newest inbox items and the unread count.
    QCoro::Task<MyInbox> myInbox();
    // Marks every inbox item read; the server's count of items marked.
    QCoro::Task<qint64> readInbox();
    QCoro::Task<void> openInboxItem(QString itemId);
    // The Today tab's banners in carousel order.
    QCoro::Task<QList<HomeBanner>> myBanners();
    // None on a backend without certificates.
    QCoro::Task<std::optional<QList<MyCertificate>>> myCertificates();
    QCoro::Task<MyAttendance> myAttendance();

    // Streak, exams, timetable and today plan.

    // None on a backend without streaks: the card then builds a local one.
    QCoro::Task<std::optional<MyStreak>> myStreak();
    // Changes the daily goal or the reminder; a value not given is sent as
    // null and left as it is.
    QCoro::Task<MyStreak> setMyStudyGoal(std::optional<int> minutes, std::optional<bool> reminderOn);
    // None on a backend without exams.
    QCoro::Task<std::optional<QList<MyExam>>> myExams();
    // Adds (`id` none) or changes a personal exam on the day key `date`;
    // answers with the student's exams after the change.
    QCoro::Task<QList<MyExam>> saveMyExam(QString date, std::optional<QString> id, QString name);
    QCoro::Task<QList<MyExam>> deleteMyExam(QString examId);
    // None on a backend without study plans.
    QCoro::Task<std::optional<MyTimetable>> myTimetable(QString courseId);
    // Empty on a backend without study plans.
    QCoro::Task<QList<TodayPlan>> myTodayPlan();

    // Profile, devices and connections.

    QCoro::Task<Student> me();
    QCoro::Task<MyProfile> myProfile();
    // Stores the four texts as given; a name change may come back as
    // `pendingName`, waiting for the coaching's approval.
    QCoro::Task<MyProfile> updateMyProfile(
        QString email, QString name, QString parentName, QString parentPhone);
    // Sends a one-time code to the guardian's phone.
    QCoro::Task<void> sendGuardianCode(QString phone);
    // None when the coaching has not turned device sign-in on.
    QCoro::Task<std::optional<MyDevices>> myDevices();
    // Whether the server signed that device out.
    QCoro::Task<bool> signOutMyDevice(QString deviceId);
    QCoro::Task<MyYoutube> myYoutube();
    // `code` is the server authorisation code Google sign-in issued for
    // MyYoutube::serverClientId.
    QCoro::Task<MyYoutube> connectYoutube(QString code);
    QCoro::Task<MyYoutube> disconnectYoutube();
    QCoro::Task<QList<SocialLink>> mySocialLinks();

    // Consents.

    // In the server's order. A backend without consent kinds is asked once
    // more without "kind"; every later consent document of this facade
    // leaves it out, and every consent then reads as "CUSTOM".
    QCoro::Task<QList<MyConsent>> myConsents();
    // Answers revision `revision` of a consent. `details` (see
    // MyConsent::answerDetails) go only with a policy answer; a backend that
    // does not know them gets the answer again without them, and no later
    // answer of this facade carries them.
    QCoro::Task<MyConsent> answerConsent(
        QString consentId, qint64 revision, bool accept, std::optional<QJsonObject> details = {});
    QCoro::Task<MyConsent> withdrawConsent(QString consentId);

    // Chat.
    //
    // The eight operations that read chats or messages drop the sender and
    // member photos and the chat creator fields for good once a backend
    // refuses their document as naming something it lacks (one more
    // request); myChatSettings likewise drops the availability fields. Every
    // other chat operation has no fall-back.

    QCoro::Task<QList<ChatSummary>> myChats();
    // The newest 50 messages, or the 50 before `before`.
    QCoro::Task<ChatPage> myChatMessages(QString chatId, std::optional<QDateTime> before = {});
    QCoro::Task<QList<ChatMember>> myChatMembers(QString chatId);
    // The chat's messages that carry files.
    QCoro::Task<QList<ChatMessage>> myChatFiles(QString chatId);
    QCoro::Task<MyChatSettings> myChatSettings();
    // `body`, `fileId` and `replyToId` go as null when absent.
    QCoro::Task<ChatMessage> sendMyChatMessage(QString chatId, std::optional<QString> body,
        std::optional<QString> fileId = {}, std::optional<QString> replyToId = {});
    QCoro::Task<void> deleteMyChatMessage(QString messageId);
    QCoro::Task<void> pinMyChatMessage(QString messageId, bool pinned);
    QCoro::Task<void> readMyChat(QString chatId);
    // Mutes until `until`; none ends a mute.
    QCoro::Task<void> muteMyChat(QString chatId, std::optional<QDateTime> until);
    QCoro::Task<ChatSummary> closeMyChat(QString chatId);
    QCoro::Task<void> leaveChatGroup(QString chatId);
    QCoro::Task<void> reportChat(QString chatId, QString reason, std::optional<QString> messageId = {});
    // `blocked` false unblocks.
    QCoro::Task<void> blockChatStudent(QString studentId, bool blocked);
    QCoro::Task<ChatSummary> requestChat(QString studentId, QString reason);
    QCoro::Task<ChatSummary> answerChatRequest(QString chatId, bool accept);
    QCoro::Task<void> acceptChatRules();
    // The student's doubts chat, opened when needed.
    QCoro::Task<ChatSummary> openMyDoubts();
    QCoro::Task<QList<ChatPerson>> findChatStudents(QString search);
    // Empty when the server answers null.
    QCoro::Task<QList<BlockedStudent>> myBlockedStudents();

    // Assignments.

    // Empty on a backend without assignments.
    QCoro::Task<QList<MyAssignment>> myAssignments();
    // A backend without the IELTS fields is asked once more without them on
    // every call; nothing is remembered.
    QCoro::Task<MyAssignmentDetail> myAssignment(QString assignmentId);
    // Hands in `fileIds` (uploaded beforehand, in the order added) and
    // `text` (null when absent); the assignment after the hand-in.
    QCoro::Task<MyAssignmentDetail> submitMyAssignment(
        QString assignmentId, QStringList fileIds, std::optional<QString> text);

    // Student videos, video requests and lectures.

    // None (not an empty list) on a backend without video requests.
    QCoro::Task<std::optional<QList<MyVideoRequest>>> myVideoRequests();
    QCoro::Task<MyVideoRequest> myVideoRequest(QString requestId);
    // None on a backend without student lectures.
    QCoro::Task<std::optional<MyLectures>> myLectures();
    // `pitch` and `topic` go as null when absent.
    QCoro::Task<MyLectureRequest> requestLecture(
        QString courseId, std::optional<QString> pitch, std::optional<QString> topic);
    QCoro::Task<void> cancelLectureRequest(QString requestId);
    // Upload addresses for the given part numbers (from 1).
    QCoro::Task<StudentVideoUpload> studentVideoUploadParts(QString videoId, QList<qint64> numbers);
    // Completes the upload with the ETag of each part, sent in part order.
    QCoro::Task<MyStudentVideo> completeStudentVideoUpload(QString videoId, QMap<qint64, QString> eTags);
    QCoro::Task<void> abortStudentVideoUpload(QString videoId);
    // Where and how to play one's own video; the answer carries no "body".
    QCoro::Task<OpenedMaterial> watchMyVideo(QString videoId);
    QCoro::Task<void> withdrawMyVideo(QString videoId);
    QCoro::Task<MyStudentVideo> withdrawVideoConsent(QString videoId);

    // Challenges, brain-break games and rewards.
    //
    // The challenge documents leave out the game fields for good once a
    // backend refuses them as naming something it lacks, and myChallenges
    // likewise the next-step fields once the refusal names one of them.

    // Empty on a backend without challenges.
    QCoro::Task<QList<MyChallenge>> myChallenges();
    QCoro::Task<Leaderboard> myChallengeLeaderboard(QString challengeId);
    QCoro::Task<ChallengePlay> startChallenge(QString dropId);
    // `optionId` none when the time ran out before an answer.
    QCoro::Task<ChallengeAnswer> answerChallenge(
        QString playId, QString questionId, std::optional<QString> optionId);
    QCoro::Task<ChallengePlay> abandonChallenge(QString playId);
    // Sends the game's events in the order played.
    QCoro::Task<std::pair<GameResult, ChallengePlay>> finishChallengeGame(
        QString playId, QList<GameEvent> events);
    // None on a backend without brain-break games.
    QCoro::Task<std::optional<BrainBreak>> myBrainBreak();
    QCoro::Task<GameRound> startBrainBreak(GameKind game, GameLevel level, std::optional<QString> setId);
    QCoro::Task<GameResult> finishBrainBreak(QString playId, QList<GameEvent> events);
    // Empty on a backend without rewards.
    QCoro::Task<QList<MyReward>> myRewards();

    // Courses, lessons and materials.
    //
    // Course documents leave out the course picture, and every material
    // selection the recording links and the download permission, for the
    // rest of the run once a backend names one of them as missing.

    QCoro::Task<QList<MyCourse>> myCourses();
    QCoro::Task<MyCourseContent> myCourse(QString courseId);
    QCoro::Task<MySubject> mySubject(QString subjectId);
    QCoro::Task<MyLesson> lesson(QString materialId);
    QCoro::Task<MyCourseMaterials> myCourseMaterials(QString courseId);
    // Where and how to show a material; asks for its "body" first and, on a
    // backend without it, once more without.
    QCoro::Task<OpenedMaterial> openMaterial(QString materialId);
    // Whole seconds watched, the video's length and the playing position.
    QCoro::Task<void> saveWatchProgress(QString materialId, qint64 watched, qint64 duration, qint64 position);

    // Tests and attempts.
    //
    // Attempt documents leave out question times, IELTS bands and the
    // listening fields for the life of this facade once the backend names
    // them as missing.

    QCoro::Task<QList<MyTest>> myTests();
    QCoro::Task<QList<AttemptSummary>> myAttempts();
    QCoro::Task<MyCourseTests> myCourseTests(QString courseId);
    QCoro::Task<AttemptSession> startAttempt(QString testId);
    // With times while the backend takes them; nothing is sent when there
    // are neither answers nor usable times.
    QCoro::Task<void> saveAnswers(QString attemptId, QList<AnswerInput> answers, QuestionTimes times);
    QCoro::Task<AttemptSummary> submitAttempt(QString attemptId);
    // When the one-time listening began, by the server. Throws
    // ModelReadException when the answer is no date-time.
    QCoro::Task<QDateTime> startListening(QString attemptId);
    QCoro::Task<AttemptResult> myResult(QString attemptId);
    // None on a backend without analysis.
    QCoro::Task<std::optional<AttemptAnalysis>> myAttemptAnalysis(QString attemptId);
    // None on a backend without test progress.
    QCoro::Task<std::optional<TestProgress>> myTestProgress();
    // None on a backend without IELTS progress.
    QCoro::Task<std::optional<IeltsProgress>> myIeltsProgress();
    // `examDate` is an ISO date text; none is sent as null.
    QCoro::Task<IeltsProgress> setMyIeltsTarget(std::optional<double> band, std::optional<QString> examDate);
    // Empty on a backend without live tests.
    QCoro::Task<QList<LiveTestInvite>> myLiveTestNow();

    // Live classes and lesson downloads.

    QCoro::Task<QList<MyLiveClass>> myLiveClasses();
    QCoro::Task<LiveJoin> joinLive(QString materialId, std::optional<QString> deviceId = {});
    // Whether the server still accepts the viewing session.
    QCoro::Task<bool> liveHeartbeat(QString materialId, QString sessionId);
    QCoro::Task<VideoDownloadOptions> videoDownloadOptions(QString materialId);
    QCoro::Task<OfflineVideo> downloadVideo(QString materialId, QString rendition);

    // Notes, comments, reactions and ratings.

    QCoro::Task<QList<Note>> myNotes(QString courseId);
    // `atSeconds` none makes a note of the whole topic; the input always
    // carries the moment and the body, none as null.
    QCoro::Task<Note> addNote(
        QString materialId, std::optional<qint64> atSeconds, QString title, std::optional<QString> body);
    QCoro::Task<Note> updateNote(
        QString noteId, std::optional<qint64> atSeconds, QString title, std::optional<QString> body);
    QCoro::Task<void> deleteNote(QString noteId);
    // "LIKE", "DISLIKE", or none to clear the reaction.
    QCoro::Task<void> react(QString materialId, std::optional<QString> reaction);
    QCoro::Task<QList<LessonComment>> lessonComments(QString materialId);
    QCoro::Task<QList<LessonComment>> myComments(bool unreadOnly = false);
    // `onYoutube` only when the sheet offers posting on the video service.
    QCoro::Task<LessonComment> postComment(QString materialId, std::optional<qint64> atSeconds, QString body,
        std::optional<bool> onYoutube = {});
    QCoro::Task<LessonComment> replyToMyComment(QString commentId, QString body);
    // `replyId` none edits the thread's own text.
    QCoro::Task<LessonComment> editComment(
        QString commentId, QString body, std::optional<QString> replyId = {});
    // `replyId` none deletes the whole thread.
    QCoro::Task<void> deleteComment(QString commentId, std::optional<QString> replyId = {});
    // Marks the comments of one material, or of all when none, read; how
    // many were marked.
    QCoro::Task<qint64> readComments(std::optional<QString> materialId = {});
    // `kind` is the backend name of the reported place (CommentReportKind).
    QCoro::Task<void> reportComment(
        QString kind, QString commentId, QString reason, std::optional<QString> replyId = {});
    // None on a backend without lesson ratings.
    QCoro::Task<std::optional<MyLessonRating>> myLessonRating(QString materialId);
    // A blank comment goes as null.
    QCoro::Task<MyLessonRating> rateLesson(
        QString materialId, qint64 stars, QStringList tags, QString comment);
    QCoro::Task<MyLessonRating> declineLessonRating(QString materialId);
    // Empty on a backend without teacher feedback.
    QCoro::Task<QList<FeedbackDue>> myFeedbackDue();
    // `scores` maps "OVERALL", "CLEAR", "DOUBTS" and "PUNCTUAL" to the
    // scores given; missing ones and a blank comment go as null.
    QCoro::Task<void> submitTeacherFeedback(FeedbackDue due, QString comment, QMap<QString, qint64> scores);
    QCoro::Task<void> skipTeacherFeedback(FeedbackDue due);

private:
    struct Request
    {
        QString document;
        QJsonObject variables;
    };
    // One try at the backend; called anew for a retry so that a rebuilt
    // document sees the flags as they are after a change.
    //
    // Keep co_await expressions plain: g++ 12 cannot compile a braced list
    // inside one ("array used as initializer") and destroys some
    // temporaries of one twice when the awaited task throws (a built
    // document, for one). Build variables, documents, gaps and requests in
    // named locals first, then co_await.
    using Attempt = std::function<QCoro::Task<QJsonObject>()>;

    // The shared fall-back styles. Each sends the first try, and only when
    // the failure is a GraphqlException that `lacks` `gap` does it fall back;
    // every other failure, and any failure of the second try, reaches the
    // caller. A SessionExpiredException never counts.
    //
    // Remembered retry: while `flag` is not yet `smaller`, set it so and try
    // once more; the attempt rebuilds its document from the flag.
    QCoro::Task<QJsonObject> rememberedRetry(
        bool &flag, SchemaGap gap, Attempt attempt, bool smaller = false);
    // Plain retry: the smaller try once more; nothing is remembered.
    QCoro::Task<QJsonObject> plainRetry(SchemaGap gap, Attempt fuller, Attempt smaller);
    // Empty result (and "ignored"): none instead of the failure.
    QCoro::Task<std::optional<QJsonObject>> orNone(SchemaGap gap, Attempt attempt);

    // An attempt that sends the request `build` gives at the time of sending.
    Attempt sending(std::function<Request()> build);
    Attempt sending(Request request);

    // Chat documents, built from the chat-extras flag at the time of sending.
    QCoro::Task<QJsonObject> chatQuery(std::function<QString(bool extras)> build, QJsonObject variables = {});
    // Challenge documents: the game-field retry, which leaves errors naming
    // the next-step fields to myChallenges.
    QCoro::Task<QJsonObject> withGames(std::function<Request()> build);
    QCoro::Task<QList<MyChallenge>> myChallengesOnce();

    // Documents with the material selection: a backend naming the download
    // permission as missing loses it and is asked afresh (so that a
    // following complaint about the recording links is handled too); one
    // naming a recording link loses those and is asked once more.
    QCoro::Task<QJsonObject> withRecordings(Attempt attempt);
    // Attempt documents: the question-time retry.
    QCoro::Task<QJsonObject> analysisQuery(Attempt attempt);
    QString materialSelection() const;

    GraphqlClient m_graphql;

    bool m_analysisOn = true;
    bool m_bandOn = true;
    bool m_bandScaleOn = true;
    bool m_listeningOn = true;
    bool m_gamesOn = true;
    bool m_nextStepOn = true;
    bool m_chatExtrasOn = true;
    bool m_chatAvailabilityOn = true;
    bool m_consentsWithoutKind = false;

    static bool s_thumbnailsOn;
    static bool s_recordingsOn;
    static bool s_downloadAllowedOn;
};

// Gives the facade to use at the moment of asking: the active sign-in's one,
// which is replaced when the active sign-in changes.
using StudyApiSource = std::function<std::shared_ptr<StudyApi>()>;

} // namespace qv
