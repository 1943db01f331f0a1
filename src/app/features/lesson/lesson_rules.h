#pragma once

#include "api/course_models.h"
#include "api/note_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace qv {

// What one watch-progress send carries, in whole seconds.
struct ProgressSend
{
    qint64 watched = 0;
    qint64 duration = 0;
    qint64 position = 0;

    bool operator==(const ProgressSend &) const = default;
};

// The watch-progress bookkeeping of one lesson view: the furthest second
// reached (it never goes down, so a seek forward counts as watched), the
// video's length once the player knows it, and what went out last. A send
// is decided here and made by the caller; the values count as sent before
// the request leaves, so a failed send is not repeated.
class WatchProgress
{
public:
    // Sends during playback are at least this far apart.
    static constexpr qint64 sendGapMs = 10'000;

    // A player report. True when it should go out now: the length is known,
    // the position moved since the last send, and nothing went out yet in
    // this view or the last send is 10 s old.
    bool record(qint64 position, qint64 duration, const QDateTime &now);
    // The player's position read directly (before a sheet opens).
    void sync(qint64 position);
    // A send when there is something new; marks it sent.
    std::optional<ProgressSend> takeSend(const QDateTime &now);
    // A send whatever changed (before a rating is saved), once the length is
    // known; marks it sent.
    std::optional<ProgressSend> takeFlush(const QDateTime &now);

    qint64 watched() const { return m_watched; }
    qint64 duration() const { return m_duration; }
    qint64 position() const { return m_position; }
    // watched / duration within 0..1; 0 while the length is unknown.
    double fraction() const;

private:
    ProgressSend mark(const QDateTime &now);

    qint64 m_watched = 0;
    qint64 m_duration = 0;
    qint64 m_position = 0;
    qint64 m_sentWatched = 0;
    qint64 m_sentPosition = -1;
    std::optional<QDateTime> m_sentAt;
};

// "/material/<id>" with "course=<courseId>" (when given) and "autoplay=1"
// (when asked) as its query. The id goes in as one path segment.
QString materialRoute(const QString &materialId, const QString &courseId, bool autoplay);

// The video service's public watch page of `videoId`, at `startSecond` when
// that is at least 1.
QUrl youtubeWatchUrl(const QString &videoId, qint64 startSecond);

// The reaction after a tap on `tapped` ("LIKE" or "DISLIKE") while `shown`
// is shown: the tapped one, or none when it was already shown.
std::optional<QString> reactionAfter(const std::optional<QString> &shown, const QString &tapped);

// The lesson's title line: "<number> · <title>", or the title alone when the
// lesson has no number (or is not loaded yet).
QString lessonTitle(const QString &number, const QString &materialTitle);
// Course, subject and topic joined by "  ›  ", all three even when empty.
QString lessonPlace(const QString &course, const QString &subject, const QString &topic);

// Whether the lesson offers its download: one of its entries is this
// material, a video that the coaching lets students keep. False while the
// lesson is not loaded.
bool lessonDownloadable(const std::optional<MyLesson> &lesson, const QString &materialId);

// The note timeline's strip: where second `second` lies on a strip `width`
// wide for a video of `duration` (clamped to the strip's ends).
double timelineX(qint64 second, qint64 duration, double width);

// How many of `comments` the section shows: all with `showAll` or when one
// after the third has an unread reply, else at most three.
int shownThreadCount(const QList<LessonComment> &comments, bool showAll);
// Whether the comment sheet may send `text`: not blank, and not the same as
// the text it started with (both trimmed).
bool canSendComment(const QString &text, const QString &initial);
// A note's title may be saved when it is not blank.
bool canSaveNote(const QString &title);

// Whether the rating card offers its prompt: a rating feature that is on, a
// lesson not rated or declined, the one material of the run, and either the
// backend's word or (for a recorded lesson) `fraction` of at least the
// prompt percent.
bool shouldOfferRating(const std::optional<MyLessonRating> &rating, bool mayOffer, double fraction);

// Why the lesson's rating form cannot open now, or none when it can.
enum class RatingRefusal { None, NotRatable, LiveClass, WatchMore };
RatingRefusal ratingRefusal(const std::optional<MyLessonRating> &rating, double fraction);
QString ratingRefusalText(RatingRefusal refusal, qint64 promptPercent, Language language);

// "1 star" for exactly one, else "<n> stars" (Hindi likewise, whose plural
// rule would otherwise take 0 as one).
QString starsText(qint64 count, Language language);
// "Class average <a> · <n> ratings", the one-form only for exactly one.
QString classAverageText(double average, qint64 count, Language language);
// A rating tag in the language: five known tags are translated, others
// stay as they come.
QString ratingTagLabel(const QString &tag, Language language);
// The tags the form offers: the record's options, then its own tags that
// are not among them.
QStringList offeredRatingTags(const MyLessonRating &rating);

} // namespace qv
