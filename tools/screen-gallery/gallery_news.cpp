#include "gallery_news.h"

#include "keep_in_view.h"

#include "app.h"
#include "app_services.h"
#include "features/news/my_news_controller.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keeps the Today tab's news section (in the desktop pane, its news card)
// at the bottom of its list's view, also when a new width lays the tab out
// anew.
void newsShowTodaySection(QQuickItem *content)
{
    keepInView(content, u"todayList"_s, u"home-news"_s, {.points = 16});
}

// A coaching without news: the feed holds an empty page.
void newsEmptyFeed(QQuickItem *content)
{
    qv::StudentApp::of(content).services().myNews().state().setValue(qv::NewsPage{});
}

} // namespace

QList<ScreenShot> newsShots()
{
    return {
        // The pinned toppers' post, unread posts, covers of photos and
        // videos, and the kinds of their attachments.
        {u"/news"_s, {}, true, true},
        // The Today tab's three latest posts with the unread count, and the
        // desktop pane's news and plan.
        {u"/"_s, u"today-news"_s, true, false, newsShowTodaySection, true},
        // Last: it empties the feed for the rest of the walk.
        {u"/news"_s, u"news-empty"_s, true, true, newsEmptyFeed},
    };
}
