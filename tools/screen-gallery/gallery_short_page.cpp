/*
 * Lists the shots of single shorts, one of which first opens the comments by invoking a signal on
 * an item found in the visual tree.
 */
#include "gallery_short_page.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace {

const QString shortPageCradle = u"short-newtons-cradle"_s;

// The first shown item named `name` in the visual tree under `item`.
QQuickItem *shortPageShownItem(QQuickItem *item, const QString &name)
{
    // A hidden item ends the search for its whole subtree, so a match under it is never returned.
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = shortPageShownItem(child, name))
            return found;
    }
    return nullptr;
}

void shortPageOpenComments(QQuickItem *content)
{
    if (QQuickItem *comments = shortPageShownItem(content, u"short-comments"_s))
        QMetaObject::invokeMethod(comments, "activated");
}

} // namespace

QList<ScreenShot> shortPageShots()
{
    // With this reason set, the idle check passes the shot without counting frames; the last two
    // shots give none.
    const QString plays = u"the short's video plays in a loop"_s;
    return {
        {u"/shorts/"_s + shortPageCradle, u"short-page"_s, true, true, {}, false, plays},
        {u"/shorts/"_s + shortPageCradle, u"short-page-comments"_s, true, true, shortPageOpenComments, false,
            plays},
        {u"/shorts/short-ratio"_s, u"short-page-demo"_s, true, true},
        {u"/shorts/short-memory"_s, u"short-page-failed"_s, true, true},
    };
}
