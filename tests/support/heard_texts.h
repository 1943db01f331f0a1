#pragma once

#include <QAccessible>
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
};

// Every node of `window`'s accessibility tree that is not invisible, in the
// tree's order. Turns Qt's accessibility on, as a running screen reader does.
inline QList<HeardNode> heardNodes(QWindow *window)
{
    QAccessible::setActive(true);
    QList<HeardNode> nodes;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (!node || node->state().invisible)
            return;
        nodes.append({node->role(), node->text(QAccessible::Name), node->text(QAccessible::Description)});
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return nodes;
}

// What a screen reader can hear in `window`: the name and then the
// description of each node of heardNodes(), empty texts left out.
inline QStringList heardTexts(QWindow *window)
{
    QStringList texts;
    for (const HeardNode &node : heardNodes(window)) {
        for (const QString &text : {node.name, node.description}) {
            if (!text.isEmpty())
                texts.append(text);
        }
    }
    return texts;
}

// The names of the nodes of `role` in `window`, empty ones included.
inline QStringList heardNamesOf(QWindow *window, QAccessible::Role role)
{
    QStringList names;
    for (const HeardNode &node : heardNodes(window)) {
        if (node.role == role)
            names.append(node.name);
    }
    return names;
}

} // namespace qvtest
