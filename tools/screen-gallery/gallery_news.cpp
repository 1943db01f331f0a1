#include "gallery_news.h"

#include "app.h"
#include "app_services.h"
#include "features/news/my_news_controller.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first shown item named `name` in the visual tree under `item`: the home
// screen's tabs come from a Repeater, outside the object tree.
QQuickItem *newsShownItem(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = newsShownItem(child, name))
            return found;
    }
    return nullptr;
}

// Keeps the Today tab's news section (in the desktop pane, its news card)
// at the bottom of its list's view, also when a new width lays the tab out
// anew.
void newsShowTodaySection(QQuickItem *content)
{
    QQuickItem *list = newsShownItem(content, u"todayList"_s);
    if (!list)
        return;
    const QPointer<QQuickItem> flickable = list;
    const auto place = [flickable] {
        if (!flickable)
            return;
        QQuickItem *section = newsShownItem(flickable, u"home-news"_s);
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!section || !inside)
            return;
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        const double top
            = section->mapToItem(inside, QPointF(0, section->height())).y() - flickable->height();
        flickable->setProperty("contentY", std::clamp(top + 16, 0.0, std::max(0.0, room)));
    };
    // Placed again before each frame, once its layout is done: a place that
    // has not moved changes nothing, and draws nothing more.
    if (QQuickWindow *window = list->window())
        QObject::connect(window, &QQuickWindow::afterAnimating, list, place);
    place();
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
