#include "gallery_assignments.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The newest shown item named `name` under `content` (a page on its way out
// may hold one too).
QQuickItem *assignmentsShownItem(QQuickItem *content, const QString &name)
{
    const QList<QQuickItem *> items = content->findChildren<QQuickItem *>(name);
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return nullptr;
}

// The list's tab `tab`, as a tap on its segment chooses it.
void assignmentsTab(QQuickItem *content, int tab)
{
    if (QQuickItem *screen = assignmentsShownItem(content, u"assignmentsScreen"_s)) {
        if (QObject *controller = screen->property("controller").value<QObject *>())
            controller->setProperty("tab", tab);
    }
}

// The first shown item named `name` in the visual tree under `item`: the home
// screen's tabs come from a Repeater, outside the object tree.
QQuickItem *assignmentsItemIn(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = assignmentsItemIn(child, name))
            return found;
    }
    return nullptr;
}

// Keeps the Today tab's due card in the lower half of a narrow window, with
// the cards before it above (the wide layout shows it at the top of its side
// column as it is), also when a new width lays the tab out anew.
void assignmentsShowDueCard(QQuickItem *content)
{
    QQuickItem *tab = assignmentsItemIn(content, u"todayTab"_s);
    QQuickItem *list = tab ? assignmentsItemIn(tab, u"todayList"_s) : nullptr;
    if (!list)
        return;
    const QPointer<QQuickItem> flickable = list;
    const QPointer<QQuickItem> today = tab;
    const auto place = [flickable, today] {
        if (!flickable || !today)
            return;
        if (today->property("wide").toBool()) {
            flickable->setProperty("contentY", 0.0);
            return;
        }
        QQuickItem *card = assignmentsItemIn(flickable, u"today-assignments"_s);
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!card || !inside)
            return;
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        const double top = card->mapToItem(inside, QPointF(0, 0)).y() - 0.55 * flickable->height();
        flickable->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
    };
    // Placed again before each frame, once its layout is done: a place that
    // has not moved changes nothing, and draws nothing more.
    if (QQuickWindow *window = list->window())
        QObject::connect(window, &QQuickWindow::afterAnimating, list, place);
    place();
}

} // namespace

QList<ScreenShot> assignmentsShots()
{
    return {
        {u"/assignments"_s, u"assignments-todo"_s, true, true,
            [](QQuickItem *content) { assignmentsTab(content, 0); }},
        {u"/assignments"_s, u"assignments-submitted"_s, true, false,
            [](QQuickItem *content) { assignmentsTab(content, 1); }},
        {u"/assignments"_s, u"assignments-checked"_s, true, true,
            [](QQuickItem *content) { assignmentsTab(content, 2); }},
        // One course's assignments, as its course page opens them.
        {u"/assignments?course=course-maths-basics"_s, u"assignments-course"_s, true, false},
        {u"/assignments?course=course-maths-basics"_s, u"assignments-course-none-checked"_s, true, true,
            [](QQuickItem *content) { assignmentsTab(content, 2); }},
        // The Today tab's due card, outside the desktop layout (whose Today
        // pane lists them under "To do").
        {u"/"_s, u"home-today-assignments"_s, true, false, assignmentsShowDueCard, true},
    };
}
