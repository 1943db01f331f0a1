#pragma once

#include "app.h"
#include "app_services.h"
#include "config.h"
#include "l10n/locale_controller.h"
#include "providers.h"
#include "root_field_backend.h"
#include "router.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "ui/kit_fonts.h"

#include "../app/app_window.h"
#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "await_task.h"
#include "eventually.h"

#include <QJsonArray>
#include <QQuickView>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qvtest {

// The app's fonts and controls style, set once per test program before the
// first QML loads.
inline void themeOnce()
{
    static const bool themed = (qv::installTheme(), true);
    (void)themed;
}

// An ISO-8601 time `seconds` from now, as the backend writes them.
inline QString isoIn(qint64 seconds)
{
    return QDateTime::currentDateTimeUtc().addSecs(seconds).toString(Qt::ISODate);
}

// A course record with just what the home screens show of it.
inline QJsonObject course(const QString &id, const QString &title, const QString &subject)
{
    return {
        {QStringLiteral("id"), id}, {QStringLiteral("title"), title}, {QStringLiteral("subject"), subject}};
}

} // namespace qvtest

// The app's root page offscreen over stored sign-ins, against a loopback
// backend that answers each GraphQL root field from a table (per coaching
// where a test gives one: `byToken`) and any other path from `files`.
class HomeViewsTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    HomeViewsTest()
    {
        qvtest::themeOnce();
        server.setHandler([this](const FixtureServer::Request &request) {
            if (files.contains(request.path))
                return files.value(request.path);
            static const QRegularExpression root(QStringLiteral("(Quorvel_tutor\\w+)"));
            const QString field = root.match(request.json().value(u"query").toString()).captured(1);
            ++asked[field];
            const QString token = QString::fromLatin1(request.header("authorization")).section(u' ', 1);
            if (byToken.contains(token) && byToken[token].contains(field))
                return byToken[token].value(field);
            return answers.value(field, Answer::graphqlError(QStringLiteral("no answer for ") + field));
        });
    }
    ~HomeViewsTest() override
    {
        view.reset();
        app.reset();
        scope.reset();
        qv::setDesktopBuild(m_desktopBefore);
    }

    // The window in the desktop layout or, with `desktop` false, in the
    // regular one (the flag is put back when the test ends).
    void start(QList<qv::SignIn> signIns, const QString &location = QStringLiteral("/"),
        QSize size = {1280, 800}, bool desktop = true)
    {
        view.reset();
        app.reset();
        scope.reset();
        qv::setDesktopBuild(desktop);
        scope = std::make_unique<qv::AppScope>(qvtest::appOverrides(
            store, sessionStore, qv::Sessions{std::move(signIns), {}}, server.baseUrl()));
        app = std::make_unique<qv::StudentApp>(*scope, location);
        view = qvtest::showApp(*app, size);
        if (QQuickItem *splash = find(QStringLiteral("brandSplash")))
            splash->setVisible(false);
    }

    QQuickItem *find(const QString &name) const { return qvtest::findShownItem(view->contentItem(), name); }
    bool shown(const QString &name) const { return qvtest::isShown(find(name)); }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    // A tap through the item's own signal (`tapped`, `clicked` or the
    // mouse area's `clicked` under it).
    void tap(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(qvtest::isShown(item)) << name.toStdString();
        qvtest::layOutNow(*view);
        scrollIntoView(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        ASSERT_TRUE(QRectF(0, 0, view->width(), view->height()).contains(centre))
            << name.toStdString() << " lies outside the window";
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    // Scrolls the lists around `item` until its centre is on the window, as a
    // student scrolls before tapping.
    void scrollIntoView(QQuickItem *item)
    {
        for (QQuickItem *list = item->parentItem(); list; list = list->parentItem()) {
            if (!list->inherits("QQuickFlickable"))
                continue;
            const qreal centre = item->mapToItem(list, QPointF(0, item->height() / 2)).y();
            if (centre >= 0 && centre <= list->height())
                continue;
            const qreal top = list->property("contentY").toReal() + centre - list->height() / 2;
            const qreal bottom = std::max(0.0, list->property("contentHeight").toReal() - list->height());
            list->setProperty("contentY", std::clamp(top, 0.0, bottom));
        }
    }
    // The routed page of `location` is on top and its transition has ended.
    bool pageReady(const QString &location) const
    {
        QQuickItem *router = find(QStringLiteral("routerView"));
        return shown(QStringLiteral("page:") + location) && router && !router->property("busy").toBool();
    }
    void answerList(const QString &field, const QJsonArray &list) { answer(field, list); }
    void setLanguage(const QString &locale)
    {
        qvtest::awaitTask(scope->locale().set(locale));
        QCoreApplication::processEvents();
    }
    // Writes the window to `QV_SCREENSHOT_DIR`/`name`.png when that is set,
    // once nothing fades any more.
    void screenshot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(900);
        view->grabWindow().save(dir + u'/' + name + QStringLiteral(".png"));
    }

    qv::MemoryKeyValueStore store;
    qv::SessionStore sessionStore{store};
    QHash<QString, QHash<QString, Answer>> byToken;
    // Answers by path, outside GraphQL (pictures).
    QHash<QString, Answer> files;
    std::unique_ptr<qv::AppScope> scope;
    std::unique_ptr<qv::StudentApp> app;
    std::unique_ptr<QQuickView> view;

private:
    bool m_desktopBefore = qv::desktopBuild();
};
