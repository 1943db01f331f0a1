/*
 * Reads the inbox and the home banners from JSON and splits comment replies from the other inbox
 * entries. Both record types pass their "action" through the same helper, which turns it into a
 * push target. The inbox keeps the items as received together with the server's unread count; the
 * list of updates and their unread number are worked out from these on each call.
 */
#include "api/inbox_models.h"

#include "api/checked_math.h"
#include "api/model_reading.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

const QString kCommentReply = u"COMMENT_REPLY"_s;

// "action" is an object or null; anything else fails the record.
PushTarget actionOf(const QJsonObject &json)
{
    const QJsonValue value = json.value(u"action");
    // A missing key reads as undefined and an explicit null as null; both mean no action.
    if (value.isNull() || value.isUndefined())
        return PushTarget::fromJson(std::nullopt);
    if (!value.isObject())
        read::fail(u"action", "an object");
    return PushTarget::fromJson(value.toObject());
}

} // namespace

bool InboxItem::isCommentReply() const
{
    return kind == kCommentReply;
}

InboxItem InboxItem::fromJson(const QJsonObject &json)
{
    return fromJson(json, QDateTime::currentDateTime());
}

InboxItem InboxItem::fromJson(const QJsonObject &json, const QDateTime &now)
{
    InboxItem item;
    item.id = read::requiredText(json, u"id");
    // Without a kind the text is empty, which differs from the comment reply kind, so the item
    // counts as an update.
    item.kind = read::serverEnumText(json, u"kind").value_or(QString());
    item.title = read::text(json, u"title");
    item.body = read::optText(json, u"body");
    item.imageUrl = read::optText(json, u"imageUrl");
    item.buttonText = read::optText(json, u"buttonText");
    item.action = actionOf(json);
    item.at = read::moment(json, u"at", now);
    item.read = read::flag(json, u"read");
    return item;
}

QList<InboxItem> MyInbox::updates() const
{
    QList<InboxItem> updates;
    std::copy_if(items.cbegin(), items.cend(), std::back_inserter(updates),
        [](const InboxItem &item) { return !item.isCommentReply(); });
    // Newest first; the stable sort leaves items with the same moment in the order received.
    std::stable_sort(
        updates.begin(), updates.end(), [](const InboxItem &a, const InboxItem &b) { return a.at > b.at; });
    return updates;
}

qint64 MyInbox::unreadUpdates() const
{
    const auto unreadReplies = std::count_if(items.cbegin(), items.cend(),
        [](const InboxItem &item) { return item.isCommentReply() && !item.read; });
    // The server's count includes replies, so the unread replies among the items are taken off: 5
    // unread with 2 such replies gives 3. With 1 unread and 2 replies the difference is -1, and
    // the floor makes it 0.
    return std::max<qint64>(0, saturatingSub(unread, unreadReplies));
}

MyInbox MyInbox::fromJson(const QJsonObject &json)
{
    // The clock is read once here, so the items of one inbox are all read against the same moment.
    return fromJson(json, QDateTime::currentDateTime());
}

MyInbox MyInbox::fromJson(const QJsonObject &json, const QDateTime &now)
{
    MyInbox inbox;
    for (const QJsonObject &item : read::strictObjects(json.value(u"items"), u"items"))
        inbox.items.append(InboxItem::fromJson(item, now));
    inbox.unread = read::count(json, u"unread");
    return inbox;
}

HomeBanner HomeBanner::fromJson(const QJsonObject &json)
{
    HomeBanner banner;
    banner.id = read::requiredText(json, u"id");
    // A banner needs its image, while an inbox item may come without one.
    banner.imageUrl = read::requiredText(json, u"imageUrl");
    banner.title = read::optText(json, u"title");
    banner.body = read::optText(json, u"body");
    banner.buttonText = read::optText(json, u"buttonText");
    banner.action = actionOf(json);
    return banner;
}

} // namespace qv
