/*
 * Serves a coaching's news posts, shorts and gallery over GraphQL. The stored records come from
 * World and are not written to here; likes, reads, watches and comments live in a Feed per
 * coaching and kind, seeded from the records on first use. A reading call merges the two in
 * items(), so a change made by one mutation shows in the next query. News and shorts share the
 * same methods and differ by a key, "newsPosts" or "shorts", while the gallery has no state per
 * student. One NewsFields object is shared by the handlers that addNewsFields registers.
 */
#include "areas/news_fields.h"

#include "graphql/schema.h"
#include "media/media_addresses.h"
#include "run/area_records.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// Pinned first, then the newest.
void feedOrder(QList<QJsonObject> &items)
{
    // The sort is stable, so items with the same pin and the same time keep their stored order,
    // and pages do not shuffle between calls.
    std::stable_sort(items.begin(), items.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const bool pinnedA = a.value(QStringLiteral("pinned")).toBool();
        const bool pinnedB = b.value(QStringLiteral("pinned")).toBool();
        if (pinnedA != pinnedB)
            return pinnedA;
        // The times are compared as texts. That gives newest first only while publishedAt is
        // written in one ISO format and one time zone throughout the data.
        return text(a, "publishedAt") > text(b, "publishedAt");
    });
}

// Cuts one page out of an already sorted list. With 12 items, skip 10 and take 5 it gives the
// items at 10 and 11; a skip past the end gives an empty page. Callers run checkPage first, which
// keeps skip + take meaningful.
QJsonArray page(const QList<QJsonObject> &items, qint64 skip, qint64 take)
{
    QJsonArray list;
    for (qint64 i = std::max<qint64>(0, skip); i < items.size() && i < skip + take; ++i)
        list.append(items.at(i));
    return list;
}

// Refuses a bad page before any list is built. A take of 0 is refused too, which also catches a
// missing argument, since pageArguments turns that into 0.
void checkPage(qint64 skip, qint64 take)
{
    if (skip < 0 || take < 1 || take > 100)
        throw FieldError(QStringLiteral("Ask for a page of 1 to 100 items from a position of 0 or more."));
}

// One feed of the coaching: news posts or shorts, with the run's likes,
// reads or watches, and comments.
struct Feed
{
    QString kind; // "post" or "short": the name in refusals
    // A set, so liking twice counts once and the size can be added straight to the stored count of
    // other likes.
    QHash<QString, QSet<QString>> likedBy; // item id → student ids
    QHash<QString, QSet<QString>> seenBy; // item id → student ids (read or watched)
    QHash<QString, QList<QJsonObject>> comments; // item id → comments, oldest first
};

// Holds what students change during the run. Methods that take a key use it both as the name of
// the array in the coaching's record and as part of the feed's name, so news and shorts stay apart
// even if two items share an id.
class NewsFields
{
public:
    explicit NewsFields(World &world) : m_world(world) { }

    // News and shorts.

    QJsonObject newsPage(const Caller &caller, qint64 skip, qint64 take)
    {
        checkPage(skip, take);
        const QList<QJsonObject> posts = items(caller, "newsPosts");
        // Counted over the whole feed and not just the page: with 12 posts of which 3 are unread,
        // a page of 5 still answers total 12 and unread 3.
        const qint64 unread = std::count_if(posts.cbegin(), posts.cend(),
            [](const QJsonObject &post) { return !post.value(QStringLiteral("read")).toBool(); });
        return {{QStringLiteral("items"), page(posts, skip, take)}, {QStringLiteral("total"), posts.size()},
            {QStringLiteral("unread"), unread}};
    }

    QJsonObject shortsPage(const Caller &caller, qint64 skip, qint64 take)
    {
        checkPage(skip, take);
        const QList<QJsonObject> shorts = items(caller, "shorts");
        // Like unread in newsPage, this covers all the shorts, whichever page is asked for.
        const qint64 unwatched = std::count_if(shorts.cbegin(), shorts.cend(),
            [](const QJsonObject &item) { return !item.value(QStringLiteral("watched")).toBool(); });
        return {{QStringLiteral("items"), page(shorts, skip, take)}, {QStringLiteral("total"), shorts.size()},
            {QStringLiteral("unwatched"), unwatched},
            {QStringLiteral("coachingName"), coaching(caller).value(QStringLiteral("name"))}};
    }

    // Finds one item by building the whole feed, so the record carries the caller's like and read
    // state as well as the counts. Other methods also call it just for its check that the id
    // exists in the caller's coaching.
    QJsonObject item(const Caller &caller, const char *key, const QString &id)
    {
        for (const QJsonObject &record : items(caller, key)) {
            if (text(record, "id") == id)
                return record;
        }
        // There is no return after this, so notFound has to leave by throwing.
        notFound(isNews(key) ? QStringLiteral("The post") : QStringLiteral("The short"));
    }

    // Adds the caller to the set, so repeating the call changes nothing. There is no way back to
    // unread.
    bool markSeen(const Caller &caller, const char *key, const QString &id)
    {
        // Called for its refusal only. Without it, the operator[] on the next line would create an
        // entry for an id that does not exist.
        item(caller, key, id);
        feed(caller, key).seenBy[id].insert(caller.studentId);
        return true;
    }

    // Checks a watch report and records it only when "completed" is set. The seconds are validated
    // but not kept, so a partial watch leaves the short unwatched.
    bool watchShort(const Caller &caller, const FieldCall &call)
    {
        const QString id = call.requiredText(QStringLiteral("shortId"));
        const QJsonObject watched = item(caller, "shorts", id);
        // A missing value becomes -1, which the range check then refuses.
        const double seconds = call.number(QStringLiteral("seconds")).value_or(-1);
        // One second of slack allows for a player that reports slightly past the end: a short of
        // 30 seconds accepts up to 31.
        if (seconds < 0 || seconds > watched.value(QStringLiteral("durationSeconds")).toDouble() + 1)
            throw FieldError(QStringLiteral("The seconds watched must lie within the short."));
        if (call.flag(QStringLiteral("completed")).value_or(false))
            markSeen(caller, "shorts", id);
        return true;
    }

    // Sets the like to the given state and does not toggle it, so a repeated request is harmless.
    QJsonObject like(const Caller &caller, const char *key, const QString &id, bool liked)
    {
        item(caller, key, id);
        QSet<QString> &likers = feed(caller, key).likedBy[id];
        if (liked)
            likers.insert(caller.studentId);
        else
            likers.remove(caller.studentId);
        // Read again after the change so that the count includes it. With 10 other likes and 2
        // student likers the item shows 12; when a third student likes it, this answers 13, and
        // liking once more still answers 13.
        const QJsonObject record = item(caller, key, id);
        return {{QStringLiteral("liked"), liked},
            {QStringLiteral("likes"), record.value(QStringLiteral("likes"))}};
    }

    QJsonObject share(const Caller &caller, const char *key, const QString &id)
    {
        const QJsonObject record = item(caller, key, id);
        // Posts have a title and shorts a caption, so the text to share comes from a different
        // field for each.
        const QString title = isNews(key) ? text(record, "title") : text(record, "caption");
        const QString link = coaching(caller).value(QStringLiteral("shareBase")).toString()
            + (isNews(key) ? QStringLiteral("/news/") : QStringLiteral("/shorts/")) + id;
        // Both values go into one arg call, which fills the places in a single pass. With chained
        // calls, a title containing "%2" would have the coaching's name put into it.
        return {{QStringLiteral("text"),
                    QStringLiteral("%1 · %2").arg(
                        title, coaching(caller).value(QStringLiteral("name")).toString())},
            {QStringLiteral("link"), link}};
    }

    // Stores a comment by the caller and answers it as the comment list would show it. Nothing is
    // stored unless the item exists, allows comments and the text passes the length check.
    QJsonObject comment(const Caller &caller, const char *key, const QString &id, const QString &body)
    {
        const QJsonObject record = item(caller, key, id);
        // items() sets commentsOn to true where the stored record leaves it out, so only an item
        // that turns comments off is refused.
        if (!record.value(QStringLiteral("commentsOn")).toBool())
            throw FieldError(QStringLiteral("Comments are turned off here."));
        // Trimmed before measuring, so a text of spaces counts as empty and blanks at the ends do
        // not use up the limit. QString counts UTF-16 units, so many emoji take two or more of the
        // 1000.
        const QString trimmed = body.trimmed();
        if (trimmed.isEmpty() || trimmed.size() > 1000)
            throw FieldError(QStringLiteral("Write a comment of up to 1000 characters."));
        // "mine" is left out of the stored record because it depends on who is reading. The name
        // is copied now, so a later change of the student's display name does not reach old
        // comments.
        const QJsonObject comment{{QStringLiteral("id"), newRecordId(QStringLiteral("nc"))},
            {QStringLiteral("postId"), id}, {QStringLiteral("author"), QStringLiteral("STUDENT")},
            {QStringLiteral("studentId"), caller.studentId},
            {QStringLiteral("name"), m_world.student(caller).value(QStringLiteral("displayName"))},
            {QStringLiteral("body"), trimmed}, {QStringLiteral("at"), isoMoment(m_world.now())}};
        // Appending keeps the list oldest first, which comments() relies on when it turns the
        // order round.
        commentsOf(caller, key, id).append(comment);
        return commentRecord(caller, comment);
    }

    // Newest first.
    QJsonObject comments(const Caller &caller, const char *key, const QString &id, qint64 skip, qint64 take)
    {
        checkPage(skip, take);
        // Refuses an unknown id before commentsOf can add an empty list for it.
        item(caller, key, id);
        QList<QJsonObject> list;
        // The list is stored oldest first, so prepending each entry turns it newest first. Paging
        // comes after that: skip 0 starts at the latest comment.
        for (const QJsonObject &comment : commentsOf(caller, key, id))
            list.prepend(commentRecord(caller, comment));
        return {{QStringLiteral("items"), page(list, skip, take)}, {QStringLiteral("total"), list.size()}};
    }

    // The caller gives only the comment's id, so the items of the feed are searched in turn. A
    // comment id in the other feed is not found here, because the key limits the search to news or
    // to shorts.
    bool deleteComment(const Caller &caller, const char *key, const QString &commentId)
    {
        for (const QJsonObject &record : items(caller, key)) {
            // A reference into the feed, not a copy, so that removeAt below changes the stored
            // list.
            QList<QJsonObject> &list = commentsOf(caller, key, text(record, "id"));
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (text(list[i], "id") != commentId)
                    continue;
                // Another author's comment is refused as FORBIDDEN and not as missing, since the
                // comment is visible to the caller anyway.
                if (text(list[i], "studentId") != caller.studentId)
                    throw FieldError(QStringLiteral("You can only delete your own comments."),
                        QStringLiteral("FORBIDDEN"));
                // Returns right after the removal, so the shifted indexes are not used again.
                list.removeAt(i);
                return true;
            }
        }
        notFound(QStringLiteral("The comment"));
    }

    QJsonObject openAttachment(const Caller &caller, const QString &postId, const QString &attachmentId)
    {
        const QJsonObject post = item(caller, "newsPosts", postId);
        // The search stays within this post, so an attachment id from another post is refused even
        // if it exists.
        const std::optional<QJsonObject> attachment
            = recordById(post.value(QStringLiteral("attachments")).toArray(), attachmentId);
        if (!attachment)
            notFound(QStringLiteral("The attachment"));
        return opened(caller, *attachment, QStringLiteral("news"), text(*attachment, "title"));
    }

    // A short plays from its HLS master; "video" in the sample data picks
    // another answer: "sd" (no 720p rendition), "demo" (a sample notice in
    // place of the video) or "none" (no video address).
    QJsonObject openShort(const Caller &caller, const QString &shortId)
    {
        QJsonObject video = item(caller, "shorts", shortId);
        // The record is a copy, so the kind can be set freely. opened() chooses its branch by
        // kind, and without this a short that has none would be refused as a photo.
        video.insert(QStringLiteral("kind"), QStringLiteral("VIDEO"));
        const QString kind = text(video, "video");
        // The collection name becomes part of the HLS address, so "sd" only changes which
        // collection is asked for. A short marked as not available is refused inside this call,
        // whatever its "video" says.
        QJsonObject answer = opened(caller, video,
            kind == QLatin1String("sd") ? QStringLiteral("shorts-sd") : QStringLiteral("shorts"),
            text(video, "caption"));
        // Changed after opened() has run, so these answers keep the title, watermark and expiry of
        // a normal video.
        if (kind == QLatin1String("demo"))
            answer.insert(QStringLiteral("videoUrl"), QStringLiteral("demo:short"));
        else if (kind == QLatin1String("none"))
            answer.remove(QStringLiteral("videoUrl"));
        return answer;
    }

    // Gallery.

    QJsonArray albums(const Caller &caller) const
    {
        QJsonArray list;
        for (const QJsonValue &album : coaching(caller).value(QStringLiteral("galleryAlbums")).toArray())
            list.append(albumRecord(album.toObject()));
        return list;
    }

    // Answers the album's summary with its items. The summary comes from albumRecord, as in
    // albums(), so the counts agree in both places.
    QJsonObject album(const Caller &caller, const QString &albumId) const
    {
        const std::optional<QJsonObject> album
            = recordById(coaching(caller).value(QStringLiteral("galleryAlbums")).toArray(), albumId);
        if (!album)
            notFound(QStringLiteral("The album"));
        QJsonArray items;
        for (const QJsonValue &entry : album->value(QStringLiteral("items")).toArray()) {
            QJsonObject item = entry.toObject();
            // Stored items sit inside their album, so the id is written into the copy here to fill
            // the non-null albumId of GalleryItem.
            item.insert(QStringLiteral("albumId"), albumId);
            items.append(item);
        }
        return {{QStringLiteral("album"), albumRecord(*album)}, {QStringLiteral("items"), items}};
    }

    // The item id comes without its album, so the albums are searched in stored order and the
    // first match wins. An id used in two albums would therefore open the earlier one. A photo is
    // found as well, but opened() refuses it.
    QJsonObject openGalleryVideo(const Caller &caller, const QString &itemId)
    {
        for (const QJsonValue &album : coaching(caller).value(QStringLiteral("galleryAlbums")).toArray()) {
            if (const auto found
                = recordById(album.toObject().value(QStringLiteral("items")).toArray(), itemId))
                return opened(caller, *found, QStringLiteral("gallery"), text(*found, "caption"));
        }
        notFound(QStringLiteral("The gallery item"));
    }

private:
    // Compares the characters, not the pointers. Any key other than "newsPosts" is treated as
    // shorts, so a third kind of feed would need more than a new key.
    static bool isNews(const char *key) { return qstrcmp(key, "newsPosts") == 0; }

    QJsonObject coaching(const Caller &caller) const { return m_world.coaching(caller.coachingCode); }

    // Finds the feed of the caller's coaching, or builds it from the stored records on first use.
    // After that, likedBy, seenBy and commentList are no longer read from the records. The
    // reference points into m_feeds, so do not hold it across a call that may add another feed.
    Feed &feed(const Caller &caller, const char *key)
    {
        // For a coaching code "ABC" the shorts are kept under "ABC|shorts", so students of
        // different coachings do not share likes or comments.
        const QString name = caller.coachingCode + u'|' + QLatin1String(key);
        auto found = m_feeds.find(name);
        if (found == m_feeds.end()) {
            Feed seeded;
            for (const QJsonValue &entry : coaching(caller).value(QLatin1String(key)).toArray()) {
                const QJsonObject record = entry.toObject();
                const QString id = text(record, "id");
                for (const QJsonValue &student : record.value(QStringLiteral("likedBy")).toArray())
                    seeded.likedBy[id].insert(student.toString());
                for (const QJsonValue &student : record.value(QStringLiteral("seenBy")).toArray())
                    seeded.seenBy[id].insert(student.toString());
                for (const QJsonValue &comment : record.value(QStringLiteral("commentList")).toArray()) {
                    QJsonObject stored = comment.toObject();
                    // Seeded comments are nested in their item, so they get the postId here that
                    // comment() writes into new ones.
                    stored.insert(QStringLiteral("postId"), id);
                    seeded.comments[id].append(stored);
                }
            }
            // The iterator is taken from the insertion, as the end iterator found earlier does not
            // point at the new feed.
            found = m_feeds.insert(name, seeded);
        }
        return *found;
    }

    // operator[] adds an empty list for an id that has none. The callers in this class therefore
    // pass only ids that items() has confirmed.
    QList<QJsonObject> &commentsOf(const Caller &caller, const char *key, const QString &id)
    {
        return feed(caller, key).comments[id];
    }

    // An item as the feed answers it: the stored record with the caller's
    // like and read (or watch), and the counts the run has changed.
    QList<QJsonObject> items(const Caller &caller, const char *key)
    {
        Feed &state = feed(caller, key);
        QList<QJsonObject> records;
        for (const QJsonValue &entry : coaching(caller).value(QLatin1String(key)).toArray()) {
            QJsonObject record = entry.toObject();
            const QString id = text(record, "id");
            // value() reads without adding an entry, so listing a feed does not fill the hashes
            // with empty sets.
            const QSet<QString> likers = state.likedBy.value(id);
            record.insert(QStringLiteral("liked"), likers.contains(caller.studentId));
            // otherLikes stands for likes without a student id. A record with 40 of them and 3 ids
            // in the set answers 43.
            record.insert(
                QStringLiteral("likes"), record.value(QStringLiteral("otherLikes")).toInt() + likers.size());
            // One set serves both feeds, but NewsPost calls the field read and MyShort calls it
            // watched.
            record.insert(isNews(key) ? QStringLiteral("read") : QStringLiteral("watched"),
                state.seenBy.value(id).contains(caller.studentId));
            record.insert(QStringLiteral("comments"), state.comments.value(id).size());
            // Comments are on by default. The field is filled in because the types declare it
            // non-null and comment() tests it.
            if (!record.contains(QStringLiteral("commentsOn")))
                record.insert(QStringLiteral("commentsOn"), true);
            records.append(record);
        }
        // Sorted here, so that pages and single lookups work on the same order.
        feedOrder(records);
        return records;
    }

    // Adds "mine" for the student who is reading, on a copy, so that the same stored comment can
    // answer true to its author and false to others.
    static QJsonObject commentRecord(const Caller &caller, const QJsonObject &comment)
    {
        QJsonObject record = comment;
        record.insert(QStringLiteral("mine"), text(comment, "studentId") == caller.studentId);
        return record;
    }

    // Builds the summary without the items themselves. An album with 3 PHOTO, 1 VIDEO and 1
    // YOUTUBE item answers photos 3 and videos 2; an item of another kind is in neither count.
    static QJsonObject albumRecord(const QJsonObject &album)
    {
        qint64 photos = 0;
        qint64 videos = 0;
        for (const QJsonValue &item : album.value(QStringLiteral("items")).toArray()) {
            const QString kind = text(item.toObject(), "kind");
            photos += kind == QLatin1String("PHOTO") ? 1 : 0;
            videos += kind == QLatin1String("VIDEO") || kind == QLatin1String("YOUTUBE") ? 1 : 0;
        }
        return {{QStringLiteral("id"), album.value(QStringLiteral("id"))},
            {QStringLiteral("title"), album.value(QStringLiteral("title"))},
            {QStringLiteral("description"), album.value(QStringLiteral("description"))},
            {QStringLiteral("coverUrl"), album.value(QStringLiteral("coverUrl"))},
            {QStringLiteral("photos"), photos}, {QStringLiteral("videos"), videos}};
    }

    // Where the app plays or shows a piece of media: videos from their HLS
    // address, documents as demo pages, the rest by their own address.
    QJsonObject opened(
        const Caller &caller, const QJsonObject &media, const QString &collection, const QString &title)
    {
        // Only a record that has the field can be refused, so media without "available" counts as
        // ready. The check comes before the kind is looked at and so applies to all kinds.
        if (media.contains(QStringLiteral("available")) && !media.value(QStringLiteral("available")).toBool())
            throw FieldError(
                QStringLiteral("This video is still being prepared. Try again in a few minutes."));
        const QString id = text(media, "id");
        const QString kind = text(media, "kind");
        // These fields are common to all kinds; the branches below add the answered kind and its
        // address. The watermark is the caller's own display name, and the expiry is one hour
        // (3600 seconds) after the run's clock, not the system's.
        QJsonObject opened{{QStringLiteral("materialId"), id}, {QStringLiteral("title"), title},
            {QStringLiteral("watermark"), m_world.student(caller).value(QStringLiteral("displayName"))},
            {QStringLiteral("posterUrl"), media.value(QStringLiteral("posterUrl"))},
            {QStringLiteral("durationSeconds"), media.value(QStringLiteral("durationSeconds"))},
            {QStringLiteral("expiresAt"), isoMoment(m_world.now().addSecs(3600))}};
        if (kind == QLatin1String("VIDEO")) {
            opened.insert(QStringLiteral("kind"), QStringLiteral("VIDEO"));
            opened.insert(QStringLiteral("videoUrl"), hlsAddress(collection, id));
        } else if (kind == QLatin1String("YOUTUBE")) {
            opened.insert(QStringLiteral("kind"), QStringLiteral("YOUTUBE"));
            opened.insert(QStringLiteral("youtubeVideoId"), media.value(QStringLiteral("youtubeVideoId")));
        } else if (kind == QLatin1String("DOCUMENT")) {
            // The stored kind DOCUMENT is answered as PDF, so the two names must not be mixed up
            // when comparing kinds.
            opened.insert(QStringLiteral("kind"), QStringLiteral("PDF"));
            opened.insert(QStringLiteral("pageCount"), media.value(QStringLiteral("pageCount")).toInt());
            // For an attachment "a1" of a news post this gives "demo:pages?news=a1".
            opened.insert(QStringLiteral("pageUrl"), QStringLiteral("demo:pages?%1=%2").arg(collection, id));
        } else if (kind == QLatin1String("LINK")) {
            opened.insert(QStringLiteral("kind"), QStringLiteral("LINK"));
            opened.insert(QStringLiteral("url"), media.value(QStringLiteral("url")));
        } else {
            // Reached by photos and also by a missing or unknown kind, so a new kind needs its own
            // branch above.
            throw FieldError(QStringLiteral("A photo is shown in the photo viewer, not opened."));
        }
        return opened;
    }

    // Held by reference, so the World must outlive the handlers that share this object.
    World &m_world;
    QHash<QString, Feed> m_feeds; // by coaching and feed
};

// Declares the shapes that NewsFields answers. The JSON keys built there have to match these
// names, such as unread in NewsPage and unwatched in ShortsPage, and a field marked with "!" needs
// a value in every record.
void addNewsTypes(Schema &schema)
{
    schema.addType(QStringLiteral("NewsAttachment"),
        QStringLiteral(
            "id: ID!, kind: String!, imageUrl: String, libraryItemId: String, youtubeVideoId: String, "
            "url: String, title: String, status: String, posterUrl: String, durationSeconds: Float, "
            "pageCount: Int, fileName: String, available: Boolean!"));
    schema.addType(QStringLiteral("NewsPost"),
        QStringLiteral("id: ID!, title: String!, body: String, attachments: [NewsAttachment!]!, "
                       "publishedAt: DateTime!, pinned: Boolean!, commentsOn: Boolean!, read: Boolean!, "
                       "liked: Boolean!, likes: Int!, comments: Int!"));
    schema.addType(
        QStringLiteral("NewsPage"), QStringLiteral("items: [NewsPost!]!, total: Int!, unread: Int!"));
    schema.addType(QStringLiteral("LikeAnswer"), QStringLiteral("liked: Boolean!, likes: Int!"));
    schema.addType(QStringLiteral("ShareAnswer"), QStringLiteral("text: String!, link: String"));
    schema.addType(QStringLiteral("NewsComment"),
        QStringLiteral("id: ID!, postId: ID!, author: String!, studentId: ID, name: String!, body: String!, "
                       "at: DateTime, mine: Boolean!"));
    schema.addType(QStringLiteral("NewsCommentPage"), QStringLiteral("items: [NewsComment!]!, total: Int!"));
    schema.addType(QStringLiteral("MyShort"),
        QStringLiteral("id: ID!, caption: String, byName: String, posterUrl: String, durationSeconds: Float, "
                       "publishedAt: DateTime!, pinned: Boolean!, commentsOn: Boolean!, watched: Boolean!, "
                       "liked: Boolean!, likes: Int!, comments: Int!"));
    schema.addType(QStringLiteral("ShortsPage"),
        QStringLiteral("items: [MyShort!]!, total: Int!, unwatched: Int!, coachingName: String"));
    schema.addType(QStringLiteral("GalleryAlbum"),
        QStringLiteral(
            "id: ID!, title: String!, description: String, coverUrl: String, photos: Int!, videos: Int!"));
    schema.addType(QStringLiteral("GalleryItem"),
        QStringLiteral(
            "id: ID!, albumId: ID!, kind: String!, imageUrl: String, libraryItemId: String, "
            "youtubeVideoId: String, caption: String, order: Int!, status: String, posterUrl: String, "
            "durationSeconds: Float, available: Boolean"));
    schema.addType(
        QStringLiteral("GalleryAlbumItems"), QStringLiteral("album: GalleryAlbum!, items: [GalleryItem!]!"));
}

} // namespace

void addNewsFields(Schema &schema, World &world)
{
    addNewsTypes(schema);
    // Each handler copies this pointer, which keeps the object alive after the function returns.
    // Sharing one object is what lets a query see the likes and comments made through a mutation.
    const auto fields = std::make_shared<NewsFields>(world);
    // Missing numbers become 0. For skip that is the first page, while for take it leads to the
    // refusal in checkPage.
    const auto pageArguments = [](const FieldCall &call) {
        return std::pair{call.integer(QStringLiteral("skip")).value_or(0),
            call.integer(QStringLiteral("take")).value_or(0)};
    };

    schema.addQuery(QStringLiteral("Quorvel_tutorMyNews(skip: Int!, take: Int!): NewsPage!"),
        Access::SignedIn, [fields, pageArguments](const FieldCall &call) -> QJsonValue {
            const auto [skip, take] = pageArguments(call);
            return fields->newsPage(call.signedIn(), skip, take);
        });
    // Reading a post through this query does not mark it as read; the client does that with
    // Quorvel_tutorReadNews.
    schema.addQuery(QStringLiteral("Quorvel_tutorMyNewsPost(postId: String!): NewsPost!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue {
            return fields->item(call.signedIn(), "newsPosts", call.requiredText(QStringLiteral("postId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorReadNews(postId: String!): Boolean!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue {
            return fields->markSeen(
                call.signedIn(), "newsPosts", call.requiredText(QStringLiteral("postId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorLikeNews(postId: String!, liked: Boolean!): LikeAnswer!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->like(call.signedIn(), "newsPosts", call.requiredText(QStringLiteral("postId")),
                call.flag(QStringLiteral("liked")).value_or(false));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorShareNews(postId: String!): ShareAnswer!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->share(call.signedIn(), "newsPosts", call.requiredText(QStringLiteral("postId")));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorCommentNews(postId: String!, body: String!): NewsComment!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->comment(call.signedIn(), "newsPosts", call.requiredText(QStringLiteral("postId")),
                call.requiredText(QStringLiteral("body")));
        });
    schema.addQuery(
        QStringLiteral(
            "Quorvel_tutorMyNewsComments(postId: String!, skip: Int!, take: Int!): NewsCommentPage!"),
        Access::SignedIn, [fields, pageArguments](const FieldCall &call) -> QJsonValue {
            const auto [skip, take] = pageArguments(call);
            return fields->comments(
                call.signedIn(), "newsPosts", call.requiredText(QStringLiteral("postId")), skip, take);
        });
    // Takes no post id, as deleteComment finds the item that holds the comment.
    schema.addMutation(QStringLiteral("Quorvel_tutorDeleteMyNewsComment(commentId: String!): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->deleteComment(
                call.signedIn(), "newsPosts", call.requiredText(QStringLiteral("commentId")));
        });
    schema.addMutation(
        QStringLiteral(
            "Quorvel_tutorOpenNewsAttachment(postId: String!, attachmentId: String!): OpenedMaterial!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->openAttachment(call.signedIn(), call.requiredText(QStringLiteral("postId")),
                call.requiredText(QStringLiteral("attachmentId")));
        });

    // From here the shorts repeat the news fields with the other key. The key has to be right in
    // each handler, because it decides which feed is read and changed.
    schema.addQuery(QStringLiteral("Quorvel_tutorMyShorts(skip: Int!, take: Int!): ShortsPage!"),
        Access::SignedIn, [fields, pageArguments](const FieldCall &call) -> QJsonValue {
            const auto [skip, take] = pageArguments(call);
            return fields->shortsPage(call.signedIn(), skip, take);
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyShort(shortId: String!): MyShort!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue {
            return fields->item(call.signedIn(), "shorts", call.requiredText(QStringLiteral("shortId")));
        });
    // Opening a short leaves it unwatched. Only Quorvel_tutorWatchShort with completed set to true
    // adds the caller to seenBy.
    schema.addMutation(QStringLiteral("Quorvel_tutorOpenShort(shortId: String!): OpenedMaterial!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->openShort(call.signedIn(), call.requiredText(QStringLiteral("shortId")));
        });
    // The whole call is handed over because watchShort reads and checks its three arguments
    // itself.
    schema.addMutation(
        QStringLiteral(
            "Quorvel_tutorWatchShort(shortId: String!, seconds: Float!, completed: Boolean!): Boolean!"),
        Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->watchShort(call.signedIn(), call); });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorLikeShort(shortId: String!, liked: Boolean!): LikeAnswer!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->like(call.signedIn(), "shorts", call.requiredText(QStringLiteral("shortId")),
                call.flag(QStringLiteral("liked")).value_or(false));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorShareShort(shortId: String!): ShareAnswer!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->share(call.signedIn(), "shorts", call.requiredText(QStringLiteral("shortId")));
        });
    schema.addMutation(
        QStringLiteral("Quorvel_tutorCommentShort(shortId: String!, body: String!): NewsComment!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->comment(call.signedIn(), "shorts", call.requiredText(QStringLiteral("shortId")),
                call.requiredText(QStringLiteral("body")));
        });
    schema.addQuery(
        QStringLiteral(
            "Quorvel_tutorMyShortComments(shortId: String!, skip: Int!, take: Int!): NewsCommentPage!"),
        Access::SignedIn, [fields, pageArguments](const FieldCall &call) -> QJsonValue {
            const auto [skip, take] = pageArguments(call);
            return fields->comments(
                call.signedIn(), "shorts", call.requiredText(QStringLiteral("shortId")), skip, take);
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorDeleteMyShortComment(commentId: String!): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->deleteComment(
                call.signedIn(), "shorts", call.requiredText(QStringLiteral("commentId")));
        });

    // The gallery fields read straight from the coaching's record, so nothing a student does here
    // changes a later answer.
    schema.addQuery(QStringLiteral("Quorvel_tutorMyGallery: [GalleryAlbum!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->albums(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyGalleryAlbum(albumId: String!): GalleryAlbumItems!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->album(call.signedIn(), call.requiredText(QStringLiteral("albumId")));
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorOpenGalleryVideo(itemId: String!): OpenedMaterial!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->openGalleryVideo(call.signedIn(), call.requiredText(QStringLiteral("itemId")));
        });
}

} // namespace qv::sample
