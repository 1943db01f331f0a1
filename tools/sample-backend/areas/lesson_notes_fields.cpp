/*
 * Answers a student's GraphQL calls about one lesson: notes at a second of it, a like or dislike,
 * comment threads, and star ratings. addLessonNotesFields registers the types and then one query
 * or mutation for each action, and their handlers share a single LessonNotesFields object. A
 * handler reads the arguments and passes them with the caller to that object, which looks the
 * material up through the CourseRun, checks the input, changes its data and returns a JSON record
 * built afresh. Notes and reactions are kept in the CourseRun's state for the caller, while
 * comment boards, ratings and rating averages are kept in the object itself, seeded from the
 * coaching's data when first needed. Checks come before changes, so a refused call leaves the
 * stored data as it was.
 */
#include "areas/lesson_notes_fields.h"

#include "graphql/schema.h"
#include "run/area_records.h"
#include "run/course_run.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// Compared with QString::size(), which counts UTF-16 units, so a character outside the basic
// plane, such as most emoji, counts as two.
constexpr qsizetype kLongestComment = 2000;
constexpr qsizetype kLongestNoteTitle = 120;

// Optional texts are stored as null when empty, so a client has one form of "nothing written" to
// handle instead of both null and an empty string.
QJsonValue noteTextOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// The text of a comment or reply: trimmed, not empty, not too long.
QString commentBody(const QString &body)
{
    // Trimming comes first, so a text of nothing but spaces is refused as empty, and spaces around
    // a text do not count towards the limit.
    const QString trimmed = body.trimmed();
    if (trimmed.isEmpty())
        throw FieldError(QStringLiteral("Write something first."));
    if (trimmed.size() > kLongestComment)
        throw FieldError(QStringLiteral("A comment can be at most %1 characters long.").arg(kLongestComment));
    return trimmed;
}

// A second of a material: not negative, and within a video's length.
std::optional<qint64> secondOf(const FieldCall &input, const QJsonObject &material)
{
    // An absent second stays an empty optional, and the callers store it as null: the note or
    // comment is then about the lesson as a whole.
    const std::optional<qint64> second = input.integer(QStringLiteral("atSeconds"));
    // A material without durationSeconds reads as 0 here, which switches the upper bound off and
    // leaves only the check for negative values. With a duration of 600, second 600 is still
    // accepted and 601 is refused.
    const double duration = material.value(QStringLiteral("durationSeconds")).toDouble();
    if (second && (*second < 0 || (duration > 0 && *second > duration)))
        throw FieldError(QStringLiteral("That moment is not in the lesson."));
    return second;
}

// The note input (atSeconds, title, body) checked and stored on `note`.
void fillNote(QJsonObject &note, const FieldCall &input, const QJsonObject &material)
{
    // The checks on the title and the second all run before the first insert. The length is
    // measured on the trimmed title, which is also what gets stored.
    const QString title = input.requiredText(QStringLiteral("title")).trimmed();
    if (title.isEmpty())
        throw FieldError(QStringLiteral("Give the note a title."));
    if (title.size() > kLongestNoteTitle)
        throw FieldError(
            QStringLiteral("A note's title can be at most %1 characters long.").arg(kLongestNoteTitle));
    const std::optional<qint64> second = secondOf(input, material);
    // Null is written explicitly, and not skipped, so that an update sent without a second clears
    // the one the note had before. The body below works the same way: leaving it out of an update
    // empties it.
    note.insert(QStringLiteral("atSeconds"), second ? QJsonValue(*second) : QJsonValue(QJsonValue::Null));
    note.insert(QStringLiteral("title"), title);
    note.insert(QStringLiteral("body"),
        noteTextOrNull(input.text(QStringLiteral("body")).value_or(QString()).trimmed()));
}

// Holds the data and rules behind the fields. The registered handlers share one instance, so what
// one call stores the next one sees; the three hashes fill lazily and are not written back to the
// world. The public methods return records made for the caller, never references to the stored
// objects, while the private board, ownThread, ownNote and myRatings return references that write
// straight through.
class LessonNotesFields
{
public:
    explicit LessonNotesFields(std::shared_ptr<CourseRun> run) : m_run(std::move(run)) { }

    // Notes.

    QJsonArray myNotes(const Caller &caller, const QString &courseId)
    {
        const QJsonObject course = m_run->courseFor(caller, courseId);
        // The course's material ids in the order the catalog visits them. The list serves twice:
        // as a filter that drops notes from other courses, and as the sort key below.
        QStringList order;
        CourseCatalog::forEachMaterial(
            course, [&](const MaterialPlace &place) { order.append(idOf(place.material)); });
        QList<QJsonObject> notes;
        for (const QJsonObject &note : m_run->state(caller).notes) {
            if (order.contains(note.value(QStringLiteral("materialId")).toString()))
                notes.append(note);
        }
        // Sorts by the material's place in the course, then by second. A note without a second
        // reads as 0 and so stands at the start of its lesson; the stable sort keeps notes with
        // equal keys in the order they were added. With materials m1, m2 and notes m2 at 10, m1 at
        // 50 and m1 without a second, the result is m1 without, m1 at 50, m2 at 10. Both ids are
        // known to be in the list, since the loop above let no others through.
        std::stable_sort(notes.begin(), notes.end(), [&](const QJsonObject &a, const QJsonObject &b) {
            const qsizetype placeA = order.indexOf(a.value(QStringLiteral("materialId")).toString());
            const qsizetype placeB = order.indexOf(b.value(QStringLiteral("materialId")).toString());
            if (placeA != placeB)
                return placeA < placeB;
            return a.value(QStringLiteral("atSeconds")).toInteger()
                < b.value(QStringLiteral("atSeconds")).toInteger();
        });
        QJsonArray list;
        for (const QJsonObject &note : notes)
            list.append(noteRecord(*m_run, caller, note));
        return list;
    }

    QJsonObject addNote(const Caller &caller, const QString &materialId, const FieldCall &input)
    {
        // Looked up before the note is built, because the material's length is needed to check the
        // second.
        const MaterialPlace place = m_run->placeFor(caller, materialId);
        QJsonObject note{{QStringLiteral("id"), newRecordId(QStringLiteral("note"))},
            {QStringLiteral("materialId"), materialId}};
        fillNote(note, input, place.material);
        // The plain note is stored; the lesson title and number that noteRecord adds are worked
        // out again for each answer and so cannot go stale in the list.
        m_run->state(caller).notes.append(note);
        return noteRecord(*m_run, caller, note);
    }

    QJsonObject updateNote(const Caller &caller, const QString &noteId, const FieldCall &input)
    {
        // A reference into the student's note list, so no note may be added or removed between
        // here and the assignment below.
        QJsonObject &note = ownNote(caller, noteId);
        // The material comes from the stored note and not from the input, so an update can change
        // a note's text and second but cannot move it to another lesson.
        const MaterialPlace place
            = m_run->placeFor(caller, note.value(QStringLiteral("materialId")).toString());
        // The changes are made on a copy and assigned at the end, so an exception while the input
        // is being read leaves the stored note whole.
        QJsonObject changed = note;
        fillNote(changed, input, place.material);
        note = changed;
        return noteRecord(*m_run, caller, note);
    }

    bool deleteNote(const Caller &caller, const QString &noteId)
    {
        // Called only for its check: an unknown id ends in notFound there, so true is returned
        // just for a note that existed.
        ownNote(caller, noteId);
        m_run->state(caller).notes.removeIf([&](const QJsonObject &note) { return idOf(note) == noteId; });
        return true;
    }

    QJsonObject react(const Caller &caller, const QString &materialId, const std::optional<QString> &reaction)
    {
        // The returned place is not used. The call stands first so that if it throws, the stored
        // reaction has not been touched.
        m_run->placeFor(caller, materialId);
        if (reaction && *reaction != QLatin1String("LIKE") && *reaction != QLatin1String("DISLIKE"))
            throw FieldError(QStringLiteral("A reaction is LIKE or DISLIKE."));
        // A student has one reaction for each material id, so a DISLIKE replaces an earlier LIKE.
        // A missing reaction takes the entry away, and doing so twice does no harm.
        if (reaction)
            m_run->state(caller).reactions.insert(materialId, *reaction);
        else
            m_run->state(caller).reactions.remove(materialId);
        return {
            {QStringLiteral("reaction"), reaction ? QJsonValue(*reaction) : QJsonValue(QJsonValue::Null)}};
    }

    // Comments.

    QJsonArray lessonComments(const Caller &caller, const QString &materialId)
    {
        m_run->placeFor(caller, materialId);
        QList<QJsonObject> threads;
        for (const QJsonObject &thread : board(caller)) {
            // A hidden thread is still listed for the student who wrote it, while others in the
            // coaching do not get it.
            const bool mine = thread.value(QStringLiteral("studentId")).toString() == caller.studentId;
            if (thread.value(QStringLiteral("materialId")).toString() == materialId
                && (mine || !thread.value(QStringLiteral("hidden")).toBool()))
                threads.append(threadRecord(caller, thread));
        }
        return newestFirst(threads);
    }

    // Looks through the whole board of the coaching, not one lesson, and returns the caller's own
    // threads, hidden ones included. Reading them here does not clear their unread mark;
    // readComments does that.
    QJsonArray myComments(const Caller &caller, bool unreadOnly)
    {
        QList<QJsonObject> threads;
        for (const QJsonObject &thread : board(caller)) {
            if (thread.value(QStringLiteral("studentId")).toString() == caller.studentId
                && (!unreadOnly || thread.value(QStringLiteral("unread")).toBool()))
                threads.append(threadRecord(caller, thread));
        }
        return newestFirst(threads);
    }

    QJsonObject postComment(const Caller &caller, const QString &materialId, const FieldCall &input)
    {
        const MaterialPlace place = m_run->placeFor(caller, materialId);
        const QString body = commentBody(input.requiredText(QStringLiteral("body")));
        const std::optional<qint64> second = secondOf(input, place.material);
        const bool onYoutube = input.flag(QStringLiteral("onYoutube")).value_or(false);
        // No "hidden" or "unread" key is set: threadRecord reads a missing flag as false, so a new
        // comment starts visible and read. The student's name is copied in as it is now and is not
        // looked up again later.
        QJsonObject thread{{QStringLiteral("id"), newRecordId(QStringLiteral("cmt"))},
            {QStringLiteral("materialId"), materialId}, {QStringLiteral("studentId"), caller.studentId},
            {QStringLiteral("studentName"), nameOf(caller)},
            {QStringLiteral("atSeconds"), second ? QJsonValue(*second) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("body"), body}, {QStringLiteral("at"), isoMoment(m_run->now())},
            // The student has not connected a channel, so a copy there cannot be made.
            {QStringLiteral("youtube"),
                onYoutube ? QJsonValue(QStringLiteral("NOT_CONNECTED")) : QJsonValue()},
            {QStringLiteral("replies"), QJsonArray()}};
        // New threads go to the front. The sort in newestFirst is stable, so of two threads with
        // the same last moment the one posted later is still listed first.
        board(caller).prepend(thread);
        return threadRecord(caller, thread);
    }

    QJsonObject reply(const Caller &caller, const QString &commentId, const QString &body)
    {
        QJsonObject &thread = ownThread(caller, commentId);
        // The replies are taken out as a copy, since a QJsonArray is a value; the changed array
        // must be inserted back or the reply would be lost. commentBody throws while the new reply
        // is being built, before the thread is touched.
        QJsonArray replies = thread.value(QStringLiteral("replies")).toArray();
        replies.append(QJsonObject{{QStringLiteral("id"), newRecordId(QStringLiteral("rep"))},
            {QStringLiteral("author"), QStringLiteral("STUDENT")},
            {QStringLiteral("authorName"), nameOf(caller)}, {QStringLiteral("body"), commentBody(body)},
            {QStringLiteral("at"), isoMoment(m_run->now())}});
        thread.insert(QStringLiteral("replies"), replies);
        return threadRecord(caller, thread);
    }

    // Changes the opening comment when no reply id is given, otherwise that one reply. Only the
    // text and editedAt change; "at" stays, and as lastAt is taken from the "at" values, an edit
    // does not move the thread up the list.
    QJsonObject edit(const Caller &caller, const QString &commentId, const QString &body,
        const std::optional<QString> &replyId)
    {
        QJsonObject &thread = ownThread(caller, commentId);
        const QString text = commentBody(body);
        const QString now = isoMoment(m_run->now());
        if (!replyId) {
            thread.insert(QStringLiteral("body"), text);
            thread.insert(QStringLiteral("editedAt"), now);
            return threadRecord(caller, thread);
        }
        QJsonArray replies = thread.value(QStringLiteral("replies")).toArray();
        // ownReply throws for an unknown reply or one by somebody else, so the array is changed
        // only at an index that has been checked.
        const qsizetype at = ownReply(replies, *replyId);
        QJsonObject reply = replies.at(at).toObject();
        reply.insert(QStringLiteral("body"), text);
        reply.insert(QStringLiteral("editedAt"), now);
        replies[at] = reply;
        thread.insert(QStringLiteral("replies"), replies);
        return threadRecord(caller, thread);
    }

    bool remove(const Caller &caller, const QString &commentId, const std::optional<QString> &replyId)
    {
        QJsonObject &thread = ownThread(caller, commentId);
        if (!replyId) {
            // The whole thread goes, with the replies inside it, the teacher's included. The
            // reference "thread" must not be used after this line, as its entry is gone from the
            // list.
            board(caller).removeIf([&](const QJsonObject &entry) { return idOf(entry) == commentId; });
            return true;
        }
        QJsonArray replies = thread.value(QStringLiteral("replies")).toArray();
        // Taking out the latest reply also lowers the thread's lastAt the next time a record is
        // made, so the thread can sink in the list.
        replies.removeAt(ownReply(replies, *replyId));
        thread.insert(QStringLiteral("replies"), replies);
        return true;
    }

    // Clears the unread mark on the caller's threads, for one lesson or, without a material id,
    // for the whole board. The result counts the threads that were unread until now, so calling it
    // again at once gives 0.
    qint64 readComments(const Caller &caller, const std::optional<QString> &materialId)
    {
        if (materialId)
            m_run->placeFor(caller, *materialId);
        qint64 marked = 0;
        // The loop variable must be a non-const reference, or the marks would be cleared on
        // copies.
        for (QJsonObject &thread : board(caller)) {
            if (thread.value(QStringLiteral("studentId")).toString() == caller.studentId
                && thread.value(QStringLiteral("unread")).toBool()
                && (!materialId || thread.value(QStringLiteral("materialId")).toString() == *materialId)) {
                thread.insert(QStringLiteral("unread"), false);
                ++marked;
            }
        }
        return marked;
    }

    // Ratings.

    QJsonObject rating(const Caller &caller, const QString &materialId)
    {
        const MaterialPlace place = m_run->placeFor(caller, materialId);
        const QJsonObject settings = ratingSettings(caller);
        // Empty when the student has neither rated nor declined; the reads below then give false
        // for "declined" and an empty array for "tags".
        const QJsonObject mine = myRatings(caller).value(materialId);
        const QJsonObject stats = statsOf(caller, materialId);
        const QJsonObject material = m_run->materialRecord(caller, place.material);
        const bool live = kindOf(place.material) == QLatin1String("LIVE");
        QJsonObject rating{{QStringLiteral("materialId"), materialId},
            {QStringLiteral("source"),
                live ? QJsonValue(QStringLiteral("LIVE")) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("enabled"), settings.value(QStringLiteral("enabled")).toBool()},
            {QStringLiteral("eligible"), eligible(caller, place.material)},
            {QStringLiteral("declined"), mine.value(QStringLiteral("declined")).toBool()},
            {QStringLiteral("tags"), mine.value(QStringLiteral("tags")).toArray()},
            {QStringLiteral("tagOptions"), settings.value(QStringLiteral("tagOptions"))},
            {QStringLiteral("promptPercent"), settings.value(QStringLiteral("promptPercent")).toInt(70)},
            {QStringLiteral("watchedPercent"), material.value(QStringLiteral("watchedPercent"))},
            {QStringLiteral("average"), stats.value(QStringLiteral("average"))},
            {QStringLiteral("count"), stats.value(QStringLiteral("count")).toInt()},
            {QStringLiteral("courseAverage"),
                settings.value(QStringLiteral("courseAverages")).toObject().value(idOf(place.course))}};
        // Copied without a default. Before a rating is given these values are undefined, and
        // QJsonObject::insert adds no key for an undefined value, so the three fields are simply
        // absent from the record.
        for (const char *key : {"stars", "comment", "ratedAt"})
            rating.insert(QLatin1String(key), mine.value(QLatin1String(key)));
        return rating;
    }

    // Stores or replaces the caller's rating and moves the lesson's average along with it. The
    // checks run in order, from the coaching's setting through eligibility to the input, and
    // nothing is written until they have all passed.
    QJsonObject rate(const Caller &caller, const QString &materialId, const FieldCall &input)
    {
        const MaterialPlace place = m_run->placeFor(caller, materialId);
        const QJsonObject settings = ratingSettings(caller);
        if (!settings.value(QStringLiteral("enabled")).toBool())
            throw FieldError(QStringLiteral("Lesson ratings are turned off for this coaching."));
        if (!eligible(caller, place.material))
            throw FieldError(QStringLiteral("Watch more of the lesson before rating it."));
        // Missing stars become 0, which the range check refuses, so one message covers both cases.
        const qint64 stars = input.integer(QStringLiteral("stars")).value_or(0);
        if (stars < 1 || stars > 5)
            throw FieldError(QStringLiteral("Give one to five stars."));
        const QJsonArray options = settings.value(QStringLiteral("tagOptions")).toArray();
        const QJsonArray tags = input.arguments.value(QStringLiteral("tags")).toArray();
        // Tags must match the coaching's options exactly, as JSON values; a tag in another letter
        // case is refused. An empty list passes.
        for (const QJsonValue &tag : tags) {
            if (!options.contains(tag))
                throw FieldError(
                    QStringLiteral("\"%1\" is not one of the rating's tags.").arg(tag.toString()));
        }
        const QString comment = input.text(QStringLiteral("comment")).value_or(QString()).trimmed();
        if (comment.size() > 500)
            throw FieldError(QStringLiteral("A rating's comment can be at most 500 characters long."));

        QJsonObject stats = statsOf(caller, materialId);
        const QJsonObject earlier = myRatings(caller).value(materialId);
        // Only the average and the count are kept, so the sum of stars is worked out from them.
        // With an average of 4.5 from 2 ratings the sum is 9; a first rating of 3 makes it 12 from
        // 3, an average of 4.0. If the same student then changes 3 to 5, the sum goes 12 - 3 + 5 =
        // 14, still from 3, and the average becomes 4.7.
        double total = stats.value(QStringLiteral("average")).toDouble()
            * stats.value(QStringLiteral("count")).toInt();
        qint64 count = stats.value(QStringLiteral("count")).toInt();
        // Tests for stars and not for a record, because a student who only declined has a record
        // without stars and must be counted as new. A seeded rating with stars is taken as already
        // part of the seeded average.
        if (earlier.contains(QStringLiteral("stars")))
            total -= earlier.value(QStringLiteral("stars")).toDouble();
        else
            ++count;
        total += double(stars);
        stats.insert(QStringLiteral("count"), count);
        // Multiplying by 10, rounding and dividing by 10 keeps one decimal: 4.666 becomes 46.66,
        // then 47, then 4.7.
        stats.insert(QStringLiteral("average"), std::round(total / double(count) * 10) / 10);
        m_stats[statsKey(caller, materialId)] = stats;
        // The record is replaced as a whole, so an earlier "declined" mark disappears once the
        // student does rate.
        myRatings(caller).insert(materialId,
            QJsonObject{{QStringLiteral("stars"), stars}, {QStringLiteral("tags"), tags},
                {QStringLiteral("comment"), noteTextOrNull(comment)},
                {QStringLiteral("ratedAt"), isoMoment(m_run->now())}});
        return rating(caller, materialId);
    }

    QJsonObject decline(const Caller &caller, const QString &materialId)
    {
        m_run->placeFor(caller, materialId);
        // Works on a copy of the present record, so declining after a rating keeps the stars, tags
        // and comment. The lesson's average and count are left alone.
        QJsonObject mine = myRatings(caller).value(materialId);
        mine.insert(QStringLiteral("declined"), true);
        myRatings(caller).insert(materialId, mine);
        return rating(caller, materialId);
    }

private:
    QString nameOf(const Caller &caller) const
    {
        return m_run->world().student(caller).value(QStringLiteral("displayName")).toString();
    }

    // The comment threads of the caller's coaching.
    QList<QJsonObject> &board(const Caller &caller)
    {
        // One board serves all students of a coaching. It is copied from the coaching's
        // lessonComments the first time it is asked for, and from then on this copy is the one
        // read and changed. The reference returned is good only until another board is inserted
        // into the hash, so do not hold it across a call for a different coaching.
        auto threads = m_boards.find(caller.coachingCode);
        if (threads == m_boards.end()) {
            QList<QJsonObject> seeded;
            for (const QJsonValue &thread : m_run->world()
                                                .coaching(caller.coachingCode)
                                                .value(QStringLiteral("lessonComments"))
                                                .toArray())
                seeded.append(thread.toObject());
            threads = m_boards.insert(caller.coachingCode, seeded);
        }
        return *threads;
    }

    // Finds a thread the caller may change. Another student's thread gives FORBIDDEN, an unknown
    // id ends in notFound. The reference points into the board, so edits take effect at once, and
    // adding or removing threads makes it invalid.
    QJsonObject &ownThread(const Caller &caller, const QString &commentId)
    {
        for (QJsonObject &thread : board(caller)) {
            if (idOf(thread) != commentId)
                continue;
            if (thread.value(QStringLiteral("studentId")).toString() != caller.studentId)
                throw FieldError(
                    QStringLiteral("You can only change your own comments."), QStringLiteral("FORBIDDEN"));
            return thread;
        }
        notFound(QStringLiteral("The comment"));
    }

    // Gives the index of a reply the student wrote. Checking the author's role is enough, because
    // callers have already been through ownThread and replies marked STUDENT are added here only
    // by the thread's owner. The index fits the array passed in, so use it before changing that
    // array.
    static qsizetype ownReply(const QJsonArray &replies, const QString &replyId)
    {
        for (qsizetype i = 0; i < replies.size(); ++i) {
            const QJsonObject reply = replies.at(i).toObject();
            if (idOf(reply) != replyId)
                continue;
            if (reply.value(QStringLiteral("author")).toString() != QLatin1String("STUDENT"))
                throw FieldError(
                    QStringLiteral("You can only change your own replies."), QStringLiteral("FORBIDDEN"));
            return i;
        }
        notFound(QStringLiteral("The reply"));
    }

    // Searches only the caller's own notes, so another student's note id ends in notFound, unlike
    // a comment thread, where it gives FORBIDDEN.
    QJsonObject &ownNote(const Caller &caller, const QString &noteId)
    {
        for (QJsonObject &note : m_run->state(caller).notes) {
            if (idOf(note) == noteId)
                return note;
        }
        notFound(QStringLiteral("The note"));
    }

    // Turns a stored thread into the record the caller sees. It works on a copy, because "mine",
    // "unread" and the lesson's titles depend on who is asking and must not get into the shared
    // board.
    QJsonObject threadRecord(const Caller &caller, const QJsonObject &thread) const
    {
        QJsonObject record = thread;
        const bool mine = thread.value(QStringLiteral("studentId")).toString() == caller.studentId;
        const std::optional<MaterialPlace> place
            = m_run->catalog(caller).place(thread.value(QStringLiteral("materialId")).toString());
        // When the caller's catalog has no place for the material, the course and lesson details
        // are left out, and the thread is still returned.
        if (place) {
            record.insert(QStringLiteral("courseId"), idOf(place->course));
            record.insert(QStringLiteral("courseTitle"), place->course.value(QStringLiteral("title")));
            record.insert(QStringLiteral("materialTitle"), place->material.value(QStringLiteral("title")));
            record.insert(QStringLiteral("materialKind"), kindOf(place->material));
        }
        // Starts from the thread's own moment and rises with each later reply, so a thread without
        // replies has its posting time as lastAt.
        QString lastAt = thread.value(QStringLiteral("at")).toString();
        QJsonArray replies;
        for (const QJsonValue &entry : thread.value(QStringLiteral("replies")).toArray()) {
            QJsonObject reply = entry.toObject();
            // STUDENT means the thread's owner, so a reply is the caller's only if the thread is
            // as well; to other students the same reply shows as not theirs.
            reply.insert(QStringLiteral("mine"),
                mine && reply.value(QStringLiteral("author")).toString() == QLatin1String("STUDENT"));
            lastAt = std::max(lastAt, reply.value(QStringLiteral("at")).toString());
            replies.append(reply);
        }
        record.insert(QStringLiteral("replies"), replies);
        record.insert(QStringLiteral("lastAt"), lastAt);
        record.insert(QStringLiteral("mine"), mine);
        // Only the author learns that a thread is unread. The flags are inserted even when the
        // stored thread lacks them, since the schema declares them as never null.
        record.insert(QStringLiteral("unread"), mine && thread.value(QStringLiteral("unread")).toBool());
        record.insert(QStringLiteral("hidden"), thread.value(QStringLiteral("hidden")).toBool());
        return record;
    }

    // Latest activity first; the backend's moments are all UTC ISO texts, so
    // they sort as texts.
    static QJsonArray newestFirst(QList<QJsonObject> threads)
    {
        // A thread posted on the 1st with a reply on the 9th comes before one posted on the 5th
        // without replies.
        std::stable_sort(threads.begin(), threads.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QStringLiteral("lastAt")).toString()
                > b.value(QStringLiteral("lastAt")).toString();
        });
        QJsonArray list;
        for (const QJsonObject &thread : threads)
            list.append(thread);
        return list;
    }

    // A coaching without this section gives an empty object, in which "enabled" reads as false, so
    // ratings are off unless the data turns them on.
    QJsonObject ratingSettings(const Caller &caller) const
    {
        return m_run->world().coaching(caller.coachingCode).value(QStringLiteral("lessonRatings")).toObject();
    }

    // A video watched past the prompt share, a document read, a live class
    // that has ended.
    bool eligible(const Caller &caller, const QJsonObject &material) const
    {
        // Each kind has its own test, and the live test must come before the others. For a video
        // the limit itself is enough: with the default of 70, a share of 70 percent passes and 69
        // does not, and a video without a watched share counts as 0.
        if (kindOf(material) == QLatin1String("LIVE"))
            return m_run->liveStage(material) == QLatin1String("ENDED");
        if (!isVideoMaterial(material))
            return m_run->done(caller, material);
        const qint64 percent
            = m_run->materialRecord(caller, material).value(QStringLiteral("watchedPercent")).toInt();
        return percent >= ratingSettings(caller).value(QStringLiteral("promptPercent")).toInt(70);
    }

    // The caller's ratings by material id, seeded from the coaching's byStudent data on first use.
    // An entry may hold a full rating, just a "declined" mark, or both. As with board, the
    // reference lasts only until another student's entry is inserted.
    QHash<QString, QJsonObject> &myRatings(const Caller &caller)
    {
        const QString key = studentKey(caller);
        auto ratings = m_ratings.find(key);
        if (ratings == m_ratings.end()) {
            QHash<QString, QJsonObject> seeded;
            const QJsonObject given = ratingSettings(caller)
                                          .value(QStringLiteral("byStudent"))
                                          .toObject()
                                          .value(caller.studentId)
                                          .toObject();
            for (auto it = given.begin(); it != given.end(); ++it)
                seeded.insert(it.key(), it.value().toObject());
            ratings = m_ratings.insert(key, seeded);
        }
        return *ratings;
    }

    // The coaching is part of the key so that equal material ids in two coachings keep separate
    // averages: coaching C1 and material m7 give "C1|m7".
    static QString statsKey(const Caller &caller, const QString &materialId)
    {
        return caller.coachingCode + u'|' + materialId;
    }

    // Until somebody rates the lesson in this run the coaching's seeded figures are returned;
    // after that the stored entry hides them. A lesson with neither gives an empty object, which
    // rate reads as an average and count of 0.
    QJsonObject statsOf(const Caller &caller, const QString &materialId) const
    {
        return m_stats.value(statsKey(caller, materialId),
            ratingSettings(caller).value(QStringLiteral("stats")).toObject().value(materialId).toObject());
    }

    std::shared_ptr<CourseRun> m_run;
    QHash<QString, QList<QJsonObject>> m_boards; // comment threads by coaching
    QHash<QString, QHash<QString, QJsonObject>> m_ratings; // by student: material id → rating
    QHash<QString, QJsonObject> m_stats; // by coaching and material: {average, count}
};

void addLessonNotesTypes(Schema &schema)
{
    // The lesson title and number may be null because noteRecord leaves them out when it cannot
    // place the material. A change to the keys of a record has to be matched in these type texts.
    schema.addType(QStringLiteral("Note"),
        QStringLiteral("id: ID!, materialId: ID!, materialTitle: String, number: String, atSeconds: Int, "
                       "title: String!, body: String"));
    schema.addInputType(
        QStringLiteral("NoteInput"), QStringLiteral("atSeconds: Int, title: String!, body: String"));
    // The type is registered by name alone; that the value is LIKE or DISLIKE is checked in react.
    schema.addLeafType(QStringLiteral("Reaction"));
    schema.addType(QStringLiteral("MaterialReaction"), QStringLiteral("reaction: String"));
    schema.addType(QStringLiteral("CommentReply"),
        QStringLiteral("id: ID!, author: String!, authorName: String, body: String!, at: DateTime!, "
                       "editedAt: DateTime, mine: Boolean!"));
    schema.addType(QStringLiteral("LessonComment"),
        QStringLiteral(
            "id: ID!, courseId: ID, courseTitle: String, materialId: ID!, materialTitle: String, "
            "materialKind: String, studentId: ID!, studentName: String, atSeconds: Int, body: String!, "
            "at: DateTime!, editedAt: DateTime, lastAt: DateTime!, hidden: Boolean!, "
            "unread: Boolean!, mine: Boolean!, youtube: String, replies: [CommentReply!]!"));
    schema.addInputType(
        QStringLiteral("CommentInput"), QStringLiteral("body: String!, atSeconds: Int, onYoutube: Boolean"));
    // Stars, comment and ratedAt may be null, as rating leaves them out until the student has
    // rated.
    schema.addType(QStringLiteral("MyLessonRating"),
        QStringLiteral(
            "materialId: ID!, source: String, enabled: Boolean!, eligible: Boolean!, "
            "declined: Boolean!, stars: Int, tags: [String!]!, comment: String, ratedAt: DateTime, "
            "tagOptions: [String!]!, promptPercent: Int!, watchedPercent: Int, average: Float, "
            "count: Int!, courseAverage: Float"));
    schema.addInputType(QStringLiteral("LessonRatingInput"),
        QStringLiteral("stars: Int!, tags: [String!]!, comment: String"));
}

} // namespace

// Adds the lesson's title and number to a copy of the note, leaving the stored one as it is. If
// the caller's catalog does not hold the material, the note comes back without them.
QJsonObject noteRecord(CourseRun &run, const Caller &caller, const QJsonObject &note)
{
    QJsonObject record = note;
    if (const auto place = run.catalog(caller).place(note.value(QStringLiteral("materialId")).toString())) {
        record.insert(QStringLiteral("materialTitle"), place->material.value(QStringLiteral("title")));
        // The entry counts from 0 and the shown number from 1: entry 0 of the topic numbered 3
        // gives "3.1". A negative entry has no place to show, so the number is left out.
        if (place->entry >= 0)
            record.insert(QStringLiteral("number"),
                place->topic.value(QStringLiteral("number")).toString() + u'.'
                    + QString::number(place->entry + 1));
    }
    return record;
}

void addLessonNotesFields(Schema &schema, const std::shared_ptr<CourseRun> &run)
{
    addLessonNotesTypes(schema);
    // Each handler below captures this shared pointer by value, so the object and the boards and
    // ratings in it live as long as the handlers do, after this function has returned.
    const auto fields = std::make_shared<LessonNotesFields>(run);
    // Wraps the nested "input" object as a call of its own with the same caller, so the methods
    // can read title, body or stars with the same checked readers as top-level arguments.
    const auto input = [](const FieldCall &call) {
        return FieldCall{call.requiredObject(QStringLiteral("input")), call.caller};
    };

    schema.addQuery(QStringLiteral("Quorvel_tutorMyNotes(courseId: String!): [Note!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue {
            return fields->myNotes(call.signedIn(), call.requiredText(QStringLiteral("courseId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorAddNote(materialId: String!, input: NoteInput!): Note!"),
        Access::SignedIn, [fields, input](const FieldCall &call) -> QJsonValue {
            return fields->addNote(
                call.signedIn(), call.requiredText(QStringLiteral("materialId")), input(call));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorUpdateNote(noteId: String!, input: NoteInput!): Note!"),
        Access::SignedIn, [fields, input](const FieldCall &call) -> QJsonValue {
            return fields->updateNote(
                call.signedIn(), call.requiredText(QStringLiteral("noteId")), input(call));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorDeleteNote(noteId: String!): Boolean!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue {
            return fields->deleteNote(call.signedIn(), call.requiredText(QStringLiteral("noteId")));
        });
    // The reaction may be left out, and that is how a client takes its like or dislike back.
    schema.addMutation(
        QStringLiteral("Quorvel_tutorReact(materialId: String!, reaction: Reaction): MaterialReaction!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->react(call.signedIn(), call.requiredText(QStringLiteral("materialId")),
                call.text(QStringLiteral("reaction")));
        });

    schema.addQuery(QStringLiteral("Quorvel_tutorLessonComments(materialId: String!): [LessonComment!]!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->lessonComments(call.signedIn(), call.requiredText(QStringLiteral("materialId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyComments(unreadOnly: Boolean): [LessonComment!]!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->myComments(
                call.signedIn(), call.flag(QStringLiteral("unreadOnly")).value_or(false));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorPostComment(materialId: String!, input: CommentInput!): LessonComment!"),
        Access::SignedIn, [fields, input](const FieldCall &call) -> QJsonValue {
            return fields->postComment(
                call.signedIn(), call.requiredText(QStringLiteral("materialId")), input(call));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorReplyToMyComment(commentId: String!, body: String!): LessonComment!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->reply(call.signedIn(), call.requiredText(QStringLiteral("commentId")),
                call.requiredText(QStringLiteral("body")));
        });
    // The reply id is optional and decides the target: with it the text goes to that reply,
    // without it to the opening comment. Deleting, below, follows the same rule.
    schema.addMutation(QStringLiteral("Quorvel_tutorEditComment(commentId: String!, body: String!, "
                                      "replyId: String): LessonComment!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->edit(call.signedIn(), call.requiredText(QStringLiteral("commentId")),
                call.requiredText(QStringLiteral("body")), call.text(QStringLiteral("replyId")));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorDeleteComment(commentId: String!, replyId: String): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->remove(call.signedIn(), call.requiredText(QStringLiteral("commentId")),
                call.text(QStringLiteral("replyId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorReadComments(materialId: String): Int!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->readComments(call.signedIn(), call.text(QStringLiteral("materialId")));
        });

    schema.addQuery(QStringLiteral("Quorvel_tutorMyLessonRating(materialId: String!): MyLessonRating!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->rating(call.signedIn(), call.requiredText(QStringLiteral("materialId")));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorRateLesson(materialId: String!, input: LessonRatingInput!): "
                       "MyLessonRating!"),
        Access::SignedIn, [fields, input](const FieldCall &call) -> QJsonValue {
            return fields->rate(
                call.signedIn(), call.requiredText(QStringLiteral("materialId")), input(call));
        });
    // Takes no input and returns the full rating record, so the client sees "declined" set without
    // asking again.
    schema.addMutation(
        QStringLiteral("Quorvel_tutorDeclineLessonRating(materialId: String!): MyLessonRating!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->decline(call.signedIn(), call.requiredText(QStringLiteral("materialId")));
        });
}

} // namespace qv::sample
