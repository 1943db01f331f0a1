#pragma once

#include "accessibility_check.h"

#include <QAccessible>
#include <QQuickItem>
#include <QStringList>
#include <QWindow>

#include <functional>

namespace qvtest {

// One node of a window's accessibility tree as a screen reader meets it.
struct HeardNode
{
    QAccessible::Role role;
    QString name;
    QString description;
    bool focusable = false;
};

// Turns the platform's accessibility on, as a running screen reader does:
// controls then take their roles and names.
inline void startScreenReading()
{
    activateAccessibility();
}

// Every node of `window`'s accessibility tree that is not invisible, in the
// tree's order; with `within`, only the nodes of that item and the items
// under it. Turns Qt's accessibility on, as a running screen reader does.
inline QList<HeardNode> heardNodes(QWindow *window, const QQuickItem *within = nullptr)
{
    startScreenReading();
    const auto inside = [within](QObject *object) {
        if (!within)
            return true;
        for (auto *item = qobject_cast<const QQuickItem *>(object); item; item = item->parentItem()) {
            if (item == within)
                return true;
        }
        return false;
    };
    QList<HeardNode> nodes;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node || node->state().invisible)
            return;
        if (inside(node->object()))
            nodes.append({node->role(), node->text(QAccessible::Name), node->text(QAccessible::Description),
                bool(node->state().focusable)});
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return nodes;
}

// What a screen reader can hear in `window` (or of `within` only): the name
// and then the description of each node of heardNodes(), empty texts left
// out.
inline QStringList heardTexts(QWindow *window, const QQuickItem *within = nullptr)
{
    QStringList texts;
    for (const HeardNode &node : heardNodes(window, within)) {
        for (const QString &text : {node.name, node.description}) {
            if (!text.isEmpty())
                texts.append(text);
        }
    }
    return texts;
}

// The names of the nodes of `role` in `window` (or of `within` only), empty
// ones included.
inline QStringList heardNamesOf(QWindow *window, QAccessible::Role role, const QQuickItem *within = nullptr)
{
    QStringList names;
    for (const HeardNode &node : heardNodes(window, within)) {
        if (node.role == role)
            names.append(node.name);
    }
    return names;
}

// The shown nodes whose name is `name`.
inline QList<HeardNode> nodesNamed(QWindow *window, const QString &name)
{
    QList<HeardNode> named;
    for (const HeardNode &node : heardNodes(window)) {
        if (node.name == name)
            named.append(node);
    }
    return named;
}

// Whether a screen reader hears `name` on `window`: a shown node carries it.
inline bool heard(QWindow *window, const QString &name)
{
    return !nodesNamed(window, name).isEmpty();
}

} // namespace qvtest
