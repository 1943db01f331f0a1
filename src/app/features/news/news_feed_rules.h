#pragma once

#include "api/news_models.h"

#include <QList>

// The news feed's list rules: pages joined by id, one changed post put in
// place, and what a card shows of a post's attachments.
namespace qv::news {

// Whether the server has posts the feed does not hold yet.
bool hasMore(const NewsPage &page);

// `held` with the posts of `next` whose id it does not hold yet appended in
// their order; the counts are the newer page's.
NewsPage appendPage(const NewsPage &held, const NewsPage &next);

// `held` with every post of `post`'s id replaced by it, in place. The unread
// count falls by one when the first held post of that id was unread and the
// changed one is read, never below 0.
NewsPage withChanged(const NewsPage &held, const NewsPost &post);

// The kinds of a post's attachments other than photos, each once, in the
// order they first occur.
QList<MediaKind> attachmentKinds(const NewsPost &post);

} // namespace qv::news
