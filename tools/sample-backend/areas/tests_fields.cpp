/*
 * Serves the signed-in student's tests through GraphQL: listing them, running an attempt from
 * start through saved answers to submission, and reading results, progress and IELTS bands. One
 * TestsFields object, shared by the field handlers, keeps attempts and IELTS progress per student
 * and takes tests, courses and topics from the World. Access to attempts goes through attemptsOf,
 * which first hands in those past their deadline, so later steps see an up-to-date state. testsOf
 * limits what a student can reach to courses they are enrolled in. Marking is left to the results
 * functions, and refusals leave as errors rather than as values.
 */
#include "areas/tests_fields.h"

#include "areas/test_marking.h"
#include "areas/test_results.h"
#include "graphql/schema.h"
#include "media/media_addresses.h"
#include "run/area_records.h"
#include "run/course_catalog.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// The missing key is the whole state of a running attempt: inserting "submittedAt" is what ends
// it. A key present with a null value would already count as submitted.
bool running(const QJsonObject &attempt)
{
    return !attempt.contains(QStringLiteral("submittedAt"));
}

// IELTS rounds the mean of the four module bands to the nearest half band,
// a quarter going up.
double overallBand(double mean)
{
    // A mean of 6.25 gives 12.5 + 0.5 = 13, so 6.5. A mean of 6.125 gives 12.75, cut to 12, so 6.
    return std::floor(mean * 2 + 0.5) / 2;
}

// The JSON objects handed to callers are copies. attemptsOf, runningAttempt and runningOwn instead
// lead straight into the stored list, and a write through them is the save itself. Nothing here is
// written back to the World.
class TestsFields
{
public:
    // The two loaders and m_world keep a reference to the World, which must therefore outlive this
    // object.
    explicit TestsFields(World &world)
        : m_world(world), m_attempts([&world](const Caller &caller) {
              // A student without sample attempts starts with an empty list, because each missing
              // step gives an empty object or array.
              QList<QJsonObject> attempts;
              for (const QJsonValue &attempt : world.coaching(caller.coachingCode)
                                                   .value(QStringLiteral("testAttempts"))
                                                   .toObject()
                                                   .value(caller.studentId)
                                                   .toArray())
                  attempts.append(attempt.toObject());
              return attempts;
          }),
          m_ielts([&world](const Caller &caller) {
              // In the same way, a student without sample IELTS data starts from an empty object,
              // which later reads as no modules and no target.
              return world.coaching(caller.coachingCode)
                  .value(QStringLiteral("ieltsProgress"))
                  .toObject()
                  .value(caller.studentId)
                  .toObject();
          })
    { }

    // Lists.

    QJsonArray myTests(const Caller &caller)
    {
        QList<QJsonObject> records;
        for (const QJsonObject &test : testsOf(caller))
            records.append(testRecord(caller, test));
        // Running first, then what can start (closing soonest first), then
        // what opens next, then the rest.
        const auto rank = [](const QJsonObject &test) {
            // An absent key would be undefined, not null, and would rank first here. The check
            // holds because testRecord writes this key for every test.
            if (!test.value(QStringLiteral("inProgressAttemptId")).isNull())
                return 0;
            if (test.value(QStringLiteral("canStart")).toBool())
                return 1;
            // What is left for 3 is blocked as live, as closed or for want of attempts.
            return text(test, "blocked") == QLatin1String("not_open") ? 2 : 3;
        };
        // The moments are compared as text, which matches time order only while they are written
        // in one ISO form with the same offset.
        std::stable_sort(records.begin(), records.end(), [&](const QJsonObject &a, const QJsonObject &b) {
            if (rank(a) != rank(b))
                return rank(a) < rank(b);
            if (rank(a) == 1)
                return text(a, "windowEndAt") < text(b, "windowEndAt");
            // Tests of equal rank 0 or 3 compare as equal, so the stable sort leaves them in the
            // order the coaching data lists them.
            return rank(a) == 2 && text(a, "windowStartAt") < text(b, "windowStartAt");
        });
        QJsonArray list;
        for (const QJsonObject &record : records)
            list.append(record);
        return list;
    }

    QJsonArray myAttempts(const Caller &caller)
    {
        // A copy, so that sorting newest first does not reorder the stored attempts.
        QList<QJsonObject> attempts = attemptsOf(caller);
        std::stable_sort(attempts.begin(), attempts.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return text(a, "startedAt") > text(b, "startedAt");
        });
        QJsonArray list;
        for (const QJsonObject &attempt : attempts)
            list.append(summary(caller, attempt));
        return list;
    }

    QJsonObject myCourseTests(const Caller &caller, const QString &courseId)
    {
        const QJsonObject coaching = m_world.coaching(caller.coachingCode);
        const std::optional<QJsonObject> course = CourseCatalog(coaching).course(courseId);
        // An unknown course and one the student is not enrolled in get the same refusal.
        if (!course || !CourseCatalog::enrolled(*course, caller.studentId))
            notFound(QStringLiteral("The course"));
        QJsonArray series;
        // Collects the tests shown under a series, so that the second pass lists a test among the
        // others only if no series of this course holds it.
        QSet<QString> inSeries;
        for (const QJsonValue &entry : coaching.value(QStringLiteral("testSeries")).toArray()) {
            const QJsonObject group = entry.toObject();
            if (text(group, "courseId") != courseId)
                continue;
            QJsonArray tests;
            qint64 attempted = 0;
            for (const QJsonValue &testId : group.value(QStringLiteral("testIds")).toArray()) {
                // testFor refuses an id it cannot find among the student's tests, and that ends
                // the whole query. A series must therefore list tests of courses its students are
                // enrolled in.
                const QJsonObject record = testRecord(caller, testFor(caller, testId.toString()));
                // Counts tests tried at least once, a running attempt included. Two attempts at
                // the first of three tests make 1 of 3.
                attempted += record.value(QStringLiteral("attemptsUsed")).toInt() > 0 ? 1 : 0;
                tests.append(record);
                inSeries.insert(testId.toString());
            }
            series.append(QJsonObject{{QStringLiteral("id"), group.value(QStringLiteral("id"))},
                {QStringLiteral("title"), group.value(QStringLiteral("title"))},
                {QStringLiteral("description"), group.value(QStringLiteral("description"))},
                {QStringLiteral("type"), group.value(QStringLiteral("type"))},
                {QStringLiteral("attempted"), attempted}, {QStringLiteral("total"), tests.size()},
                {QStringLiteral("tests"), tests}});
        }
        QJsonArray others;
        for (const QJsonObject &test : testsOf(caller)) {
            if (text(test, "courseId") == courseId && !inSeries.contains(text(test, "testId")))
                others.append(testRecord(caller, test));
        }
        return {{QStringLiteral("courseId"), courseId},
            {QStringLiteral("courseTitle"), course->value(QStringLiteral("title"))},
            {QStringLiteral("series"), series}, {QStringLiteral("others"), others}};
    }

    // Attempts.

    QJsonObject startAttempt(const Caller &caller, const QString &testId)
    {
        // Finding the test first also checks enrolment, before any attempt is looked up or made.
        const QJsonObject test = testFor(caller, testId);
        // Starting again resumes the running attempt. testRecord leaves such a test startable, so
        // without this return a second attempt could open beside the first.
        if (QJsonObject *open = runningAttempt(caller, testId))
            return session(test, *open);
        const QJsonObject record = testRecord(caller, test);
        // The window, the allowance and the live mode are judged in testRecord alone, so the list
        // and this mutation cannot disagree about what may start.
        if (!record.value(QStringLiteral("canStart")).toBool())
            throw FieldError(refusalText(text(record, "blocked")));
        const QDateTime now = m_world.now();
        // The number continues from the attempts already used: after two, the new one is 3. No
        // deadline is stored, as deadlineOf works it out from "startedAt" whenever it is needed.
        QJsonObject attempt{{QStringLiteral("attemptId"), newRecordId(QStringLiteral("att"))},
            {QStringLiteral("testId"), testId},
            {QStringLiteral("number"), record.value(QStringLiteral("attemptsUsed")).toInt() + 1},
            {QStringLiteral("startedAt"), isoMoment(now)}, {QStringLiteral("answers"), QJsonObject()},
            {QStringLiteral("times"), QJsonObject()}, {QStringLiteral("changes"), QJsonObject()}};
        // The list may move its storage here, so pointers or references to attempts taken earlier
        // must not be used afterwards.
        m_attempts.of(caller).append(attempt);
        return session(test, attempt);
    }

    // Merges the sent answers and times into the attempt, and questions not mentioned keep what
    // they had. The work is done on copies, so an entry that is refused halfway leaves the attempt
    // as it was.
    bool saveAnswers(const Caller &caller, const FieldCall &call)
    {
        // A reference into the stored list. It stays valid through this method because nothing
        // below adds or removes attempts.
        QJsonObject &attempt = runningOwn(caller, call.requiredText(QStringLiteral("attemptId")));
        const QJsonObject test = testFor(caller, text(attempt, "testId"));
        QJsonObject answers = attempt.value(QStringLiteral("answers")).toObject();
        QJsonObject changes = attempt.value(QStringLiteral("changes")).toObject();
        for (const QJsonValue &entry : call.arguments.value(QStringLiteral("answers")).toArray()) {
            const QJsonObject answer = checkedAnswer(test, entry.toObject());
            const QString questionId = text(answer, "questionId");
            // A first answer is not a change, nor is the same answer sent again. Saving option B,
            // then B, then C leaves the count at 0, 0 and 1. The comparison needs both sides in
            // the shape checkedAnswer builds.
            const QJsonObject before = answers.value(questionId).toObject();
            if (!before.isEmpty() && before != answer)
                changes.insert(questionId, changes.value(questionId).toInt() + 1);
            // If one call names a question twice, the later entry wins, and the count goes up when
            // the two differ.
            answers.insert(questionId, answer);
        }
        QJsonObject times = attempt.value(QStringLiteral("times")).toObject();
        for (const QJsonValue &entry : call.arguments.value(QStringLiteral("times")).toArray()) {
            // Wrapping the entry as a call of its own lets the argument readers check its fields
            // like top-level arguments.
            const FieldCall time{entry.toObject(), call.caller};
            const QString questionId = time.requiredText(QStringLiteral("questionId"));
            // A time that cannot be read becomes -1 and is refused by the same check as a negative
            // one. Zero is accepted.
            const qint64 seconds = time.integer(QStringLiteral("seconds")).value_or(-1);
            if (!questionOf(test, questionId) || seconds < 0)
                throw FieldError(QStringLiteral("A question time names no question of this test."));
            // The seconds replace the earlier value and are not added to it: 30 followed by 45 is
            // stored as 45, so the client has to send running totals.
            times.insert(questionId, seconds);
        }
        // Reached only when every entry passed. These three inserts write the copies back, and
        // without them the save would be lost.
        attempt.insert(QStringLiteral("answers"), answers);
        attempt.insert(QStringLiteral("changes"), changes);
        attempt.insert(QStringLiteral("times"), times);
        return true;
    }

    QJsonObject submitAttempt(const Caller &caller, const QString &attemptId)
    {
        // An attempt past its deadline has been handed in by the time this returns, so a late
        // submission is refused and keeps the deadline as its moment.
        QJsonObject &attempt = runningOwn(caller, attemptId);
        // Must come before the two calls below: addIeltsPoint copies this moment into the band
        // history, and summary reads the state from it.
        attempt.insert(QStringLiteral("submittedAt"), isoMoment(m_world.now()));
        const QJsonObject test = testFor(caller, text(attempt, "testId"));
        addIeltsPoint(caller, test, attempt);
        return summary(caller, attempt);
    }

    QString startListening(const Caller &caller, const QString &attemptId)
    {
        QJsonObject &attempt = runningOwn(caller, attemptId);
        const QJsonObject test = testFor(caller, text(attempt, "testId"));
        // A test without the "listening" key reads as false and is refused too.
        if (!test.value(QStringLiteral("listening")).toBool())
            throw FieldError(QStringLiteral("This test has no listening section."));
        // The recording plays once: a second start keeps the first moment.
        if (!attempt.contains(QStringLiteral("listeningStartedAt")))
            attempt.insert(QStringLiteral("listeningStartedAt"), isoMoment(m_world.now()));
        // Answers the stored moment, so repeated calls give the same value.
        return text(attempt, "listeningStartedAt");
    }

    // Results.

    QJsonObject myResult(const Caller &caller, const QString &attemptId)
    {
        // Both are copies, made after the checks on ownership, submission and release date.
        const auto [test, attempt] = visibleResult(caller, attemptId);
        return resultRecord(test, attempt);
    }

    // Same gate as myResult, so an analysis cannot show marks before the result itself is out.
    QJsonObject analysis(const Caller &caller, const QString &attemptId)
    {
        const auto [test, attempt] = visibleResult(caller, attemptId);
        return analysisRecord(test, attempt, topics(caller));
    }

    QJsonObject progress(const Caller &caller)
    {
        QList<std::pair<QJsonObject, QJsonObject>> submitted;
        for (const QJsonObject &attempt : attemptsOf(caller)) {
            const QJsonObject test = testFor(caller, text(attempt, "testId"));
            // Attempts whose results are still held back are left out, otherwise the averages and
            // the trend would give their scores away.
            if (!running(attempt) && resultVisible(test))
                submitted.append({test, attempt});
        }
        // progressRecord expects the oldest first and does not sort. The order is by submission,
        // not by start.
        std::stable_sort(submitted.begin(), submitted.end(), [](const auto &a, const auto &b) {
            return text(a.second, "submittedAt") < text(b.second, "submittedAt");
        });
        const QList<QJsonObject> tests = testsOf(caller);
        // Tests in live mode start during a class, so they are not counted as assigned.
        const qint64 assigned = std::count_if(tests.cbegin(), tests.cend(),
            [](const QJsonObject &test) { return text(test, "mode") != QLatin1String("LIVE"); });
        return progressRecord(submitted, assigned, topics(caller));
    }

    QJsonObject ielts(const Caller &caller)
    {
        // Works on a copy: "latest", "best" and "overallBand" are derived afresh on each read and
        // never stored, so they cannot fall behind the points.
        QJsonObject progress = m_ielts.of(caller);
        QJsonArray modules;
        double sum = 0;
        int banded = 0;
        for (const QJsonValue &entry : progress.value(QStringLiteral("modules")).toArray()) {
            QJsonObject module = entry.toObject();
            const QJsonArray points = module.value(QStringLiteral("points")).toArray();
            double best = 0;
            for (const QJsonValue &point : points)
                best = std::max(best, point.toObject().value(QStringLiteral("band")).toDouble());
            // A module without points is passed on without "latest" and "best" and does not count
            // towards the overall band.
            if (!points.isEmpty()) {
                // Takes the last point as the latest without looking at its date. addIeltsPoint
                // appends at the end, so the history must be kept oldest first.
                const double latest = points.last().toObject().value(QStringLiteral("band")).toDouble();
                module.insert(QStringLiteral("latest"), latest);
                module.insert(QStringLiteral("best"), best);
                sum += latest;
                ++banded;
            }
            modules.append(module);
        }
        progress.insert(QStringLiteral("modules"), modules);
        // The overall band needs four modules with a band. Latest bands of 6.5, 6, 7 and 5.5 add
        // up to 25, a mean of 6.25, which rounds to 6.5. With three modules it is null.
        progress.insert(QStringLiteral("overallBand"),
            banded == 4 ? QJsonValue(overallBand(sum / 4)) : QJsonValue(QJsonValue::Null));
        return progress;
    }

    QJsonObject setIeltsTarget(const Caller &caller, const FieldCall &call)
    {
        const std::optional<double> band = call.number(QStringLiteral("band"));
        // Doubling turns a half band into a whole number: 6.5 becomes 13 with no remainder, while
        // 6.25 becomes 12.5 and is refused. Halves are exact in a double, so comparing with 0 is
        // reliable.
        if (band && (*band < 1 || *band > 9 || std::fmod(*band * 2, 1.0) != 0))
            throw FieldError(QStringLiteral("A target band is a whole or half band from 1 to 9."));
        const std::optional<QString> examDate = call.text(QStringLiteral("examDate"));
        // The first ten characters are the date part of an ISO moment, so "2027-03-14T09:00" is
        // accepted and stored as "2027-03-14".
        if (examDate && !QDate::fromString(examDate->left(10), Qt::ISODate).isValid())
            throw FieldError(QStringLiteral("The exam date must be a date such as 2027-03-14."));
        // Written after both values are checked, so a bad date does not leave a new band behind. A
        // value not given is stored as null, which clears an earlier target rather than keeping
        // it.
        QJsonObject &progress = m_ielts.of(caller);
        progress.insert(
            QStringLiteral("targetBand"), band ? QJsonValue(*band) : QJsonValue(QJsonValue::Null));
        progress.insert(QStringLiteral("examDate"),
            examDate ? QJsonValue(examDate->left(10)) : QJsonValue(QJsonValue::Null));
        return ielts(caller);
    }

private:
    // Decides which tests a student can reach: the test's course must exist in the catalog and
    // have the student enrolled. The other methods find tests through this list or testFor, and a
    // new one should do the same.
    QList<QJsonObject> testsOf(const Caller &caller) const
    {
        const QJsonObject coaching = m_world.coaching(caller.coachingCode);
        const CourseCatalog catalog(coaching);
        QList<QJsonObject> tests;
        for (const QJsonValue &entry : coaching.value(QStringLiteral("tests")).toArray()) {
            const std::optional<QJsonObject> course = catalog.course(text(entry.toObject(), "courseId"));
            if (course && CourseCatalog::enrolled(*course, caller.studentId))
                tests.append(entry.toObject());
        }
        return tests;
    }

    // An unknown test and one of a course the student is not in end in the same refusal. notFound
    // must not return, as no value follows it.
    QJsonObject testFor(const Caller &caller, const QString &testId) const
    {
        for (const QJsonObject &test : testsOf(caller)) {
            if (text(test, "testId") == testId)
                return test;
        }
        notFound(QStringLiteral("The test"));
    }

    QJsonObject topics(const Caller &caller) const
    {
        return m_world.coaching(caller.coachingCode).value(QStringLiteral("testTopics")).toObject();
    }

    static std::optional<QJsonObject> questionOf(const QJsonObject &test, const QString &questionId)
    {
        return recordById(test.value(QStringLiteral("questions")).toArray(), questionId);
    }

    // The caller's attempts, with those whose time ran out handed in at
    // their deadline.
    QList<QJsonObject> &attemptsOf(const Caller &caller)
    {
        // A reference, so the submissions made in the loop are kept and not repeated on the next
        // call.
        QList<QJsonObject> &attempts = m_attempts.of(caller);
        const QDateTime now = m_world.now();
        for (QJsonObject &attempt : attempts) {
            // Skipping submitted attempts also ensures that this loop adds an attempt's IELTS
            // point at most once.
            if (!running(attempt))
                continue;
            const std::optional<QDateTime> deadline
                = deadlineOf(testFor(caller, text(attempt, "testId")), attempt);
            // The deadline moment itself is already too late, in line with testRecord, which
            // closes a test at the exact end of its window.
            if (deadline && *deadline <= now) {
                // Stores the deadline and not the present moment, so it does not matter when the
                // lapse is noticed. An attempt begun at 10:00 with a limit of 45 minutes and next
                // read at 12:00 is submitted at 10:45.
                attempt.insert(QStringLiteral("submittedAt"), isoMoment(*deadline));
                addIeltsPoint(caller, testFor(caller, text(attempt, "testId")), attempt);
            }
        }
        return attempts;
    }

    // The pointer leads into the stored list and holds until an attempt is appended. Null means
    // the test has no running attempt, after overdue ones were handed in.
    QJsonObject *runningAttempt(const Caller &caller, const QString &testId)
    {
        for (QJsonObject &attempt : attemptsOf(caller)) {
            if (running(attempt) && text(attempt, "testId") == testId)
                return &attempt;
        }
        return nullptr;
    }

    // Searches the caller's own attempts, so another student's id ends as not found. The reference
    // leads into the store, and the mutations write through it.
    QJsonObject &runningOwn(const Caller &caller, const QString &attemptId)
    {
        for (QJsonObject &attempt : attemptsOf(caller)) {
            if (text(attempt, "attemptId") != attemptId)
                continue;
            // Also met by an attempt that attemptsOf handed in a moment ago in this same call.
            if (!running(attempt))
                throw FieldError(QStringLiteral("This attempt has been submitted."));
            return attempt;
        }
        notFound(QStringLiteral("The attempt"));
    }

    // The gate for showing marks: the attempt must be the caller's, be submitted and belong to a
    // test whose results are out, checked in that order so that the message names the first
    // obstacle.
    std::pair<QJsonObject, QJsonObject> visibleResult(const Caller &caller, const QString &attemptId)
    {
        for (const QJsonObject &attempt : attemptsOf(caller)) {
            if (text(attempt, "attemptId") != attemptId)
                continue;
            if (running(attempt))
                throw FieldError(QStringLiteral("Submit the attempt to see its result."));
            const QJsonObject test = testFor(caller, text(attempt, "testId"));
            if (!resultVisible(test))
                throw FieldError(QStringLiteral("The results of this test are not out yet."));
            return {test, attempt};
        }
        notFound(QStringLiteral("The attempt"));
    }

    // Without "resultsAt" the result shows as soon as the attempt is submitted. With it, the named
    // moment itself already counts as out.
    bool resultVisible(const QJsonObject &test) const
    {
        return !test.contains(QStringLiteral("resultsAt")) || momentOf(test, "resultsAt") <= m_world.now();
    }

    // The attempt ends when its time limit runs out or the window closes,
    // whichever comes first.
    static std::optional<QDateTime> deadlineOf(const QJsonObject &test, const QJsonObject &attempt)
    {
        // Stays empty for a test with neither a limit nor a window end, and such an attempt runs
        // until it is submitted. Begun at 10:00 with 60 minutes and a window closing at 10:30, it
        // ends at 10:30.
        std::optional<QDateTime> deadline;
        if (test.value(QStringLiteral("timeLimitMinutes")).isDouble())
            deadline = momentOf(attempt, "startedAt")
                           .addSecs(test.value(QStringLiteral("timeLimitMinutes")).toInt() * 60);
        if (test.contains(QStringLiteral("windowEndAt"))) {
            const QDateTime windowEnd = momentOf(test, "windowEndAt");
            deadline = deadline ? std::min(*deadline, windowEnd) : windowEnd;
        }
        return deadline;
    }

    // Describes a test from this student's side: how often it was used, which attempt is open or
    // latest, and whether it can be started. It is not const because attemptsOf may hand in
    // overdue attempts on the way.
    QJsonObject testRecord(const Caller &caller, const QJsonObject &test)
    {
        const QString testId = text(test, "testId");
        qint64 used = 0;
        QString latest;
        // Starts empty, which sorts before any written moment, so the first submitted attempt is
        // taken. After that the latest submission wins, whatever the order of the list.
        QString latestAt;
        QJsonValue inProgress = QJsonValue::Null;
        for (const QJsonObject &attempt : attemptsOf(caller)) {
            if (text(attempt, "testId") != testId)
                continue;
            // A running attempt counts as used from its start, not from its submission.
            ++used;
            if (running(attempt)) {
                inProgress = attempt.value(QStringLiteral("attemptId"));
            } else if (text(attempt, "submittedAt") > latestAt) {
                latestAt = text(attempt, "submittedAt");
                latest = text(attempt, "attemptId");
            }
        }
        const QDateTime now = m_world.now();
        // A test that does not say how often it may be taken allows one attempt.
        const qint64 allowed = test.value(QStringLiteral("attemptsAllowed")).toInt(1);
        QJsonValue blocked = QJsonValue::Null;
        // The order of the cases matters. Live mode blocks before anything else. A running attempt
        // then clears the block: with one attempt allowed and that one open, `used` is already 1,
        // and the last case would otherwise lock the student out of resuming. The window includes
        // its start and excludes its end.
        if (text(test, "mode") == QLatin1String("LIVE"))
            blocked = QStringLiteral("live");
        else if (!inProgress.isNull())
            blocked = QJsonValue::Null;
        else if (test.contains(QStringLiteral("windowStartAt")) && now < momentOf(test, "windowStartAt"))
            blocked = QStringLiteral("not_open");
        else if (test.contains(QStringLiteral("windowEndAt")) && now >= momentOf(test, "windowEndAt"))
            blocked = QStringLiteral("closed");
        else if (used >= allowed)
            blocked = QStringLiteral("no_attempts_left");
        // "canStart" is simply the absence of a block, so the two cannot contradict each other.
        // The block codes are read again by myTests and refusalText.
        return {{QStringLiteral("testId"), testId},
            {QStringLiteral("title"), test.value(QStringLiteral("title"))},
            {QStringLiteral("description"), test.value(QStringLiteral("description"))},
            {QStringLiteral("mode"),
                test.value(QStringLiteral("mode")).toString(QStringLiteral("SELF_PACED"))},
            {QStringLiteral("questionCount"), test.value(QStringLiteral("questions")).toArray().size()},
            {QStringLiteral("totalMarks"), totalMarks(test)},
            {QStringLiteral("timeLimitMinutes"), test.value(QStringLiteral("timeLimitMinutes"))},
            {QStringLiteral("windowStartAt"), test.value(QStringLiteral("windowStartAt"))},
            {QStringLiteral("windowEndAt"), test.value(QStringLiteral("windowEndAt"))},
            {QStringLiteral("attemptsAllowed"), allowed}, {QStringLiteral("attemptsUsed"), used},
            {QStringLiteral("inProgressAttemptId"), inProgress},
            {QStringLiteral("canStart"), blocked.isNull()}, {QStringLiteral("blocked"), blocked},
            {QStringLiteral("latestAttemptId"),
                latest.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(latest)}};
    }

    QJsonObject summary(const Caller &caller, const QJsonObject &attempt)
    {
        const QJsonObject test = testFor(caller, text(attempt, "testId"));
        // The score is null while the attempt runs or its results are held back, and
        // "resultVisible" tells the client why. The maximum is given in both cases.
        const bool visible = !running(attempt) && resultVisible(test);
        return {{QStringLiteral("attemptId"), attempt.value(QStringLiteral("attemptId"))},
            {QStringLiteral("testId"), test.value(QStringLiteral("testId"))},
            {QStringLiteral("testTitle"), test.value(QStringLiteral("title"))},
            {QStringLiteral("attemptNumber"), attempt.value(QStringLiteral("number")).toInt(1)},
            {QStringLiteral("state"),
                running(attempt) ? QStringLiteral("IN_PROGRESS") : QStringLiteral("SUBMITTED")},
            {QStringLiteral("startedAt"), attempt.value(QStringLiteral("startedAt"))},
            {QStringLiteral("submittedAt"), attempt.value(QStringLiteral("submittedAt"))},
            {QStringLiteral("score"),
                visible ? QJsonValue(scoreOf(test, attempt).score) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("maxScore"), totalMarks(test)}, {QStringLiteral("resultVisible"), visible}};
    }

    // Builds what the client needs to begin or resume an attempt, with the answers and times saved
    // so far. The attempt must already have "startedAt", from which the deadline is derived.
    QJsonObject session(const QJsonObject &test, const QJsonObject &attempt) const
    {
        QJsonArray questions;
        for (const QJsonValue &entry : test.value(QStringLiteral("questions")).toArray()) {
            const QJsonObject question = entry.toObject();
            // Picked field by field instead of passing the question on, because the question also
            // holds the right options, values, blanks and explanation. Only the number of blanks
            // is given out. A new question field that reveals the answer must stay out of this
            // list.
            questions.append(QJsonObject{{QStringLiteral("id"), question.value(QStringLiteral("id"))},
                {QStringLiteral("type"),
                    question.value(QStringLiteral("type")).toString(QStringLiteral("MCQ_SINGLE"))},
                {QStringLiteral("text"), question.value(QStringLiteral("text"))},
                {QStringLiteral("marks"), question.value(QStringLiteral("marks")).toDouble(1)},
                {QStringLiteral("blankCount"), question.value(QStringLiteral("blanks")).toArray().size()},
                {QStringLiteral("passageId"), question.value(QStringLiteral("passageId"))},
                {QStringLiteral("passage"), question.value(QStringLiteral("passage"))},
                {QStringLiteral("options"), question.value(QStringLiteral("options")).toArray()}});
        }
        QJsonArray answers;
        const QJsonObject saved = attempt.value(QStringLiteral("answers")).toObject();
        // QJsonObject runs through its keys in sorted order, so the answers come by question id
        // and not in test order. Clients have to match them by id.
        for (auto it = saved.begin(); it != saved.end(); ++it)
            answers.append(it.value());
        QJsonArray times;
        const QJsonObject seconds = attempt.value(QStringLiteral("times")).toObject();
        for (auto it = seconds.begin(); it != seconds.end(); ++it)
            times.append(QJsonObject{
                {QStringLiteral("questionId"), it.key()}, {QStringLiteral("seconds"), it.value()}});
        const std::optional<QDateTime> deadline = deadlineOf(test, attempt);
        QJsonObject session{{QStringLiteral("attemptId"), attempt.value(QStringLiteral("attemptId"))},
            {QStringLiteral("testId"), test.value(QStringLiteral("testId"))},
            {QStringLiteral("title"), test.value(QStringLiteral("title"))},
            {QStringLiteral("instructions"), test.value(QStringLiteral("instructions"))},
            {QStringLiteral("startedAt"), attempt.value(QStringLiteral("startedAt"))},
            {QStringLiteral("deadlineAt"),
                deadline ? QJsonValue(isoMoment(*deadline)) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("bandScale"), test.value(QStringLiteral("bandScale"))},
            {QStringLiteral("listeningStartedAt"), attempt.value(QStringLiteral("listeningStartedAt"))},
            {QStringLiteral("questions"), questions}, {QStringLiteral("answers"), answers},
            {QStringLiteral("questionTimes"), times}};
        // Tests without listening get no such key, which the schema allows as the field is
        // nullable.
        if (test.value(QStringLiteral("listening")).toBool())
            session.insert(QStringLiteral("listeningAudioUrl"),
                audioAddress(QStringLiteral("listening"), text(test, "testId")));
        return session;
    }

    // One answer of a save, checked against its question and stored in the
    // shape the session answers it.
    static QJsonObject checkedAnswer(const QJsonObject &test, const QJsonObject &given)
    {
        // Made just for its argument readers, which is why it carries no caller.
        const FieldCall input{given, std::nullopt};
        const QString questionId = input.requiredText(QStringLiteral("questionId"));
        const std::optional<QJsonObject> question = questionOf(test, questionId);
        if (!question)
            throw FieldError(QStringLiteral("The answer names no question of this test."));
        const QString type = question->value(QStringLiteral("type")).toString(QStringLiteral("MCQ_SINGLE"));
        const QJsonArray chosen = given.value(QStringLiteral("selectedOptionIds")).toArray();
        for (const QJsonValue &option : chosen) {
            // A question without options refuses any chosen one, so a numeric question cannot be
            // given option ids.
            if (!recordById(question->value(QStringLiteral("options")).toArray(), option.toString()))
                throw FieldError(QStringLiteral("The answer chooses an option the question does not have."));
        }
        // Counts the entries sent, and an empty choice passes, which is how a student takes an
        // answer back.
        if (chosen.size() > 1 && type != QLatin1String("MCQ_MULTI"))
            throw FieldError(QStringLiteral("This question takes one option."));
        const QJsonArray texts = given.value(QStringLiteral("textAnswers")).toArray();
        // Fewer texts than blanks are fine, as a student may fill them one by one. A question
        // without blanks accepts none.
        if (texts.size() > question->value(QStringLiteral("blanks")).toArray().size())
            throw FieldError(QStringLiteral("The answer fills more blanks than the question has."));
        // Built anew with the same four keys each time, so unknown input keys are dropped and
        // saveAnswers can compare two answers directly. A cleared answer is still a filled object
        // here, which keeps it apart from a question never saved.
        return {{QStringLiteral("questionId"), questionId}, {QStringLiteral("selectedOptionIds"), chosen},
            {QStringLiteral("numericValue"),
                input.number(QStringLiteral("numericValue")).has_value()
                    ? given.value(QStringLiteral("numericValue"))
                    : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("textAnswers"), texts}};
    }

    // Turns the codes set in testRecord into messages. A code not named here falls through to the
    // last text, so a new code needs its own line.
    static QString refusalText(const QString &blocked)
    {
        if (blocked == QLatin1String("live"))
            return QStringLiteral("This test starts during a live class.");
        if (blocked == QLatin1String("not_open"))
            return QStringLiteral("This test is not open yet.");
        if (blocked == QLatin1String("closed"))
            return QStringLiteral("This test has closed.");
        return QStringLiteral("You have used every attempt of this test.");
    }

    // A submitted IELTS test adds its band to its module's history.
    void addIeltsPoint(const Caller &caller, const QJsonObject &test, const QJsonObject &attempt)
    {
        // Tests without a module leave the history alone. The attempt must already have
        // "submittedAt", and calling this twice for one attempt would add its band twice.
        const QString module = text(test, "ieltsModule");
        if (module.isEmpty())
            return;
        QJsonObject &progress = m_ielts.of(caller);
        // Qt's JSON values are copies, so the changed points go back into the entry, the entry
        // into the list and the list into the progress. Leaving out one of these steps loses the
        // new point.
        QJsonArray modules = progress.value(QStringLiteral("modules")).toArray();
        for (qsizetype i = 0; i < modules.size(); ++i) {
            QJsonObject entry = modules.at(i).toObject();
            if (text(entry, "module") != module)
                continue;
            QJsonArray points = entry.value(QStringLiteral("points")).toArray();
            // resultRecord gives a band only for a test with a "bandScale", so a test that names a
            // module needs one as well.
            points.append(QJsonObject{{QStringLiteral("at"), attempt.value(QStringLiteral("submittedAt"))},
                {QStringLiteral("band"), resultRecord(test, attempt).value(QStringLiteral("band"))},
                {QStringLiteral("title"), test.value(QStringLiteral("title"))}});
            entry.insert(QStringLiteral("points"), points);
            modules[i] = entry;
        }
        progress.insert(QStringLiteral("modules"), modules);
    }

    World &m_world;
    // The working store of attempts for this run: starting, saving and submitting change it in
    // place.
    PerStudent<QList<QJsonObject>> m_attempts;
    // Holds the target, the exam date and each module's points, but not the figures ielts derives
    // from them.
    PerStudent<QJsonObject> m_ielts;
};

// The field names must match the keys of the JSON records built by the methods above and by the
// results functions. A type ending in "!" promises a value, so such a key has to be written in
// every case, while the others may be null or left out.
void addTestTypes(Schema &schema)
{
    schema.addType(QStringLiteral("MyTest"),
        QStringLiteral(
            "testId: ID!, title: String!, description: String, mode: String!, questionCount: Int!, "
            "totalMarks: Float!, timeLimitMinutes: Int, windowStartAt: DateTime, windowEndAt: DateTime, "
            "attemptsAllowed: Int!, attemptsUsed: Int!, inProgressAttemptId: ID, canStart: Boolean!, "
            "blocked: String, latestAttemptId: ID"));
    // The score is nullable because summary withholds it until the result is visible.
    schema.addType(QStringLiteral("AttemptSummary"),
        QStringLiteral(
            "attemptId: ID!, testId: ID!, testTitle: String!, attemptNumber: Int!, state: String!, "
            "startedAt: DateTime!, submittedAt: DateTime, score: Float, maxScore: Float!, "
            "resultVisible: Boolean!"));
    schema.addType(QStringLiteral("MyTestSeries"),
        QStringLiteral(
            "id: ID!, title: String!, description: String, type: String!, attempted: Int!, total: Int!, "
            "tests: [MyTest!]!"));
    schema.addType(QStringLiteral("MyCourseTests"),
        QStringLiteral("courseId: ID!, courseTitle: String!, series: [MyTestSeries!]!, others: [MyTest!]!"));
    schema.addType(QStringLiteral("QuestionOption"), QStringLiteral("id: ID!, text: String!"));
    // What a student sees during the attempt. It has no field for right answers or explanations,
    // which belong to QuestionResult.
    schema.addType(QStringLiteral("AttemptQuestion"),
        QStringLiteral(
            "id: ID!, type: String!, text: String!, marks: Float!, blankCount: Int!, passageId: String, "
            "passage: String, options: [QuestionOption!]!"));
    schema.addType(QStringLiteral("SavedAnswer"),
        QStringLiteral(
            "questionId: ID!, selectedOptionIds: [String!]!, numericValue: Float, textAnswers: [String!]!"));
    schema.addType(QStringLiteral("QuestionTime"), QStringLiteral("questionId: ID!, seconds: Int!"));
    schema.addType(QStringLiteral("AttemptSession"),
        QStringLiteral(
            "attemptId: ID!, testId: ID!, title: String!, instructions: String, startedAt: DateTime!, "
            "deadlineAt: DateTime, bandScale: String, listeningAudioUrl: String, "
            "listeningStartedAt: DateTime, questions: [AttemptQuestion!]!, answers: [SavedAnswer!]!, "
            "questionTimes: [QuestionTime!]!"));
    // Only the question id is required. checkedAnswer fills in what is left out and judges the
    // rest against the question.
    schema.addInputType(QStringLiteral("AnswerInput"),
        QStringLiteral("questionId: String!, selectedOptionIds: [String!], numericValue: Float, textAnswers: "
                       "[String!]"));
    schema.addInputType(
        QStringLiteral("QuestionTimeInput"), QStringLiteral("questionId: String!, seconds: Int!"));
    schema.addType(
        QStringLiteral("QuestionBlank"), QStringLiteral("accepted: [String!]!, min: Float, max: Float"));
    schema.addType(QStringLiteral("QuestionResult"),
        QStringLiteral(
            "questionId: ID!, type: String!, text: String!, options: [QuestionOption!]!, "
            "selectedOptionIds: [String!]!, numericValue: Float, correctOptionIds: [String!]!, "
            "correctValue: Float, explanation: String, isCorrect: Boolean!, isAnswered: Boolean!, "
            "marksAwarded: Float!, textAnswers: [String!]!, blanks: [QuestionBlank!]!, passageId: String, "
            "passage: String, timeSpentSeconds: Int, answerChanges: Int!"));
    // "passed" and "band" are nullable, as they exist only for tests with a pass mark or a band
    // scale.
    schema.addType(QStringLiteral("AttemptResult"),
        QStringLiteral(
            "attemptId: ID!, testId: ID!, testTitle: String!, score: Float!, maxScore: Float!, "
            "correctCount: Int!, wrongCount: Int!, unansweredCount: Int!, passed: Boolean, "
            "submittedAt: DateTime, band: Float, bandScale: String, questions: [QuestionResult!]!"));
    schema.addType(QStringLiteral("TestStanding"),
        QStringLiteral("rank: Int!, of: Int!, percentile: Float!, averageScore: Float!, topperScore: Float!, "
                       "averageTimeSeconds: Int"));
    schema.addType(QStringLiteral("CourseLink"),
        QStringLiteral(
            "courseId: ID!, courseTitle: String!, subjectId: ID, subjectTitle: String, unitId: ID, "
            "unitTitle: String"));
    // Serves subjects as well as topics, and for a subject "nodeId" holds the value the questions
    // carry in "subject".
    schema.addType(QStringLiteral("TopicAccuracy"),
        QStringLiteral("nodeId: ID!, title: String!, path: [String!]!, questionCount: Int!, attempted: Int!, "
                       "correct: Int!, accuracy: Float, scorePercent: Float!, strength: String!, "
                       "courseLinks: [CourseLink!]!"));
    schema.addType(QStringLiteral("DifficultyAccuracy"),
        QStringLiteral("difficulty: String!, questionCount: Int!, correct: Int!, scorePercent: Float!, "
                       "strength: String!"));
    schema.addType(QStringLiteral("QuestionInsight"),
        QStringLiteral(
            "questionId: ID!, number: Int!, text: String!, isAnswered: Boolean!, isCorrect: Boolean!, "
            "seconds: Int, answerChanges: Int!"));
    schema.addType(QStringLiteral("AttemptAnalysis"),
        QStringLiteral(
            "attemptId: ID!, score: Float!, maxScore: Float!, scorePercent: Float!, accuracy: Float, "
            "questionCount: Int!, attemptedCount: Int!, timeTakenSeconds: Int, timeLimitSeconds: Int, "
            "standing: TestStanding!, subjects: [TopicAccuracy!]!, topics: [TopicAccuracy!]!, "
            "weakTopics: [TopicAccuracy!]!, difficulties: [DifficultyAccuracy!]!, "
            "timeRecorded: Boolean!, changedAnswerCount: Int!, slowestQuestions: [QuestionInsight!]!"));
    schema.addType(QStringLiteral("TrendPoint"),
        QStringLiteral(
            "attemptId: ID!, testTitle: String!, submittedAt: DateTime, scorePercent: Float!, rank: Int, "
            "of: Int, percentile: Float, averageScorePercent: Float, topperScorePercent: Float"));
    schema.addType(QStringLiteral("TrendScore"), QStringLiteral("scorePercent: Float!"));
    schema.addType(QStringLiteral("SubjectTrend"),
        QStringLiteral(
            "title: String!, questionCount: Int!, correct: Int!, scorePercent: Float!, strength: String!, "
            "points: [TrendScore!]!"));
    // The three averages are null until there is a submitted attempt with visible results.
    schema.addType(QStringLiteral("TestProgress"),
        QStringLiteral(
            "testsAssigned: Int!, testsTaken: Int!, averageScorePercent: Float, averageRank: Float, "
            "averagePercentile: Float, trend: [TrendPoint!]!, subjects: [SubjectTrend!]!, "
            "weakTopics: [TopicAccuracy!]!"));
    schema.addType(
        QStringLiteral("IeltsBandPoint"), QStringLiteral("at: DateTime!, band: Float!, title: String"));
    // "latest" and "best" stay unset until the module has its first point.
    schema.addType(QStringLiteral("IeltsModule"),
        QStringLiteral("module: String!, latest: Float, best: Float, points: [IeltsBandPoint!]!"));
    schema.addType(QStringLiteral("IeltsProgress"),
        QStringLiteral("targetBand: Float, examDate: String, overallBand: Float, modules: [IeltsModule!]!"));
}

} // namespace

void addTestsFields(Schema &schema, World &world)
{
    addTestTypes(schema);
    // Each handler below holds a share of this object, so it lives as long as the last of them,
    // and an attempt opened by one field is seen by the others. It refers to the World, which has
    // to outlive the handlers.
    const auto fields = std::make_shared<TestsFields>(world);

    schema.addQuery(QStringLiteral("Quorvel_tutorMyTests: [MyTest!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->myTests(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyAttempts: [AttemptSummary!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->myAttempts(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyCourseTests(courseId: String!): MyCourseTests!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->myCourseTests(call.signedIn(), call.requiredText(QStringLiteral("courseId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorStartAttempt(testId: String!): AttemptSession!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->startAttempt(call.signedIn(), call.requiredText(QStringLiteral("testId")));
        });
    // The whole call is handed on, because saveAnswers reads the lists of answers and times from
    // its arguments itself.
    schema.addMutation(
        QStringLiteral("Quorvel_tutorSaveAnswers(attemptId: String!, answers: [AnswerInput!]!, "
                       "times: [QuestionTimeInput!]): Boolean!"),
        Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->saveAnswers(call.signedIn(), call); });
    schema.addMutation(QStringLiteral("Quorvel_tutorSubmitAttempt(attemptId: String!): AttemptSummary!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->submitAttempt(call.signedIn(), call.requiredText(QStringLiteral("attemptId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorStartListening(attemptId: String!): DateTime!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->startListening(call.signedIn(), call.requiredText(QStringLiteral("attemptId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyResult(attemptId: String!): AttemptResult!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->myResult(call.signedIn(), call.requiredText(QStringLiteral("attemptId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyAttemptAnalysis(attemptId: String!): AttemptAnalysis!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->analysis(call.signedIn(), call.requiredText(QStringLiteral("attemptId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyTestProgress: TestProgress!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->progress(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyIeltsProgress: IeltsProgress!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->ielts(call.signedIn()); });
    // Both arguments are optional, and leaving one out clears it. The answer is the full progress,
    // so the client need not query again.
    schema.addMutation(
        QStringLiteral("Quorvel_setTutorMyIeltsTarget(band: Float, examDate: String): IeltsProgress!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->setIeltsTarget(call.signedIn(), call);
        });
}

} // namespace qv::sample
