#pragma once

#include "app.h"
#include "providers.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qvtest {

// A scope's overrides for tests: the given stores and sign-ins, a backend at
// `baseUrl`, English, and no device identity of this machine.
inline qv::AppScope::Overrides appOverrides(
    qv::KeyValueStore &store, qv::SessionStore &sessionStore, qv::Sessions sessions, const QString &baseUrl)
{
    qv::AppScope::Overrides overrides;
    overrides.keyValueStore = &store;
    overrides.sessionStore = &sessionStore;
    overrides.initialSessions = std::move(sessions);
    overrides.config = qv::AppConfig(baseUrl);
    overrides.systemLanguages = QStringList{QStringLiteral("en-US")};
    overrides.appIdentity = [] { return std::optional<qv::AppIdentity>(); };
    return overrides;
}

// The app's root page in an offscreen window of `size`, shown; with its
// pages unless `appReady` is false (as main shows it before the app is up).
inline std::unique_ptr<QQuickView> showApp(
    qv::StudentApp &app, QSize size = {1320, 820}, bool appReady = true)
{
    auto view = std::make_unique<QQuickView>();
    view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    app.attach(*view->engine());
    view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quorvel/Main.qml")));
    EXPECT_EQ(view->status(), QQuickView::Ready) << view->errors().value(0).toString().toStdString();
    if (QQuickItem *root = view->rootObject())
        root->setProperty("appReady", appReady);
    view->resize(size);
    view->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
}

} // namespace qvtest
