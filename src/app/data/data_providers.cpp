/*
 * Turns StudyApi reads into cached query objects and decides how long each one lives. An accessor
 * hands a key and a call to kept, which stores a query owned by this object, or to released, which
 * remembers it only weakly; both wrap the call with fetchOf. Values computed from other queries,
 * allMaterials and myScores, are tied to their sources with follow and refresh when those change.
 * The string keys are shared state: the refresh methods find queries by them, so a key must keep
 * its spelling and its one value type.
 */
#include "data/data_providers.h"

#include "api/checked_math.h"

#include <algorithm>

namespace qv {

namespace {

QDateTime timeOf(const AttemptSummary &attempt)
{
    return attempt.submittedAt.value_or(attempt.startedAt);
}

// The call runs in its own frame, so it owns copies of what it needs whatever
// happens to the query meanwhile.
template<typename T>
QCoro::Task<T> ask(
    std::function<QCoro::Task<T>(std::shared_ptr<StudyApi>)> call, std::shared_ptr<StudyApi> api)
{
    QCoro::Task<T> pending = call(std::move(api));
    co_return co_await std::move(pending);
}

} // namespace

QList<ScoredAttempt> scoresOf(const QList<AttemptSummary> &attempts)
{
    QList<ScoredAttempt> scores;
    for (const AttemptSummary &attempt : attempts) {
        // An attempt whose score is hidden or absent is left out, not counted as 0. The
        // dereference of the score below relies on this check.
        if (!attempt.submitted() || !attempt.resultVisible || !attempt.score)
            continue;
        // A score of 45 out of 60 gives 75, 12 out of 10 is cut to 100, and a negative score to 0.
        // Testing the maximum first keeps a zero from ever being a divisor.
        const double percent
            = attempt.maxScore > 0 ? std::clamp(*attempt.score / attempt.maxScore * 100, 0.0, 100.0) : 0;
        scores.append({attempt, percent});
    }
    // The sort is stable, so attempts with equal times keep the order they had in the input list.
    std::stable_sort(scores.begin(), scores.end(),
        [](const ScoredAttempt &a, const ScoredAttempt &b) { return timeOf(a.attempt) < timeOf(b.attempt); });
    return scores;
}

QMap<QString, ReceiptLink> receiptMap(const QList<ReceiptLink> &receipts)
{
    QMap<QString, ReceiptLink> map;
    // QMap::insert replaces the value of a key already present, so the order of the input decides
    // which receipt of an entry stays.
    for (const ReceiptLink &receipt : receipts)
        map.insert(receipt.entryId, receipt);
    return map;
}

DataProviders::DataProviders(StudyApiSource api, QObject *parent) : QObject(parent), m_api(std::move(api)) { }

DataProviders::~DataProviders() = default;

// Builds the function a query runs for every fetch. It calls m_api inside the lambda, not here, so
// a query created under one sign-in asks through the facade of the current one when it is
// refreshed. The lambda holds this, so it must not run once the providers are gone.
template<typename T>
typename QueryOf<T>::Fetch DataProviders::fetchOf(Call<T> call)
{
    return [this, call = std::move(call)]() { return ask<T>(call, m_api()); };
}

// Finds or creates the query for a key. The call is used only on creation; later calls with the
// same key get the first query and their own call is dropped, so anything that changes the request
// must be part of the key.
template<typename T>
QueryOf<T> &DataProviders::kept(const QString &key, Call<T> call)
{
    // The map stores the base type, and nothing checks the cast at run time. It is correct only
    // while each key is used with a single T.
    if (Query *existing = m_kept.value(key))
        return *static_cast<QueryOf<T> *>(existing);
    // This object is the parent and deletes the query. The map holds pointers, so references
    // already handed out stay valid when it grows.
    auto *query = new QueryOf<T>(fetchOf<T>(std::move(call)), this);
    m_kept.insert(key, query);
    return *query;
}

// Like kept, but the caller owns the result. Two holders of the same key share one query while
// either keeps its pointer; after the last one lets go, the next call creates a new query and so
// loads again.
template<typename T>
std::shared_ptr<QueryOf<T>> DataProviders::released(const QString &key, Call<T> call)
{
    if (const std::shared_ptr<Query> existing = m_released.value(key).lock())
        return std::static_pointer_cast<QueryOf<T>>(existing);
    auto query = std::make_shared<QueryOf<T>>(fetchOf<T>(std::move(call)));
    // The stored pointer is weak, so the map does not keep the query alive. The insert also
    // overwrites an expired entry left under the same key.
    m_released.insert(key, query);
    return query;
}

void DataProviders::studyApiChanged()
{
    // Derived values follow their sources; the rest are asked again.
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        // Refreshing these two here as well would ask them in addition to the refresh that follow
        // triggers. The values of unreadComments and myReceipts are computed too, but they load
        // straight from the API and follow nothing, so they must not be skipped.
        if (it.key() != QLatin1String("allMaterials") && it.key() != QLatin1String("myScores"))
            it.value()->refresh();
    }
    for (auto it = m_released.begin(); it != m_released.end();) {
        if (const std::shared_ptr<Query> query = it->lock()) {
            query->refresh();
            ++it;
        } else {
            // Queries nobody holds any more are dropped from the map here. Erasing returns the
            // next position, which is why the loop header has no increment.
            it = m_released.erase(it);
        }
    }
}

void DataProviders::invalidateBlockedStudents()
{
    // A key that was never used gives an empty weak pointer, and one whose holders have gone gives
    // an expired one. Both lock to null, so nothing is asked.
    if (const std::shared_ptr<Query> held = m_released.value(QStringLiteral("blockedStudents")).lock())
        held->refresh();
}

void DataProviders::refreshFamily(const QString &family)
{
    // The slash limits the match to keyed queries of exactly this family: "courseTests" reaches
    // "courseTests/7", and a family called "myVideoRequest" does not reach the plain key
    // "myVideoRequests".
    const QString prefix = family + QLatin1Char('/');
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (it.key().startsWith(prefix))
            it.value()->refresh();
    }
    for (auto it = m_released.begin(); it != m_released.end(); ++it) {
        if (it.key().startsWith(prefix)) {
            if (const std::shared_ptr<Query> query = it->lock())
                query->refresh();
        }
    }
}

// Looks only among the kept queries, by the full key. The name of an auto-released query finds
// nothing here, and neither does a family name without its id.
void DataProviders::refreshHeld(const QString &name)
{
    if (Query *query = m_kept.value(name))
        query->refresh();
}

// Refreshes derived whenever source reports a change and neither of them is loading. Each call
// adds another connection, so callers must link a pair only once. With derived as the context
// object, Qt drops the connection when either query is destroyed, which keeps the captured
// references valid.
void DataProviders::follow(Query &source, Query &derived)
{
    connect(&source, &Query::changed, &derived, [&source, &derived] {
        // A derived value that is being asked waits for its sources anyway.
        if (!source.loading() && !derived.loading())
            derived.refresh();
    });
}

QueryOf<QList<MyCourse>> &DataProviders::myCourses()
{
    return kept<QList<MyCourse>>(QStringLiteral("myCourses"), [](auto api) { return api->myCourses(); });
}

QueryOf<MyCourseContent> &DataProviders::courseContent(const QString &courseId)
{
    // The id is captured by value because the call is kept inside the query and runs again on each
    // refresh, long after the caller's string may be gone.
    return kept<MyCourseContent>(QStringLiteral("courseContent/") + courseId,
        [courseId](auto api) { return api->myCourse(courseId); });
}

QueryOf<MyCourseMaterials> &DataProviders::courseMaterials(const QString &courseId)
{
    // Both loadAllMaterials and allMaterials look for this key prefix by its literal text, so it
    // has to be changed in all three places together.
    return kept<MyCourseMaterials>(QStringLiteral("courseMaterials/") + courseId,
        [courseId](auto api) { return api->myCourseMaterials(courseId); });
}

QueryOf<MySubject> &DataProviders::subject(const QString &subjectId)
{
    return kept<MySubject>(
        QStringLiteral("subject/") + subjectId, [subjectId](auto api) { return api->mySubject(subjectId); });
}

QueryOf<MyLesson> &DataProviders::lesson(const QString &materialId)
{
    return kept<MyLesson>(
        QStringLiteral("lesson/") + materialId, [materialId](auto api) { return api->lesson(materialId); });
}

// Since a query's value is itself optional, an optional T gives two levels: the outer one is empty
// while nothing has been loaded, the inner one when the backend answered with none. Callers have
// to test them in that order. The other accessors with an optional type work the same way.
QueryOf<std::optional<MyTimetable>> &DataProviders::courseTimetable(const QString &courseId)
{
    return kept<std::optional<MyTimetable>>(QStringLiteral("courseTimetable/") + courseId,
        [courseId](auto api) { return api->myTimetable(courseId); });
}

QueryOf<QList<TodayPlan>> &DataProviders::myTodayPlan()
{
    return kept<QList<TodayPlan>>(QStringLiteral("myTodayPlan"), [](auto api) { return api->myTodayPlan(); });
}

QueryOf<QList<MyAssignment>> &DataProviders::myAssignments()
{
    return kept<QList<MyAssignment>>(
        QStringLiteral("myAssignments"), [](auto api) { return api->myAssignments(); });
}

QueryOf<std::optional<MyLectures>> &DataProviders::myLectures()
{
    return kept<std::optional<MyLectures>>(
        QStringLiteral("myLectures"), [](auto api) { return api->myLectures(); });
}

QueryOf<std::optional<QList<MyVideoRequest>>> &DataProviders::myVideoRequests()
{
    return kept<std::optional<QList<MyVideoRequest>>>(
        QStringLiteral("myVideoRequests"), [](auto api) { return api->myVideoRequests(); });
}

std::shared_ptr<QueryOf<MyVideoRequest>> DataProviders::myVideoRequest(const QString &requestId)
{
    return released<MyVideoRequest>(QStringLiteral("myVideoRequest/") + requestId,
        [requestId](auto api) { return api->myVideoRequest(requestId); });
}

std::shared_ptr<QueryOf<MyAssignmentDetail>> DataProviders::myAssignment(const QString &assignmentId)
{
    return released<MyAssignmentDetail>(QStringLiteral("myAssignment/") + assignmentId,
        [assignmentId](auto api) { return api->myAssignment(assignmentId); });
}

std::shared_ptr<QueryOf<NewsPost>> DataProviders::newsPost(const QString &postId)
{
    return released<NewsPost>(
        QStringLiteral("newsPost/") + postId, [postId](auto api) { return api->myNewsPost(postId); });
}

QueryOf<QList<Note>> &DataProviders::courseNotes(const QString &courseId)
{
    return kept<QList<Note>>(
        QStringLiteral("courseNotes/") + courseId, [courseId](auto api) { return api->myNotes(courseId); });
}

std::shared_ptr<QueryOf<QList<LessonComment>>> DataProviders::lessonComments(const QString &materialId)
{
    return released<QList<LessonComment>>(QStringLiteral("lessonComments/") + materialId,
        [materialId](auto api) { return api->lessonComments(materialId); });
}

// Asks with false where countUnread asks with true. The two are separate queries and neither
// follows the other, so refreshing this list does not update the unread count.
std::shared_ptr<QueryOf<QList<LessonComment>>> DataProviders::myComments()
{
    return released<QList<LessonComment>>(
        QStringLiteral("myComments"), [](auto api) { return api->myComments(false); });
}

std::shared_ptr<QueryOf<std::optional<MyLessonRating>>> DataProviders::myLessonRating(
    const QString &materialId)
{
    return released<std::optional<MyLessonRating>>(QStringLiteral("myLessonRating/") + materialId,
        [materialId](auto api) { return api->myLessonRating(materialId); });
}

QueryOf<QList<FeedbackDue>> &DataProviders::myFeedbackDue()
{
    return kept<QList<FeedbackDue>>(
        QStringLiteral("myFeedbackDue"), [](auto api) { return api->myFeedbackDue(); });
}

QueryOf<QList<MyTest>> &DataProviders::myTests()
{
    return kept<QList<MyTest>>(QStringLiteral("myTests"), [](auto api) { return api->myTests(); });
}

QueryOf<QList<AttemptSummary>> &DataProviders::myAttempts()
{
    return kept<QList<AttemptSummary>>(
        QStringLiteral("myAttempts"), [](auto api) { return api->myAttempts(); });
}

QueryOf<MyCourseTests> &DataProviders::courseTests(const QString &courseId)
{
    return kept<MyCourseTests>(QStringLiteral("courseTests/") + courseId,
        [courseId](auto api) { return api->myCourseTests(courseId); });
}

// Each attempt id adds its own query, which stays in the map until this object is destroyed.
QueryOf<AttemptResult> &DataProviders::myResult(const QString &attemptId)
{
    return kept<AttemptResult>(
        QStringLiteral("myResult/") + attemptId, [attemptId](auto api) { return api->myResult(attemptId); });
}

QueryOf<std::optional<AttemptAnalysis>> &DataProviders::myAttemptAnalysis(const QString &attemptId)
{
    return kept<std::optional<AttemptAnalysis>>(QStringLiteral("myAttemptAnalysis/") + attemptId,
        [attemptId](auto api) { return api->myAttemptAnalysis(attemptId); });
}

QueryOf<std::optional<TestProgress>> &DataProviders::myTestProgress()
{
    return kept<std::optional<TestProgress>>(
        QStringLiteral("myTestProgress"), [](auto api) { return api->myTestProgress(); });
}

QueryOf<std::optional<IeltsProgress>> &DataProviders::myIeltsProgress()
{
    return kept<std::optional<IeltsProgress>>(
        QStringLiteral("myIeltsProgress"), [](auto api) { return api->myIeltsProgress(); });
}

QueryOf<QList<MyLiveClass>> &DataProviders::myLiveClasses()
{
    return kept<QList<MyLiveClass>>(
        QStringLiteral("myLiveClasses"), [](auto api) { return api->myLiveClasses(); });
}

QueryOf<QList<LiveTestInvite>> &DataProviders::myLiveTestNow()
{
    return kept<QList<LiveTestInvite>>(
        QStringLiteral("myLiveTestNow"), [](auto api) { return api->myLiveTestNow(); });
}

QueryOf<QList<MyChallenge>> &DataProviders::myChallenges()
{
    return kept<QList<MyChallenge>>(
        QStringLiteral("myChallenges"), [](auto api) { return api->myChallenges(); });
}

QueryOf<Leaderboard> &DataProviders::challengeLeaderboard(const QString &challengeId)
{
    return kept<Leaderboard>(QStringLiteral("challengeLeaderboard/") + challengeId,
        [challengeId](auto api) { return api->myChallengeLeaderboard(challengeId); });
}

QueryOf<QList<MyReward>> &DataProviders::myRewards()
{
    return kept<QList<MyReward>>(QStringLiteral("myRewards"), [](auto api) { return api->myRewards(); });
}

QueryOf<std::optional<BrainBreak>> &DataProviders::brainBreak()
{
    return kept<std::optional<BrainBreak>>(
        QStringLiteral("brainBreak"), [](auto api) { return api->myBrainBreak(); });
}

QueryOf<MyInbox> &DataProviders::myInbox()
{
    // This must be read before kept adds the key. Without it, every call of the accessor would add
    // another connection, and one change would emit badgeChanged several times.
    const bool created = !m_kept.contains(QStringLiteral("myInbox"));
    QueryOf<MyInbox> &query
        = kept<MyInbox>(QStringLiteral("myInbox"), [](auto api) { return api->myInbox(); });
    if (created)
        connect(&query, &Query::changed, this, &DataProviders::badgeChanged);
    return query;
}

QueryOf<std::optional<QList<MyCertificate>>> &DataProviders::myCertificates()
{
    return kept<std::optional<QList<MyCertificate>>>(
        QStringLiteral("myCertificates"), [](auto api) { return api->myCertificates(); });
}

QueryOf<MyAttendance> &DataProviders::myAttendance()
{
    return kept<MyAttendance>(QStringLiteral("myAttendance"), [](auto api) { return api->myAttendance(); });
}

QueryOf<Student> &DataProviders::me()
{
    return kept<Student>(QStringLiteral("me"), [](auto api) { return api->me(); });
}

QueryOf<MyProfile> &DataProviders::myProfile()
{
    return kept<MyProfile>(QStringLiteral("myProfile"), [](auto api) { return api->myProfile(); });
}

QueryOf<MyYoutube> &DataProviders::myYoutube()
{
    return kept<MyYoutube>(QStringLiteral("myYoutube"), [](auto api) { return api->myYoutube(); });
}

QueryOf<QList<MyConsent>> &DataProviders::myConsents()
{
    return kept<QList<MyConsent>>(QStringLiteral("myConsents"), [](auto api) { return api->myConsents(); });
}

QueryOf<StudentAccount> &DataProviders::myAccount()
{
    return kept<StudentAccount>(QStringLiteral("myAccount"), [](auto api) { return api->myAccount(); });
}

QueryOf<MyChatSettings> &DataProviders::myChatSettings()
{
    return kept<MyChatSettings>(
        QStringLiteral("myChatSettings"), [](auto api) { return api->myChatSettings(); });
}

QueryOf<QList<ChatSummary>> &DataProviders::myChats()
{
    return kept<QList<ChatSummary>>(QStringLiteral("myChats"), [](auto api) { return api->myChats(); });
}

std::shared_ptr<QueryOf<QList<BlockedStudent>>> DataProviders::blockedStudents()
{
    // invalidateBlockedStudents looks the query up by this same literal.
    return released<QList<BlockedStudent>>(
        QStringLiteral("blockedStudents"), [](auto api) { return api->myBlockedStudents(); });
}

std::shared_ptr<QueryOf<std::optional<MyDevices>>> DataProviders::myDevices()
{
    return released<std::optional<MyDevices>>(
        QStringLiteral("myDevices"), [](auto api) { return api->myDevices(); });
}

std::shared_ptr<QueryOf<std::optional<CheckoutTerms>>> DataProviders::checkoutTerms()
{
    return released<std::optional<CheckoutTerms>>(
        QStringLiteral("checkoutTerms"), [](auto api) { return api->checkoutTerms(); });
}

// Works like invalidateBlockedStudents: it refreshes the query in place, so every screen sharing
// the pointer sees the new terms.
void DataProviders::invalidateCheckoutTerms()
{
    if (const std::shared_ptr<Query> held = m_released.value(QStringLiteral("checkoutTerms")).lock())
        held->refresh();
}

namespace {

// Fetches the list of unread comments and keeps only its size, so a failed request surfaces as a
// failure of the query and not as a count of 0.
QCoro::Task<int> countUnread(std::shared_ptr<StudyApi> api)
{
    QCoro::Task<QList<LessonComment>> pending = api->myComments(true);
    const QList<LessonComment> unread = co_await std::move(pending);
    co_return int(unread.size());
}

QCoro::Task<QMap<QString, ReceiptLink>> loadReceipts(std::shared_ptr<StudyApi> api)
{
    QCoro::Task<QList<ReceiptLink>> pending = api->myReceipts();
    const QList<ReceiptLink> receipts = co_await std::move(pending);
    co_return receiptMap(receipts);
}

// Reads through the shared myAttempts query instead of calling the API, so scores and attempts
// come from the same data. The pointer stays valid because kept queries are deleted only with the
// providers.
QCoro::Task<QList<ScoredAttempt>> loadScores(QueryOf<QList<AttemptSummary>> *attempts)
{
    QCoro::Task<QList<AttemptSummary>> pending = attempts->get();
    const QList<AttemptSummary> list = co_await std::move(pending);
    co_return scoresOf(list);
}

} // namespace

QueryOf<int> &DataProviders::unreadComments()
{
    // As in myInbox, the badge connection is made only by the call that creates the query.
    const bool created = !m_kept.contains(QStringLiteral("unreadComments"));
    QueryOf<int> &query = kept<int>(QStringLiteral("unreadComments"), &countUnread);
    if (created)
        connect(&query, &Query::changed, this, &DataProviders::badgeChanged);
    return query;
}

QueryOf<QMap<QString, ReceiptLink>> &DataProviders::myReceipts()
{
    return kept<QMap<QString, ReceiptLink>>(QStringLiteral("myReceipts"), &loadReceipts);
}

// Reading the badge also creates both queries if needed, which connects them to badgeChanged, so a
// caller that has read it once is told about later changes. With 3 unread updates and no comment
// count loaded yet, the sum is 3.
int DataProviders::notificationsBadge()
{
    const std::optional<MyInbox> &inbox = myInbox().value();
    const std::optional<int> &unread = unreadComments().value();
    return shownCount(saturatingAdd(inbox ? inbox->unreadUpdates() : 0, unread.value_or(0)));
}

// Loads the course list, then gathers the materials query of each course and awaits them one after
// another. The coroutine can be suspended while this object is destroyed, so it checks self after
// each wait before it touches a member or a query again.
QCoro::Task<QList<CourseWithMaterials>> DataProviders::loadAllMaterials()
{
    const QPointer<DataProviders> self = this;
    QueryOf<QList<CourseWithMaterials>> *all
        = static_cast<QueryOf<QList<CourseWithMaterials>> *>(m_kept.value(QStringLiteral("allMaterials")));
    QCoro::Task<QList<MyCourse>> coursesTask = myCourses().get();
    const QList<MyCourse> courses = co_await std::move(coursesTask);
    if (!self)
        throw std::runtime_error("the providers were released");
    // Every course's materials are asked at once.
    QList<QueryOf<MyCourseMaterials> *> sources;
    for (const MyCourse &course : courses) {
        // Links a materials query only when this loop creates it. On a reload the key is already
        // present, so no second connection is added.
        const bool created = !m_kept.contains(QStringLiteral("courseMaterials/") + course.id);
        QueryOf<MyCourseMaterials> &materials = courseMaterials(course.id);
        if (created && all)
            follow(materials, *all);
        sources.append(&materials);
    }
    QList<CourseWithMaterials> pairs;
    std::exception_ptr firstFailure;
    // The index pairs sources[i] with courses[i], which keeps the result in course order whichever
    // request finishes first.
    for (qsizetype i = 0; i < sources.size(); ++i) {
        try {
            QCoro::Task<MyCourseMaterials> pending = sources[i]->get();
            const MyCourseMaterials materials = co_await std::move(pending);
            pairs.append({courses[i], materials});
        } catch (...) {
            // A failure does not stop the loop. With three courses where the second fails, the
            // third is still awaited, and then the second one's error is rethrown in place of a
            // partial list.
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
        // Placed after the catch so that it covers both outcomes of the wait. The next round would
        // otherwise read a query that was deleted with its parent.
        if (!self)
            throw std::runtime_error("the providers were released");
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    co_return pairs;
}

// Does not go through kept, because its fetch combines other queries instead of making one API
// call. The early return also ensures that the links below are made only once.
QueryOf<QList<CourseWithMaterials>> &DataProviders::allMaterials()
{
    const QString key = QStringLiteral("allMaterials");
    if (Query *existing = m_kept.value(key))
        return *static_cast<QueryOf<QList<CourseWithMaterials>> *>(existing);
    auto *query = new QueryOf<QList<CourseWithMaterials>>([this]() { return loadAllMaterials(); }, this);
    // The query is stored before it is linked, so that loadAllMaterials can find it in the map and
    // link the materials queries it creates.
    m_kept.insert(key, query);
    // myCourses may insert into m_kept, so it is called before the loop below starts to iterate
    // over that map.
    follow(myCourses(), *query);
    // Covers the materials queries that screens opened before this value was first asked for.
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (it.key().startsWith(QLatin1String("courseMaterials/")))
            follow(*it.value(), *query);
    }
    return *query;
}

QueryOf<QList<ScoredAttempt>> &DataProviders::myScores()
{
    const QString key = QStringLiteral("myScores");
    if (Query *existing = m_kept.value(key))
        return *static_cast<QueryOf<QList<ScoredAttempt>> *>(existing);
    // Taken first so that the fetch can capture the pointer. Asking for scores therefore also
    // creates the attempts query when nobody has used it yet.
    QueryOf<QList<AttemptSummary>> *attempts = &myAttempts();
    auto *query = new QueryOf<QList<ScoredAttempt>>([attempts]() { return loadScores(attempts); }, this);
    m_kept.insert(key, query);
    follow(*attempts, *query);
    return *query;
}

QueryOf<std::optional<QList<MyExam>>> &DataProviders::myExams()
{
    return kept<std::optional<QList<MyExam>>>(
        QStringLiteral("myExams"), [](auto api) { return api->myExams(); });
}

QueryOf<std::optional<MyStreak>> &DataProviders::myStreak()
{
    return kept<std::optional<MyStreak>>(
        QStringLiteral("myStreak"), [](auto api) { return api->myStreak(); });
}

QueryOf<std::optional<NewsPage>> &DataProviders::myNews()
{
    return kept<std::optional<NewsPage>>(QStringLiteral("myNews"), [](auto api) { return api->myNews(); });
}

QueryOf<QList<HomeBanner>> &DataProviders::myBanners()
{
    return kept<QList<HomeBanner>>(QStringLiteral("myBanners"), [](auto api) { return api->myBanners(); });
}

QueryOf<std::optional<QList<GalleryAlbum>>> &DataProviders::myGallery()
{
    return kept<std::optional<QList<GalleryAlbum>>>(
        QStringLiteral("myGallery"), [](auto api) { return api->myGallery(); });
}

std::shared_ptr<QueryOf<GalleryAlbumItems>> DataProviders::galleryAlbum(const QString &albumId)
{
    return released<GalleryAlbumItems>(QStringLiteral("galleryAlbum/") + albumId,
        [albumId](auto api) { return api->myGalleryAlbum(albumId); });
}

QueryOf<std::optional<ShortsPage>> &DataProviders::myShorts()
{
    return kept<std::optional<ShortsPage>>(
        QStringLiteral("myShorts"), [](auto api) { return api->myShorts(); });
}

QueryOf<QList<MyCoupon>> &DataProviders::myCoupons()
{
    // This key and "myReferral" below are the names friendCodeUsed passes to refreshHeld; with a
    // different spelling the refresh would silently find nothing.
    return kept<QList<MyCoupon>>(QStringLiteral("myCoupons"), [](auto api) { return api->myCoupons(); });
}

QueryOf<std::optional<MyReferral>> &DataProviders::myReferral()
{
    return kept<std::optional<MyReferral>>(
        QStringLiteral("myReferral"), [](auto api) { return api->myReferral(); });
}

void DataProviders::friendCodeUsed()
{
    // One nobody read yet is asked when first read anyway.
    refreshHeld(QStringLiteral("myCoupons"));
    refreshHeld(QStringLiteral("myReferral"));
}

QueryOf<QList<SocialLink>> &DataProviders::mySocialLinks()
{
    return kept<QList<SocialLink>>(
        QStringLiteral("mySocialLinks"), [](auto api) { return api->mySocialLinks(); });
}

} // namespace qv
