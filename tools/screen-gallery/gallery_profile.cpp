#include "gallery_profile.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

// Opens the language sheet through the newest profile tab's menu entry.
void profileOpenLanguages(QQuickItem *content)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    const QList<QQuickItem *> tabs = top->findChildren<QQuickItem *>(u"profileTab"_s);
    for (auto it = tabs.crbegin(); it != tabs.crend(); ++it) {
        if (!(*it)->isVisible())
            continue;
        if (QObject *controller = (*it)->property("controller").value<QObject *>()) {
            QMetaObject::invokeMethod(controller, "activate", Q_ARG(QString, u"language"_s));
            return;
        }
    }
    qWarning("No profile tab to open the language sheet from");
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
