#include "gallery_news_post.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first shown item named `name` in the visual tree under `item`.
QQuickItem *newsPostShownItem(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = newsPostShownItem(child, name))
            return found;
    }
    return nullptr;
}

// The post's list scrolled so that the comments' heading stands at the top,
// also when a new width lays the page out anew.
void newsPostShowComments(QQuickItem *content)
{
    QQuickItem *list = newsPostShownItem(content, u"news-post"_s);
    if (!list)
        return;
    const QPointer<QQuickItem> flickable = list;
    const auto place = [flickable] {
        if (!flickable)
            return;
        QQuickItem *heading = newsPostShownItem(flickable, u"news-comments-title"_s);
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!heading || !inside)
            return;
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        const double top = heading->mapToItem(inside, QPointF(0, 0)).y() - 120;
        flickable->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
    };
    if (QQuickWindow *window = list->window())
        QObject::connect(window, &QQuickWindow::afterAnimating, list, place);
    place();
}

// The share choice over the post, as a tap on "Share" opens it once the
// backend has given the text.
void newsPostOpenShare(QQuickItem *content)
{
    QQuickItem *screen = newsPostShownItem(content, u"newsPostScreen"_s);
    if (!screen)
        return;
    const QList<QObject *> sheets = screen->findChildren<QObject *>(u"share-to-apps-sheet"_s);
    if (sheets.isEmpty())
        return;
    QMetaObject::invokeMethod(sheets.first(), "offer",
        Q_ARG(QVariant, u"New practice sheets uploaded · Demo Coaching Academy"_s),
        Q_ARG(QVariant, u"New practice sheets uploaded"_s));
}

} // namespace

QList<ScreenShot> newsPostShots()
{
    return {
        {u"/news/news-note-02"_s, u"news-post"_s, true, true},
        {u"/news/news-note-02"_s, u"news-post-comments"_s, true, true, newsPostShowComments},
        {u"/news/news-note-02"_s, u"news-post-share"_s, true, false, newsPostOpenShare},
    };
}
