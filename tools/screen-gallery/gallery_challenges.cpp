#include "gallery_challenges.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first shown item named `name` in the visual tree under `item`: the home
// screen's tabs come from a Repeater, outside the object tree.
QQuickItem *challengesShownItem(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = challengesShownItem(child, name))
            return found;
    }
    return nullptr;
}

// Keeps the item named `name` of the list named `listName` in view, its
// bottom at `at` of the view's height (the list's top or end when it cannot
// scroll that far), also when a new width lays the page out anew.
void challengesKeepInView(QQuickItem *content, const QString &listName, const QString &name, double at)
{
    QQuickItem *list = challengesShownItem(content, listName);
    if (!list)
        return;
    const QPointer<QQuickItem> flickable = list;
    const auto place = [flickable, name, at] {
        if (!flickable)
            return;
        QQuickItem *target = challengesShownItem(flickable, name);
        auto *inside = flickable->property("contentItem").value<QQuickItem *>();
        if (!target || !inside)
            return;
        const double room = flickable->property("contentHeight").toDouble() - flickable->height();
        const double top
            = target->mapToItem(inside, QPointF(0, target->height())).y() - at * flickable->height();
        flickable->setProperty("contentY", std::clamp(top, 0.0, std::max(0.0, room)));
    };
    // Placed again before each frame, once its layout is done: a place that
    // has not moved changes nothing, and draws nothing more.
    if (QQuickWindow *window = list->window())
        QObject::connect(window, &QQuickWindow::afterAnimating, list, place);
    place();
}

// The winner card and the challenge card at the bottom of the view, with
// what stands above them; the sections below stay out of the picture.
void challengesShowTodayCard(QQuickItem *content)
{
    challengesKeepInView(content, u"todayList"_s, u"challenge-card"_s, 0.95);
}

void challengesShowOwnRow(QQuickItem *content)
{
    challengesKeepInView(content, u"challenge-detail-list"_s, u"board-me"_s, 0.95);
}

} // namespace

QList<ScreenShot> challengesShots()
{
    return {
        // The winner card over the live card, on the Today tab of every
        // layout (the desktop's Today pane holds it under the first screen).
        {u"/"_s, u"today-challenge"_s, true, true, challengesShowTodayCard, true},
        {u"/challenges"_s, {}, true, true},
        // Over, with the podium and the student among the winners.
        {u"/challenges/chl-maths-marathon"_s, u"challenge-podium"_s, true, true},
        // Running, the student twelfth: her row below the ten sent.
        {u"/challenges/chl-physics-sprint"_s, u"challenge-board-me"_s, true, true, challengesShowOwnRow},
        // Scheduled, nobody on the board yet.
        {u"/challenges/chl-neet-bio-week"_s, u"challenge-scheduled"_s, true, false},
        {u"/rewards"_s, {}, true, true},
    };
}
