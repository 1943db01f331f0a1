#pragma once

#include "app.h"
#include "l10n/locale_controller.h"
#include "providers.h"
#include "push/push_controller.h"
#include "push/push_messaging.h"
#include "router.h"
#include "session/session_controller.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qvtest {

// A scope's overrides for tests: the given stores and sign-ins, a backend at
// `baseUrl` (its update feed too), English, and no device identity of this
// machine.
inline qv::AppScope::Overrides appOverrides(
    qv::KeyValueStore &store, qv::SessionStore &sessionStore, qv::Sessions sessions, const QString &baseUrl)
{
    qv::AppScope::Overrides overrides;
    overrides.keyValueStore = &store;
    overrides.sessionStore = &sessionStore;
    overrides.initialSessions = std::move(sessions);
    overrides.config = qv::AppConfig(baseUrl);
    overrides.updateFeed = QUrl(baseUrl + QStringLiteral("/updates/linux.json"));
    overrides.systemLanguages = QStringList{QStringLiteral("en-US")};
    overrides.appIdentity = [] { return std::optional<qv::AppIdentity>(); };
    return overrides;
}

// Push that works, so that a message arriving in the foreground shows its
// banner; nothing else is sent or asked.
class ForegroundPush final : public qv::PushMessaging
{
public:
    bool enabled() const override { return true; }
    QString platform() const override { return QStringLiteral("LINUX"); }
    QCoro::Task<bool> requestPermission() override { co_return false; }
    QCoro::Task<std::optional<QString>> token() override { co_return std::nullopt; }
    QCoro::Task<std::optional<qv::PushMessage>> initialMessage() override { co_return std::nullopt; }
};

// The texts an item shows: those of every visible, not fully transparent text
// item under it, icon glyphs left out.
inline QStringList visibleTexts(QQuickItem *root)
{
    QStringList texts;
    if (!root || !root->isVisible() || root->opacity() <= 0)
        return texts;
    if (root->inherits("QQuickText")) {
        const QString text = root->property("text").toString();
        const bool glyph
            = text.size() == 1 && text.at(0).unicode() >= 0xE000 && text.at(0).unicode() <= 0xF8FF;
        if (!text.isEmpty() && !glyph)
            texts.append(text);
    }
    for (QQuickItem *child : root->childItems())
        texts += visibleTexts(child);
    return texts;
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
