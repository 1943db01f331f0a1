#pragma once

#include <QQuickItem>
#include <QString>

namespace qvtest {

// The first item named `name` under `item` (itself included) that a student
// could see: every item on the way down is visible and not fully faded.
inline QQuickItem *shownItem(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace qvtest
