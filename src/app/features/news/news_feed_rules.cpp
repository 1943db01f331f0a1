/*
 * Pure functions over feed pages and posts: they return new values and leave their arguments as
 * they were, so a caller has to store the result.
 */
#include "features/news/news_feed_rules.h"

#include <QSet>

namespace qv::news {

bool hasMore(const NewsPage &page)
{
    return page.items.size() < page.total;
}

NewsPage appendPage(const NewsPage &held, const NewsPage &next)
{
    QSet<QString> ids;
    for (const NewsPost &post : held.items)
        ids.insert(post.id);
    NewsPage joined{.items = held.items, .total = next.total, .unread = next.unread};
    // A page may repeat posts the feed holds when posts came or went since
    // the last page.
    for (const NewsPost &post : next.items) {
        // Held a, b and next b, c give a, b, c, where b stays the held copy.
        if (!ids.contains(post.id))
            joined.items.append(post);
    }
    return joined;
}

NewsPage withChanged(const NewsPage &held, const NewsPost &post)
{
    NewsPage page = held;
    bool first = true;
    for (NewsPost &item : page.items) {
        if (item.id != post.id)
            continue;
        // Only the first match may lower the count, so a post held twice counts once: 3 unread
        // become 2, and 0 stays 0.
        if (first && !item.read && post.read)
            page.unread = std::max<qint64>(0, page.unread - 1);
        first = false;
        item = post;
    }
    return page;
}

QList<MediaKind> attachmentKinds(const NewsPost &post)
{
    QList<MediaKind> kinds;
    for (const NewsAttachment &attachment : post.attachments) {
        if (attachment.kind != MediaKind::Photo && !kinds.contains(attachment.kind))
            kinds.append(attachment.kind);
    }
    return kinds;
}

} // namespace qv::news
