#pragma once

#include "api/study_api.h"
#include "data/query.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

namespace qv {

// One attempt with its score as a percentage (0 to 100).
struct ScoredAttempt
{
    AttemptSummary attempt;
    double percent = 0;
};

// A course with its materials.
struct CourseWithMaterials
{
    MyCourse course;
    MyCourseMaterials materials;
};

// Submitted attempts with a visible score, oldest first (by the time handed
// in, else the time started), each with score / maximum as a percentage
// clamped to 0..100 (0 when the maximum is 0).
QList<ScoredAttempt> scoresOf(const QList<AttemptSummary> &attempts);
// Receipts by ledger entry id; a later receipt of the same entry wins.
QMap<QString, ReceiptLink> receiptMap(const QList<ReceiptLink> &receipts);

// The data providers: each wraps one StudyApi read of the active sign-in.
// Kept ones (and keyed ones) are asked on first use and held for the run;
// auto-released ones live as long as a screen holds the shared pointer. When
// the active sign-in changes (`studyApiChanged`), every value in use is asked
// again.
class DataProviders : public QObject
{
    Q_OBJECT

public:
    // `api` gives the facade of the active sign-in at the time of asking.
    explicit DataProviders(StudyApiSource api, QObject *parent = nullptr);
    ~DataProviders() override;

    QueryOf<QList<MyCourse>> &myCourses();
    QueryOf<MyCourseContent> &courseContent(const QString &courseId);
    QueryOf<MyCourseMaterials> &courseMaterials(const QString &courseId);
    QueryOf<MySubject> &subject(const QString &subjectId);
    QueryOf<MyLesson> &lesson(const QString &materialId);
    QueryOf<QList<Note>> &courseNotes(const QString &courseId);
    std::shared_ptr<QueryOf<QList<LessonComment>>> lessonComments(const QString &materialId);
    std::shared_ptr<QueryOf<QList<LessonComment>>> myComments();
    std::shared_ptr<QueryOf<std::optional<MyLessonRating>>> myLessonRating(const QString &materialId);
    QueryOf<QList<FeedbackDue>> &myFeedbackDue();
    QueryOf<QList<MyTest>> &myTests();
    QueryOf<QList<AttemptSummary>> &myAttempts();
    QueryOf<MyCourseTests> &courseTests(const QString &courseId);
    QueryOf<AttemptResult> &myResult(const QString &attemptId);
    QueryOf<std::optional<AttemptAnalysis>> &myAttemptAnalysis(const QString &attemptId);
    QueryOf<std::optional<TestProgress>> &myTestProgress();
    QueryOf<std::optional<IeltsProgress>> &myIeltsProgress();
    QueryOf<QList<MyLiveClass>> &myLiveClasses();
    // The live tests the student may join now.
    QueryOf<QList<LiveTestInvite>> &myLiveTestNow();
    QueryOf<QList<MyChallenge>> &myChallenges();
    QueryOf<Leaderboard> &challengeLeaderboard(const QString &challengeId);
    QueryOf<QList<MyReward>> &myRewards();
    // Today's brain-break games; none when the backend has none. Kept for
    // the run: the hub and the Learn tile read it, a finished round asks it
    // again.
    QueryOf<std::optional<BrainBreak>> &brainBreak();
    QueryOf<MyInbox> &myInbox();
    QueryOf<std::optional<QList<MyCertificate>>> &myCertificates();
    QueryOf<MyAttendance> &myAttendance();
    QueryOf<Student> &me();
    QueryOf<MyProfile> &myProfile();
    QueryOf<MyYoutube> &myYoutube();
    QueryOf<QList<MyConsent>> &myConsents();
    QueryOf<StudentAccount> &myAccount();
    QueryOf<MyChatSettings> &myChatSettings();
    QueryOf<QList<ChatSummary>> &myChats();
    std::shared_ptr<QueryOf<QList<BlockedStudent>>> blockedStudents();
    // A course's study plan (none when the backend has no plans), today's
    // plan entries of every course, and the student's assignments.
    QueryOf<std::optional<MyTimetable>> &courseTimetable(const QString &courseId);
    QueryOf<QList<TodayPlan>> &myTodayPlan();
    QueryOf<QList<MyAssignment>> &myAssignments();
    // The student's lecture requests and the coaching's video requests (each
    // none on a backend without them), and one video request while a screen
    // holds it.
    QueryOf<std::optional<MyLectures>> &myLectures();
    QueryOf<std::optional<QList<MyVideoRequest>>> &myVideoRequests();
    std::shared_ptr<QueryOf<MyVideoRequest>> myVideoRequest(const QString &requestId);
    // One assignment with its hand-in, while a screen holds it: opening the
    // assignment again asks afresh.
    std::shared_ptr<QueryOf<MyAssignmentDetail>> myAssignment(const QString &assignmentId);
    // One news post, while a screen holds it.
    std::shared_ptr<QueryOf<NewsPost>> newsPost(const QString &postId);

    // Derived values.
    // The number of unread comments on the student's own comments.
    QueryOf<int> &unreadComments();
    // Receipts by ledger entry id. A failure stays a failure, so a screen
    // can tell "no receipts" from "could not load" and offer a retry.
    QueryOf<QMap<QString, ReceiptLink>> &myReceipts();
    // Every course with its materials, in course order; asked again when the
    // course list or one course's materials change.
    QueryOf<QList<CourseWithMaterials>> &allMaterials();
    // Follows myAttempts.
    QueryOf<QList<ScoredAttempt>> &myScores();
    // Unread inbox updates plus unread comments; a source without a value
    // counts 0, one being asked again counts its previous value.
    int notificationsBadge();

    // Controllers' states: the student's exams (none on a backend without
    // exams) and the streak (none without streaks).
    QueryOf<std::optional<QList<MyExam>>> &myExams();
    QueryOf<std::optional<MyStreak>> &myStreak();
    // The news feed's state (none on a backend without news), kept for the
    // run: MyNewsController appends its further pages.
    QueryOf<std::optional<NewsPage>> &myNews();
    // The coaching's home banners.
    QueryOf<QList<HomeBanner>> &myBanners();
    // The coaching's albums (none on a backend without a gallery), kept for
    // the run; one album with its items while a screen holds it, so opening
    // it again asks afresh.
    QueryOf<std::optional<QList<GalleryAlbum>>> &myGallery();
    std::shared_ptr<QueryOf<GalleryAlbumItems>> galleryAlbum(const QString &albumId);
    // The first page of the coaching's short videos (none on a backend
    // without shorts); MyShortsController appends further pages.
    QueryOf<std::optional<ShortsPage>> &myShorts();
    // The student's coupons (empty on a backend without coupons) and the
    // referral programme (none without referrals), kept for the run.
    QueryOf<QList<MyCoupon>> &myCoupons();
    QueryOf<std::optional<MyReferral>> &myReferral();
    // A friend's referral code was used (on the referral screen, in the
    // checkout or at sign-in): both are asked again.
    void friendCodeUsed();

    // The coaching's social links in the backend's order, kept for the run.
    QueryOf<QList<SocialLink>> &mySocialLinks();

    // What the coaching asks before a purchase, while a screen holds it:
    // none only when the backend has no terms at all. Any other failure stays
    // a failure (retry through `refresh`), and paying or joining waits for
    // it: a failed request is not "no terms".
    std::shared_ptr<QueryOf<std::optional<CheckoutTerms>>> checkoutTerms();
    // Asks the terms again when a screen holds them (an answered policy, a
    // purchase refused because the terms changed).
    void invalidateCheckoutTerms();

    // The devices signed in to the account (none on a backend without device
    // sign-in), while a screen holds them: every visit asks afresh.
    std::shared_ptr<QueryOf<std::optional<MyDevices>>> myDevices();

    // Drops an auto-released query's cached value so the next holder asks
    // again; a held one is asked again now.
    template<typename T>
    void invalidate(const std::shared_ptr<QueryOf<T>> &query)
    {
        if (query)
            query->refresh();
    }
    // Asks the blocked-students list again when a screen holds it; with
    // nobody holding it, the next holder asks anyway.
    void invalidateBlockedStudents();
    // Asks every keyed value of one family again (e.g. "courseContent").
    void refreshFamily(const QString &family);
    // Asks a kept value again (by its accessor's name, e.g. "myTests") when
    // something already uses it; a value nobody asked for yet stays unasked.
    void refreshHeld(const QString &name);

public Q_SLOTS:
    // The active sign-in changed: every value in use is asked again.
    void studyApiChanged();

Q_SIGNALS:
    // The badge count may have changed.
    void badgeChanged();

private:
    template<typename T>
    using Call = std::function<QCoro::Task<T>(std::shared_ptr<StudyApi>)>;

    template<typename T>
    QueryOf<T> &kept(const QString &key, Call<T> call);
    template<typename T>
    std::shared_ptr<QueryOf<T>> released(const QString &key, Call<T> call);
    template<typename T>
    typename QueryOf<T>::Fetch fetchOf(Call<T> call);
    QCoro::Task<QList<CourseWithMaterials>> loadAllMaterials();
    void follow(Query &source, Query &derived);

    StudyApiSource m_api;
    QHash<QString, Query *> m_kept;
    QHash<QString, std::weak_ptr<Query>> m_released;
};

} // namespace qv
