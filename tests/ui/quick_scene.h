#pragma once

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qvtest {

// A QML scene shown offscreen in a window of the given size, with the app's
// QML module importable.
// `properties` are the scene's initial (required) properties.
inline std::unique_ptr<QQuickView> showScene(
    const QByteArray &qml, QSize size, const QVariantMap &properties = {})
{
    auto view = std::make_unique<QQuickView>();
    view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view->engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/kit-test/Scene.qml")));
    QObject *object = component.createWithInitialProperties(properties);
    EXPECT_TRUE(object) << component.errorString().toStdString();
    if (!object)
        return view;
    view->setContent(component.url(), &component, object);
    view->resize(size);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
}

// The first item named `name` under `root`, searching the visual tree (so
// popups in the window's overlay are found too).
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Lays out what waits for the next frame (positioners and lists place new
// items when the window next polishes): a click computed before then can
// land on another item. Grabbing the window runs that frame now.
inline void layOutNow(QQuickWindow &window)
{
    (void)window.grabWindow();
}

// Waits until `item` has stood still on the window for `quietMs` (a page
// slides in over frames that come slowly on a busy machine), at most
// `timeoutMs`; whether it did.
inline bool standsStill(QQuickItem *item, int quietMs = 150, int timeoutMs = 5000)
{
    QRectF last;
    QElapsedTimer still;
    still.start();
    return QTest::qWaitFor(
        [&] {
            const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (place != last) {
                last = place;
                still.restart();
            }
            return still.elapsed() >= quietMs;
        },
        timeoutMs);
}

inline bool isShown(QQuickItem *item)
{
    return item && item->isVisible() && item->opacity() > 0;
}

// The first item named `name` that shows, else the first of that name:
// routed pages under the top one keep their items, hidden.
inline QQuickItem *findShownItem(QQuickItem *root, const QString &name)
{
    const std::function<QQuickItem *(QQuickItem *)> shownOne = [&](QQuickItem *item) -> QQuickItem * {
        if (!isShown(item))
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = shownOne(child))
                return found;
        }
        return nullptr;
    };
    QQuickItem *found = shownOne(root);
    return found ? found : findItem(root, name);
}

} // namespace qvtest
