/*
 * Reads short videos and pages of them from JSON, and makes altered copies for changes applied
 * locally. A page reads its items as MyShort records. Both copy methods start from the whole
 * existing record and leave the original untouched, so fields they do not name carry over.
 */
#include "api/shorts_models.h"

#include "api/model_reading.h"

#include <utility>

namespace qv {

// Presence decides, not the value: a given 0 or false replaces the old one, so likes of 5 with a
// change to 0 become 0.
MyShort MyShort::copyWith(const Changes &changes) const
{
    MyShort short_ = *this;
    short_.comments = changes.comments.value_or(comments);
    short_.liked = changes.liked.value_or(liked);
    short_.likes = changes.likes.value_or(likes);
    short_.watched = changes.watched.value_or(watched);
    return short_;
}

MyShort MyShort::fromJson(const QJsonObject &json)
{
    MyShort short_;
    short_.id = read::requiredText(json, u"id");
    short_.caption = read::trimmedText(json, u"caption");
    short_.byName = read::trimmedText(json, u"byName");
    short_.posterUrl = read::trimmedText(json, u"posterUrl");
    short_.durationSeconds = read::optStrictAmount(json, u"durationSeconds");
    // Strict like the news: a present time that is no text fails.
    short_.publishedAt = read::strictMoment(json, u"publishedAt").value_or(epochMoment());
    short_.pinned = read::flag(json, u"pinned");
    // Falls back to true, like the member's own default, whereas the other flags fall back to
    // false.
    short_.commentsOn = read::flag(json, u"commentsOn", true);
    short_.watched = read::flag(json, u"watched");
    short_.liked = read::flag(json, u"liked");
    short_.likes = read::count(json, u"likes");
    short_.comments = read::count(json, u"comments");
    return short_;
}

ShortsPage ShortsPage::copyWith(QList<MyShort> items, qint64 unwatched, std::optional<qint64> total) const
{
    ShortsPage page = *this;
    page.items = std::move(items);
    page.unwatched = unwatched;
    // The parameter hides the member of the same name, hence this->.
    page.total = total.value_or(this->total);
    return page;
}

ShortsPage ShortsPage::fromJson(const QJsonObject &json)
{
    ShortsPage page;
    page.items = read::strictRecordList<MyShort>(json, u"items");
    page.total = read::count(json, u"total");
    page.unwatched = read::count(json, u"unwatched");
    page.coachingName = read::trimmedText(json, u"coachingName");
    return page;
}

} // namespace qv
