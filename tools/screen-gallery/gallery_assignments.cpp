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

// Keeps the Today tab's due card near the top of its list, also when a new
// width lays the tab out anew.
void assignmentsShowDueCard(QQuickItem *content)
{
    QQuickItem *tab = assignmentsShownItem(content, u"todayTab"_s);
    QQuickItem *list = tab ? assignmentsShownItem(tab, u"todayList"_s) : nullptr;
    if (!list)
        return;
    const QPointer<QQuickItem> flickable = list;
    const auto place = [flickable] {
        if (!flickable)
            return;
        QQuickItem *card = assignmentsShownItem(flickable, u"today-assignments"_s);
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!card || !inside)
            return;
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        const double top = card->mapToItem(inside, QPointF(0, 0)).y() - 120;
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
        // The Today tab's due card, outside the desktop layout (whose Today
        // pane lists them under "To do").
        {u"/"_s, u"home-today-assignments"_s, true, false, assignmentsShowDueCard, true},
    };
}
