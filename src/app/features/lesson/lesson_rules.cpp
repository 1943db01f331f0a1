/*
 * Makes the plain decisions of the lesson page: when watch progress is due, what route or text to
 * show, and whether a comment, note, download or rating may go ahead. WatchProgress is the one
 * part that keeps state: record and sync take positions in, while takeSend and takeFlush hand a
 * ProgressSend out through mark, which remembers it for the next comparison. The other functions
 * work from their arguments alone and take a record that is not loaded as an empty optional.
 * Translated texts go through lessonText, with the language passed in.
 */
#include "features/lesson/lesson_rules.h"

#include <QLocale>
#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Whether `fraction` of the lesson reaches `percent` (a share exactly at the
// percent counts, whatever the rounding of the division).
bool reaches(double fraction, qint64 percent)
{
    // The small margin absorbs the error of the division: 29 of 100 seconds gives 0.29, and 0.29 *
    // 100 comes out just below 29, which would miss a 29 percent limit.
    return fraction * 100 + 1e-9 >= double(percent);
}

QString lessonText(Language language, const char *source)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds
    // no translation.
    return textIn(language, "qv::Lesson", source);
}

} // namespace

bool WatchProgress::record(qint64 position, qint64 duration, const QDateTime &now)
{
    // A report without a length keeps the length already known.
    if (duration > 0)
        m_duration = duration;
    m_position = position;
    m_watched = std::max(m_watched, position);
    // m_sentPosition starts at -1, so even position 0 counts as moved before the first send.
    // Nothing is marked here: the answer stays true until takeSend or takeFlush runs.
    if (m_duration <= 0 || position == m_sentPosition)
        return false;
    return !m_sentAt || m_sentAt->msecsTo(now) >= sendGapMs;
}

void WatchProgress::sync(qint64 position)
{
    m_position = position;
    m_watched = std::max(m_watched, position);
}

std::optional<ProgressSend> WatchProgress::takeSend(const QDateTime &now)
{
    if (m_duration <= 0)
        return std::nullopt;
    // Both values are compared because a step back changes only the position: after a send at 300,
    // going back to 120 sends watched 300 with position 120. The 10 s gap is not checked here.
    if (m_watched == m_sentWatched && m_position == m_sentPosition)
        return std::nullopt;
    return mark(now);
}

std::optional<ProgressSend> WatchProgress::takeFlush(const QDateTime &now)
{
    if (m_duration <= 0)
        return std::nullopt;
    return mark(now);
}

ProgressSend WatchProgress::mark(const QDateTime &now)
{
    // The raw values are remembered and only the outgoing one is capped: with a length of 600 and
    // a furthest second of 605, 600 goes out but 605 is what takeSend compares with.
    m_sentWatched = m_watched;
    m_sentPosition = m_position;
    m_sentAt = now;
    return ProgressSend{std::min(m_watched, m_duration), m_duration, m_position};
}

double WatchProgress::fraction() const
{
    if (m_duration <= 0)
        return 0;
    return std::clamp(double(m_watched) / double(m_duration), 0.0, 1.0);
}

QString materialRoute(const QString &materialId, const QString &courseId, bool autoplay)
{
    QStringList query;
    // Percent-encoding keeps separators inside an id from splitting the route: "a/b" becomes
    // "a%2Fb". The result is plain ASCII, so fromLatin1 loses nothing.
    if (!courseId.isEmpty())
        query << u"course="_s + QString::fromLatin1(QUrl::toPercentEncoding(courseId));
    if (autoplay)
        query << u"autoplay=1"_s;
    QString route = u"/material/"_s + QString::fromLatin1(QUrl::toPercentEncoding(materialId));
    if (!query.isEmpty())
        route += u'?' + query.join(u'&');
    return route;
}

QUrl youtubeWatchUrl(const QString &videoId, qint64 startSecond)
{
    QUrl url(u"https://www.youtube.com/watch"_s);
    QUrlQuery query;
    query.addQueryItem(u"v"_s, videoId);
    if (startSecond >= 1)
        query.addQueryItem(u"t"_s, QString::number(startSecond) + u's');
    url.setQuery(query);
    return url;
}

std::optional<QString> reactionAfter(const std::optional<QString> &shown, const QString &tapped)
{
    // An empty optional equals no string, so a first tap always sets the reaction.
    if (shown == tapped)
        return std::nullopt;
    return tapped;
}

QString lessonTitle(const QString &number, const QString &materialTitle)
{
    return number.isEmpty() ? materialTitle : number + u" · "_s + materialTitle;
}

QString lessonPlace(const QString &course, const QString &subject, const QString &topic)
{
    return QStringList{course, subject, topic}.join(u"  ›  "_s);
}

bool lessonDownloadable(const std::optional<MyLesson> &lesson, const QString &materialId)
{
    if (!lesson)
        return false;
    // One single entry has to meet all three conditions; a downloadable neighbour does not count.
    return std::any_of(lesson->subTopics.cbegin(), lesson->subTopics.cend(), [&](const MySubTopic &entry) {
        return entry.material.id == materialId && entry.material.downloadAllowed
            && entry.material.kind == QLatin1String("VIDEO");
    });
}

double timelineX(qint64 second, qint64 duration, double width)
{
    // Also keeps the bounds of the clamp in order and the divisor above zero. Second 90 of 600 on
    // a strip 300 wide lies at 45.
    if (duration < 1)
        return 0;
    return double(std::clamp(second, qint64(0), duration)) / double(duration) * width;
}

int shownThreadCount(const QList<LessonComment> &comments, bool showAll)
{
    const int all = int(comments.size());
    if (showAll)
        return all;
    // Starts at the fourth comment, since the first three show anyway. Of five comments, an unread
    // one at index 4 shows all five; one at index 1 leaves three.
    for (int i = 3; i < all; ++i) {
        if (comments.at(i).unread)
            return all;
    }
    return std::min(all, 3);
}

bool canSendComment(const QString &text, const QString &initial)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed != initial.trimmed();
}

bool canSaveNote(const QString &title)
{
    return !title.trimmed().isEmpty();
}

bool shouldOfferRating(const std::optional<MyLessonRating> &rating, bool mayOffer, double fraction)
{
    if (!rating || !rating->enabled || rating->stars.value_or(0) >= 1 || rating->declined || !mayOffer)
        return false;
    // The backend's word comes before the live and percent checks, so it holds even at a fraction
    // of 0.
    if (rating->eligible)
        return true;
    return !rating->isLive() && reaches(fraction, rating->promptPercent);
}

// Stars and a declined prompt play no part here, unlike in shouldOfferRating, so a lesson already
// rated can still open its form.
RatingRefusal ratingRefusal(const std::optional<MyLessonRating> &rating, double fraction)
{
    if (!rating || !rating->enabled)
        return RatingRefusal::NotRatable;
    if (rating->eligible)
        return RatingRefusal::None;
    // Checked before the percent, so a live class never gets the text about watching more.
    if (rating->isLive())
        return RatingRefusal::LiveClass;
    if (!reaches(fraction, rating->promptPercent))
        return RatingRefusal::WatchMore;
    return RatingRefusal::None;
}

QString ratingRefusalText(RatingRefusal refusal, qint64 promptPercent, Language language)
{
    switch (refusal) {
    case RatingRefusal::None:
        return {};
    case RatingRefusal::NotRatable:
        return lessonText(language, QT_TRANSLATE_NOOP("qv::Lesson", "This lesson cannot be rated."));
    case RatingRefusal::LiveClass:
        return lessonText(language,
            QT_TRANSLATE_NOOP(
                "qv::Lesson", "You can rate a live class once it ends, if you watched at least half of it."));
    case RatingRefusal::WatchMore:
        return lessonText(
            language, QT_TRANSLATE_NOOP("qv::Lesson", "Watch at least %1% of the lesson to rate it."))
            .arg(promptPercent);
    }
    return {};
}

QString starsText(qint64 count, Language language)
{
    if (count == 1)
        return lessonText(language, QT_TRANSLATE_NOOP("qv::Lesson", "1 star"));
    return lessonText(language, QT_TRANSLATE_NOOP("qv::Lesson", "%1 stars")).arg(count);
}

QString classAverageText(double average, qint64 count, Language language)
{
    // The C locale gives the same digits and decimal point in each language: 4.27 shows as 4.3.
    const QString shown = QLocale::c().toString(average, 'f', 1);
    if (count == 1)
        return lessonText(language, QT_TRANSLATE_NOOP("qv::Lesson", "Class average %1 · 1 rating"))
            .arg(shown);
    return lessonText(language, QT_TRANSLATE_NOOP("qv::Lesson", "Class average %1 · %2 ratings"))
        .arg(shown)
        .arg(count);
}

QString ratingTagLabel(const QString &tag, Language language)
{
    static const char *const known[] = {
        QT_TRANSLATE_NOOP("qv::Lesson", "Clear explanation"),
        QT_TRANSLATE_NOOP("qv::Lesson", "Too fast"),
        QT_TRANSLATE_NOOP("qv::Lesson", "Audio issue"),
        QT_TRANSLATE_NOOP("qv::Lesson", "Video issue"),
        QT_TRANSLATE_NOOP("qv::Lesson", "Need more examples"),
    };
    // Each string is both the tag to match and the key of its translation, so rewording one breaks
    // both uses.
    for (const char *source : known) {
        if (tag == QLatin1String(source))
            return lessonText(language, source);
    }
    return tag;
}

QStringList offeredRatingTags(const MyLessonRating &rating)
{
    QStringList tags = rating.tagOptions;
    // Options B and C with own tags C and D give B, C, D: a chosen tag that is no longer an option
    // stays visible.
    for (const QString &tag : rating.tags) {
        if (!tags.contains(tag))
            tags << tag;
    }
    return tags;
}

} // namespace qv
