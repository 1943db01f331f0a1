#pragma once

// A short's page or comments sheet offscreen in a window whose engine carries
// an app over the loopback backend (no sign-in needed there), beside the fake
// feed of the page's tests.
#include "../home/home_fixture.h"
#include "short_page_fixture.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>

namespace sptest {

class ShortViewsTest : public ShortPageTest
{
protected:
    ShortViewsTest()
    {
        qvtest::themeOnce();
        AppScope::Overrides overrides
            = qvtest::appOverrides(store, sessionStore, Sessions{}, server.baseUrl());
        overrides.liveTestClock = &clock;
        scope = std::make_unique<AppScope>(std::move(overrides));
        app = std::make_unique<StudentApp>(*scope);
        view.engine()->addImportPath(u"qrc:/qt/qml"_s);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        app->attach(*view.engine());
    }

    // Shows `type` with the fake feed and `properties` (QML lines).
    void showWith(const QByteArray &type, const QByteArray &properties)
    {
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nimport Quorvel\nItem {\n    id: root\n"
                          "    required property var feed\n    "
                + type + " {\n        feed: root.feed\n" + properties + "\n    }\n}\n",
            QUrl(u"qrc:/short-views/Scene.qml"_s));
        QObject *object = component.createWithInitialProperties(
            {{u"feed"_s, QVariant::fromValue(static_cast<QObject *>(&feed))}});
        ASSERT_TRUE(object) << component.errorString().toStdString();
        view.setContent(component.url(), &component, object);
        view.resize(420, 760);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QQuickItem *find(const QString &name) const { return qvtest::findItem(view.contentItem(), name); }
    bool shown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    QString textOf(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : u"<none>"_s;
    }

    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    QQuickView view;
};

} // namespace sptest
