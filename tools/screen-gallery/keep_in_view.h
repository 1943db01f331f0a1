#pragma once

#include <QString>

class QQuickItem;

// Where a walk's picture holds an item of a scrolling list: the item's top
// or bottom edge at `viewShare` of the view's height, moved `points` further
// down the list (so a positive number shows more of what follows).
struct InViewPlace
{
    bool bottomEdge = true;
    double viewShare = 1.0;
    double points = 0;
};

// Keeps the item named `name` of the list named `listName` (the first shown
// ones under `content`) at `place`, or as near as the list scrolls. It is
// placed again before each frame, so a new width that lays the page out
// anew keeps it there; a place that has not moved changes nothing.
void keepInView(QQuickItem *content, const QString &listName, const QString &name, InViewPlace place);
