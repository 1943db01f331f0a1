#include "gallery_profile.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// The shown item named `name` under `item` in the visual tree (the tabs are
// made by loaders in a repeater, outside the QObject tree of the window).
QQuickItem *meTabShownItem(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = meTabShownItem(child, name))
            return found;
    }
    return nullptr;
}

// Opens the language sheet through the profile tab's menu entry.
void profileOpenLanguages(QQuickItem *content)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    QQuickItem *tab = meTabShownItem(top, u"profileTab"_s);
    QObject *controller = tab ? tab->property("controller").value<QObject *>() : nullptr;
    if (!controller) {
        qWarning("No profile tab to open the language sheet from");
        return;
    }
    QMetaObject::invokeMethod(controller, "activate", Q_ARG(QString, u"language"_s));
}

} // namespace

QList<ScreenShot> profileShots()
{
    return {
        // Asha's figures, her parent, every menu group with its counts and
        // the coaching's social links.
        {u"/?tab=4"_s, u"home-me"_s, true, false, {}, true},
        {u"/?tab=4"_s, u"home-me-language"_s, true, false, profileOpenLanguages},
    };
}
