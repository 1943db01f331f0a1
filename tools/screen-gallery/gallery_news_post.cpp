#include "gallery_news_post.h"

#include "keep_in_view.h"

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
    keepInView(content, u"news-post"_s, u"news-comments-title"_s,
        {.bottomEdge = false, .viewShare = 0, .points = -120});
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
