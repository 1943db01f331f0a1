#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QWindow>

#include <functional>

namespace qvtest {

// One node of a window's accessibility tree, as a screen reader reads it.
struct AccessibleNode
{
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    bool focusable = false;
};

// Turns the accessibility layer on, as a screen reader does. Qt Quick's
// controls take their roles when they are made: call it before the QML loads.
inline void startScreenReading()
{
    QAccessible::setActive(true);
}

// The nodes of `window`'s accessibility tree that show, walked from its root
// as a screen reader walks it, depth first. Hidden nodes (pages under the top
// one, closed sheets) and what lies under them are left out.
inline QList<AccessibleNode> accessibleTree(QWindow *window)
{
    QList<AccessibleNode> nodes;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node || !node->isValid() || node->state().invisible)
            return;
        nodes.append({node->role(), node->text(QAccessible::Name), node->text(QAccessible::Description),
            bool(node->state().focusable)});
        for (int index = 0; index < node->childCount(); ++index)
            walk(node->child(index));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return nodes;
}

// The shown nodes whose name is `name`.
inline QList<AccessibleNode> nodesNamed(QWindow *window, const QString &name)
{
    QList<AccessibleNode> named;
    for (const AccessibleNode &node : accessibleTree(window)) {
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
