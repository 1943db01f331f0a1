#pragma once

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace qvtest {

// The items Tab visits in `window`, in order: Tab is pressed from the item
// that has the focus until the focus comes back to an item already met (or
// stays put, or `limit` presses have gone by). The item focused before the
// first press is not listed unless Tab comes back to it.
inline QList<QQuickItem *> tabChain(QQuickWindow *window, int limit = 200)
{
    QList<QQuickItem *> chain;
    QQuickItem *before = window->activeFocusItem();
    for (int press = 0; press < limit; ++press) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem *now = window->activeFocusItem();
        if (!now || now == before || chain.contains(now))
            break;
        chain.append(now);
        before = now;
    }
    return chain;
}

// The controls under `root` a keyboard user must reach with Tab: shown (no
// hidden or fully transparent item on the way down), enabled, and taking the
// focus on Tab (a Qt Quick Control whose focus policy has Qt::TabFocus, or
// any item with activeFocusOnTab).
inline QList<QQuickItem *> tabStops(QQuickItem *root)
{
    QList<QQuickItem *> stops;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (item->isEnabled() && item->activeFocusOnTab())
            stops.append(item);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    if (root)
        walk(root);
    return stops;
}

// An item as a failure message names it: its object name and class, and the
// name a screen reader gives it.
inline std::string describeItem(const QQuickItem *item)
{
    if (!item)
        return "(none)";
    QString name;
    if (QAccessibleInterface *accessible
        = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(item)))
        name = accessible->text(QAccessible::Name);
    return QStringLiteral("%1 (%2) \"%3\"")
        .arg(item->objectName(), QString::fromLatin1(item->metaObject()->className()), name)
        .toStdString();
}

} // namespace qvtest
