#include "app.h"
#include "app_services.h"
#include "app_window.h"
#include "data/data_providers.h"
#include "fixture_server.h"
#include "providers.h"
#include "push/push_messaging.h"
#include "root_field_backend.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "ui/kit_helpers.h"

#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "await_task.h"
#include "eventually.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQuickItemGrabResult>
#include <QQuickView>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The app's root page offscreen over one sign-in, against a loopback backend
// that answers each GraphQL root field from a table.
class SafetyViewsTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    SafetyViewsTest()
    {
        answer(u"Quorvel_tutorMyBlockedStudents"_s,
            QJsonArray{QJsonObject{{u"studentId"_s, u"s1"_s}, {u"name"_s, u"Ravi Kumar"_s}},
                QJsonObject{{u"studentId"_s, u"s2"_s}, {u"name"_s, u"Meera"_s}}});
        answer(u"Quorvel_tutorBlockChatStudent"_s, true);
        answer(u"Quorvel_tutorReportComment"_s, true);
        // The home page under the pushed pages shows no failure or empty
        // state of its own beside the ones looked at here.
        answer(u"Quorvel_tutorMyTests"_s, QJsonArray());
        answer(u"Quorvel_tutorMyCourses"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}, {u"title"_s, u"Physics"_s}}});
    }

    void start(QSize size = {1320, 820})
    {
        AppScope::Overrides overrides = qvtest::appOverrides(
            store, sessionStore, Sessions{{qvtest::signIn(u"ABC123"_s, u"token-a"_s)}, {}}, server.baseUrl());
        overrides.pushMessaging = &push;
        scope = std::make_unique<AppScope>(std::move(overrides));
        app = std::make_unique<StudentApp>(*scope);
        view = qvtest::showApp(*app, size);
        // The brand splash is not what these tests look at.
        if (QQuickItem *splash = find(u"brandSplash"_s))
            splash->setVisible(false);
    }

    // Popups live in the window's overlay, so search from the content item.
    QQuickItem *find(const QString &name) const { return qvtest::findShownItem(view->contentItem(), name); }
    bool shown(const QString &name) const { return qvtest::isShown(find(name)); }
    QString text(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(item->isEnabled()) << name.toStdString();
        QMetaObject::invokeMethod(item, "clicked");
    }
    // A component of the app's module made in the root page.
    QObject *make(const QByteArray &qml)
    {
        QQmlComponent component(view->engine());
        component.setData("import QtQuick\nimport Quorvel\n" + qml, QUrl(u"qrc:/safety-test/Made.qml"_s));
        QObject *made = component.create();
        EXPECT_TRUE(made) << component.errorString().toStdString();
        if (auto *item = qobject_cast<QQuickItem *>(made))
            item->setParentItem(view->rootObject());
        if (made)
            made->setParent(view->rootObject());
        return made;
    }
    void setLanguage(const QString &locale)
    {
        qvtest::awaitTask(scope->locale().set(locale));
        QCoreApplication::processEvents();
    }
    // Writes the window to `QV_SCREENSHOT_DIR`/`name`.png when that is set.
    void screenshot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // Once the page transition and the cross-fade of its content ended.
        EXPECT_TRUE(qvtest::eventually([&] {
            for (const QString &slot : {u"loading"_s, u"error"_s, u"empty"_s, u"data"_s}) {
                const QQuickItem *item = find(slot);
                if (item && item->opacity() > 0 && item->opacity() < 1)
                    return false;
            }
            return !find(u"routerView"_s)->property("busy").toBool();
        }));
        view->grabWindow().save(dir + u'/' + name + u".png"_s);
    }

    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    qvtest::ForegroundPush push;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;
};

} // namespace

TEST_F(SafetyViewsTest, BlockedStudentsListUnblocksAndReloads)
{
    start();
    app->router()->push(u"/blocked"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"blocked-s1"_s) && shown(u"blocked-s2"_s); }));
    EXPECT_EQ(text(u"blocked-note"_s), u"You don't see their comments or chats, and they don't see yours."_s);
    EXPECT_EQ(text(u"unblock-s1"_s), u"Unblock"_s);
    screenshot(u"blocked-en-wide"_s);

    answer(u"Quorvel_tutorMyBlockedStudents"_s,
        QJsonArray{QJsonObject{{u"studentId"_s, u"s2"_s}, {u"name"_s, u"Meera"_s}}});
    click(u"unblock-s1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !find(u"blocked-s1"_s) && shown(u"blocked-s2"_s); }));
    const QJsonObject variables = sent(u"BlockChatStudent"_s).value(0).json().value(u"variables").toObject();
    EXPECT_EQ(variables.value(u"studentId"_s).toString(), u"s1"_s);
    EXPECT_EQ(variables.value(u"blocked"_s), QJsonValue(false));

    // Unblocking the last one leaves the empty text.
    answer(u"Quorvel_tutorMyBlockedStudents"_s, QJsonArray());
    click(u"unblock-s2"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"blocked-none"_s); }));
    EXPECT_EQ(text(u"blocked-none"_s), u"You have not blocked anyone."_s);
}

TEST_F(SafetyViewsTest, AFailedListOffersARetry)
{
    answers.insert(u"Quorvel_tutorMyBlockedStudents"_s, Answer::graphqlError(u"Nope"_s));
    start();
    app->router()->push(u"/blocked"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"errorState"_s); }));
    answer(u"Quorvel_tutorMyBlockedStudents"_s, QJsonArray());
    click(u"emptyStateAction"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"blocked-none"_s); }));
}

TEST_F(SafetyViewsTest, TheBlockedStudentsPageShowsEveryState)
{
    // Loading: the answer is held back.
    answers.insert(u"Quorvel_tutorMyBlockedStudents"_s, Answer::stall());
    start({1280, 800});
    app->router()->push(u"/blocked"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"loading"_s) && shown(u"page-title"_s); }));
    EXPECT_EQ(text(u"page-title"_s), u"Blocked students"_s);
    EXPECT_TRUE(shown(u"page-back"_s));
    screenshot(u"blocked-loading"_s);

    // A failure, with its retry.
    answers.insert(u"Quorvel_tutorMyBlockedStudents"_s, Answer::graphqlError(u"Nope"_s));
    app->services().data().invalidateBlockedStudents();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"errorState"_s) && shown(u"emptyStateAction"_s); }));
    EXPECT_EQ(text(u"emptyStateTitle"_s), u"Nope"_s);
    screenshot(u"blocked-error"_s);

    // Nobody blocked, then somebody.
    answer(u"Quorvel_tutorMyBlockedStudents"_s, QJsonArray());
    click(u"emptyStateAction"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"blocked-none"_s); }));
    screenshot(u"blocked-empty"_s);
    answer(u"Quorvel_tutorMyBlockedStudents"_s,
        QJsonArray{QJsonObject{{u"studentId"_s, u"s1"_s}, {u"name"_s, u"Ravi Kumar"_s}}});
    app->services().data().invalidateBlockedStudents();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"blocked-s1"_s) && !shown(u"blocked-none"_s); }));
    screenshot(u"blocked-content"_s);

    // Back leaves the page.
    click(u"page-back"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/"_s; }));
}

TEST_F(SafetyViewsTest, TextsInBothLanguages)
{
    struct Case
    {
        QString locale;
        QString title;
        QString note;
        QString unblock;
        QString report;
        QString block;
        QString hint;
        QString cancel;
        QString view;
    };
    const Case cases[] = {
        {u"en"_s, u"Blocked students"_s,
            u"You don't see their comments or chats, and they don't see yours."_s, u"Unblock"_s, u"Report"_s,
            u"Block Ravi"_s, u"What is wrong?"_s, u"Cancel"_s, u"View"_s},
        {u"hi"_s, u"ब्लॉक किए छात्र"_s, u"आपको उनके कमेंट या चैट नहीं दिखते, और उन्हें आपके नहीं।"_s, u"अनब्लॉक करें"_s,
            u"रिपोर्ट करें"_s, u"Ravi को ब्लॉक करें"_s, u"क्या गलत है?"_s, u"रद्द करें"_s, u"देखें"_s},
    };
    start({800, 680});
    app->router()->push(u"/blocked"_s);
    QObject *menu = make("CommentSafetyMenu { authorName: \"Ravi\" }");
    QObject *actions = make("CommentSafetyActions {}");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.toStdString());
        setLanguage(c.locale);
        ASSERT_TRUE(qvtest::eventually([&] { return text(u"page-title"_s) == c.title; }));
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"unblock-s1"_s); }));
        EXPECT_EQ(text(u"blocked-note"_s), c.note);
        EXPECT_EQ(text(u"unblock-s1"_s), c.unblock);
        screenshot(u"blocked-"_s + c.locale + u"-narrow"_s);

        QMetaObject::invokeMethod(menu, "clicked");
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"comment-block"_s); }));
        EXPECT_EQ(text(u"comment-report"_s), c.report);
        EXPECT_EQ(text(u"comment-block"_s), c.block);
        screenshot(u"menu-"_s + c.locale);
        QMetaObject::invokeMethod(menu->findChild<QObject *>(u"comment-menu"_s), "close");
        ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"comment-block"_s); }));

        QMetaObject::invokeMethod(actions, "reportComment", Q_ARG(QVariant, u"news"_s),
            Q_ARG(QVariant, u"c1"_s), Q_ARG(QVariant, QString()));
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"report-reason"_s); }));
        EXPECT_EQ(find(u"report-reason"_s)->property("placeholderText").toString(), c.hint);
        EXPECT_EQ(text(u"report-cancel"_s), c.cancel);
        EXPECT_EQ(text(u"report-send"_s), c.report);
        screenshot(u"report-"_s + c.locale);
        click(u"report-cancel"_s);
        ASSERT_TRUE(qvtest::eventually([&] { return !find(u"report-reason"_s); }));

        Q_EMIT push.foreground(PushMessage{u"Hello"_s, std::nullopt, {}});
        EXPECT_EQ(text(u"push-banner-view"_s), c.view);
        app->push()->hideBanner();
    }
    EXPECT_TRUE(sent(u"ReportComment"_s).isEmpty());
}

TEST_F(SafetyViewsTest, TheMenuOffersBlockOnlyWhenAsked)
{
    start();
    QObject *nameless = make("CommentSafetyMenu { authorName: \"\" }");
    QMetaObject::invokeMethod(nameless, "clicked");
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"comment-block"_s); }));
    EXPECT_EQ(text(u"comment-block"_s), u"Block"_s);
    QSignalSpy blocks(nameless, SIGNAL(block()));
    QMetaObject::invokeMethod(find(u"comment-block"_s), "triggered");
    EXPECT_EQ(blocks.size(), 1);
    delete nameless;
    ASSERT_TRUE(qvtest::eventually([&] { return !find(u"comment-block"_s); }));

    QObject *reportOnly = make("CommentSafetyMenu { authorName: \"Ravi\"; blockOffered: false }");
    QMetaObject::invokeMethod(reportOnly, "clicked");
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"comment-report"_s); }));
    EXPECT_FALSE(shown(u"comment-block"_s));
}

TEST_F(SafetyViewsTest, TheReasonIsAtMost200CharactersAndNotBlank)
{
    start();
    QSignalSpy messages(KitHelpers::instance(), &KitHelpers::messageRequested);
    QObject *actions = make("CommentSafetyActions {}");
    QMetaObject::invokeMethod(actions, "reportComment", Q_ARG(QVariant, u"lesson"_s),
        Q_ARG(QVariant, u"c1"_s), Q_ARG(QVariant, u"r1"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"report-reason"_s); }));
    QQuickItem *field = find(u"report-reason"_s);
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_FALSE(find(u"report-send"_s)->isEnabled());
    field->setProperty("text", u"   \n  "_s);
    EXPECT_FALSE(find(u"report-send"_s)->isEnabled());
    field->setProperty("text", u"  "_s + QString(205, u'x'));
    EXPECT_EQ(field->property("text").toString().size(), 200);
    EXPECT_EQ(text(u"report-counter"_s), u"200/200"_s);
    click(u"report-send"_s);

    ASSERT_TRUE(qvtest::eventually([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages[0][0].toString(),
        u"Reported. You won't see this comment again, and your coaching will look into it."_s);
    const QJsonObject variables = sent(u"ReportComment"_s).value(0).json().value(u"variables").toObject();
    EXPECT_EQ(variables.value(u"reason"_s).toString(), QString(198, u'x'));
    EXPECT_EQ(variables.value(u"kind"_s).toString(), u"LESSON"_s);
    EXPECT_EQ(variables.value(u"replyId"_s).toString(), u"r1"_s);
}

TEST_F(SafetyViewsTest, BlockingAsksFirstAndReloadsTheListLater)
{
    start();
    QSignalSpy messages(KitHelpers::instance(), &KitHelpers::messageRequested);
    QObject *actions = make("CommentSafetyActions {}");
    QMetaObject::invokeMethod(
        actions, "blockCommentAuthor", Q_ARG(QVariant, u"s9"_s), Q_ARG(QVariant, u"Asha"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-yes"_s); }));
    EXPECT_EQ(text(u"confirm-yes"_s), u"Block"_s);
    screenshot(u"block-confirm"_s);
    click(u"confirm-yes"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages[0][0].toString(), u"Asha is blocked"_s);
    EXPECT_EQ(sent(u"BlockChatStudent"_s).value(0).json().value(u"variables").toObject().value(u"blocked"_s),
        QJsonValue(true));

    answer(u"Quorvel_tutorMyBlockedStudents"_s,
        QJsonArray{QJsonObject{{u"studentId"_s, u"s9"_s}, {u"name"_s, u"Asha"_s}}});
    app->router()->push(u"/blocked"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"blocked-s9"_s); }));
}

TEST_F(SafetyViewsTest, AForegroundPushShowsABannerThatOpensIt)
{
    start();
    PushMessage message{u"New reward"_s, u"You earned a badge"_s, {{u"action"_s, u"rewards"_s}}};
    Q_EMIT push.foreground(message);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"push-banner"_s); }));
    EXPECT_EQ(text(u"push-banner-title"_s), u"New reward"_s);
    EXPECT_EQ(text(u"push-banner-view"_s), u"View"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return find(u"push-banner"_s)->opacity() == 1.0; }));
    screenshot(u"push-banner"_s);
    click(u"push-banner-view"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/rewards"_s; }));
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"push-banner"_s); }));
}
