// A direct chat in the app's window against the sample backend program, with
// the other student (Priya) on the official SignalR JavaScript client: each
// reads what the other writes (the app's typed into its composer and sent
// with its button), Priya's typing shows under the room's title, her read
// mark turns the app's ticks blue, her dot follows her connection, and what
// she writes while the app's hub is down (the window minimised, or the
// connection dropped by the backend) shows in the open room once it is back.
#include "api/graphql_client.h"
#include "api/study_api.h"
#include "app.h"
#include "features/chat/chat_room_controller.h"
#include "providers.h"
#include "router.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"

#include "../app/app_window.h"
#include "await_task.h"
#include "eventually.h"
#include "print_qstring.h"
#include "sample_backend_process.h"
#include "sample_student.h"
#include "teacher_control.h"
#include "type_keys.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

const QString chatE2eChatId = u"chat-priya"_s;
// Long enough for a loaded machine running other tests beside this one.
constexpr int chatE2eLimitMs = 30'000;

// The shown item named `name` under `item`, or none. Walks the items, not
// the objects: a list's rows have no object parent.
QQuickItem *chatE2eShownUnder(QQuickItem *item, const QString &name)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = chatE2eShownUnder(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *chatE2eShown(QQuickView &view, const QString &name)
{
    return chatE2eShownUnder(view.contentItem(), name);
}

// The room's controller on the shown page, or none.
ChatRoomController *chatE2eRoom(QQuickView &view)
{
    const QList<ChatRoomController *> rooms
        = view.contentItem()->findChildren<ChatRoomController *>(u"chatRoom"_s);
    for (ChatRoomController *room : rooms) {
        auto *page = qobject_cast<QQuickItem *>(room->parent());
        if (room->chatId() == chatE2eChatId && (!page || page->isVisible()))
            return room;
    }
    return nullptr;
}

// The loaded message of the room whose text is `body`, or none.
std::optional<ChatMessage> chatE2eMessage(const ChatRoomController &room, const QString &body)
{
    const QList<ChatMessage> &messages = room.messages();
    const auto found = std::find_if(
        messages.begin(), messages.end(), [&](const ChatMessage &m) { return m.body == body && !m.deleted; });
    return found == messages.end() ? std::nullopt : std::optional(*found);
}

// The message shows in the room: loaded, and its text on screen.
bool chatE2eShows(QQuickView &view, const ChatRoomController &room, const QString &body)
{
    return chatE2eMessage(room, body) && qvtest::visibleTexts(view.contentItem()).contains(body);
}

// Whether Priya's program printed `line` after the first `from` characters
// of its console, within the limit.
bool chatE2eHeardSince(qvtest::ScriptedStudent &priya, qsizetype from, const QString &line)
{
    return qvtest::eventually(
        [&] {
            priya.printed({});
            return priya.output.indexOf(line, from) >= 0;
        },
        chatE2eLimitMs);
}

// Where Priya's console ends now: what she prints next is looked for after it.
qsizetype chatE2eMark(qvtest::ScriptedStudent &priya)
{
    priya.printed({});
    return priya.output.size();
}

// Asks Priya's program for `step` and waits for its `answer`.
bool chatE2eStep(qvtest::ScriptedStudent &priya, const QString &step, const QString &answer)
{
    const qsizetype from = chatE2eMark(priya);
    priya.process.write(step.toUtf8() + '\n');
    return chatE2eHeardSince(priya, from, answer);
}

} // namespace

TEST(ChatEndToEnd, TwoStudentsChatInTheirDirectChat)
{
    const QString missing = qvtest::scriptedStudentMissing();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();

    qunsetenv("http_proxy");
    SampleBackendProcess backend;
    QNetworkAccessManager network;
    const SignIn asha = qvtest::signInSampleStudent(backend, network);
    const SignIn priyaSignIn = qvtest::signInSampleStudent(backend, network, u"98111 22334"_s);
    ASSERT_EQ(priyaSignIn.studentId, u"stu-priya"_s);

    // Asha has not accepted the chat rules in the sample data; the rules
    // page is not what this test is about.
    GraphqlClient::Options ashaOptions;
    ashaOptions.token = asha.token;
    const std::shared_ptr<StudyApi> ashaApi
        = StudyApi::create(GraphqlClient(AppConfig(backend.baseUrl()), network, ashaOptions));
    qvtest::awaitTask(ashaApi->acceptChatRules());

    // Priya is on the chat hub before the app opens.
    qvtest::ScriptedStudent priya;
    priya.start(u"chat_student.js"_s, {backend.baseUrl(), priyaSignIn.token, chatE2eChatId});
    // A failing step leaves her program running: closing its input ends it.
    const auto endPriya = qScopeGuard([&priya] {
        priya.process.closeWriteChannel();
        priya.process.waitForFinished(10'000);
    });
    ASSERT_TRUE(chatE2eStep(priya, u"connect"_s, u"ok connected"_s)) << priya.output.toStdString();

    MemoryKeyValueStore store;
    SessionStore sessionStore(store);
    AppScope scope(
        qvtest::appOverrides(store, sessionStore, Sessions{{asha}, asha.coachingCode}, backend.baseUrl()));
    StudentApp app(scope);
    const std::unique_ptr<QQuickView> view = qvtest::showApp(app);
    app.followWindow(*view);

    // The app opens the direct chat by its route; Priya is online.
    app.router()->push(u"/chat/"_s + chatE2eChatId);
    ChatRoomController *room = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            room = chatE2eRoom(*view);
            return room && room->loaded();
        },
        chatE2eLimitMs))
        << (room && room->failed() ? room->error().message().toStdString() : std::string("no room"));
    ASSERT_EQ(room->bottomForm(), u"composer"_s);
    EXPECT_TRUE(qvtest::eventually([&] { return room->online() && chatE2eShown(*view, u"chat-online"_s); }));

    // Priya writes; the open room shows it and marks it read at once.
    const QString fromPriya = u"Did you get question 7 of DPP 2?"_s;
    qsizetype from = chatE2eMark(priya);
    ASSERT_TRUE(chatE2eStep(priya, u"send "_s + fromPriya, u"ok sent"_s)) << priya.output.toStdString();
    ASSERT_TRUE(qvtest::eventually([&] { return chatE2eShows(*view, *room, fromPriya); }, chatE2eLimitMs));
    EXPECT_EQ(chatE2eMessage(*room, fromPriya)->senderName, u"Priya Nair"_s);
    EXPECT_TRUE(chatE2eHeardSince(priya, from, u"heard read s:stu-asha"_s)) << priya.output.toStdString();

    // Priya types: the line under the title says so, in green.
    ASSERT_TRUE(chatE2eStep(priya, u"typing"_s, u"ok typing"_s)) << priya.output.toStdString();
    ASSERT_TRUE(qvtest::eventually([&] { return room->typing(); }, chatE2eLimitMs));
    EXPECT_EQ(room->subtitle(), u"typing…"_s);
    EXPECT_TRUE(qvtest::visibleTexts(view->contentItem()).contains(room->subtitle()));

    // Asha types her answer and sends it with the button; Priya hears her
    // typing and then her message, which shows one grey tick.
    const QString fromAsha = u"Yes, use the same idea as question 6."_s;
    QQuickItem *input = chatE2eShown(*view, u"chat-input"_s);
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    from = chatE2eMark(priya);
    qvtest::typeKeys(view.get(), fromAsha);
    ASSERT_EQ(input->property("text").toString(), fromAsha);
    EXPECT_TRUE(chatE2eHeardSince(priya, from, u"heard typing Asha"_s)) << priya.output.toStdString();
    QQuickItem *send = chatE2eShown(*view, u"chat-send"_s);
    ASSERT_TRUE(send);
    ASSERT_TRUE(QMetaObject::invokeMethod(send, "clicked"));
    ASSERT_TRUE(chatE2eHeardSince(priya, from, u"heard message Asha Verma: "_s + fromAsha))
        << priya.output.toStdString();
    ASSERT_TRUE(qvtest::eventually([&] { return chatE2eShows(*view, *room, fromAsha); }, chatE2eLimitMs));
    EXPECT_TRUE(qvtest::eventually([&] { return input->property("text").toString().isEmpty(); }));
    const QString mineId = chatE2eMessage(*room, fromAsha)->id;
    EXPECT_TRUE(chatE2eMessage(*room, fromAsha)->mine);
    EXPECT_TRUE(qvtest::eventually([&] { return chatE2eShown(*view, u"tick-sent-"_s + mineId); }));
    EXPECT_FALSE(chatE2eShown(*view, u"tick-seen-"_s + mineId));

    // Priya reads: the tick turns blue.
    ASSERT_TRUE(chatE2eStep(priya, u"read"_s, u"ok read"_s)) << priya.output.toStdString();
    EXPECT_TRUE(qvtest::eventually(
        [&] {
            return chatE2eShown(*view, u"tick-seen-"_s + mineId)
                && !chatE2eShown(*view, u"tick-sent-"_s + mineId);
        },
        chatE2eLimitMs));

    // Priya's dot follows her connection.
    ASSERT_TRUE(chatE2eStep(priya, u"disconnect"_s, u"ok disconnected"_s)) << priya.output.toStdString();
    EXPECT_TRUE(qvtest::eventually(
        [&] { return !room->online() && !chatE2eShown(*view, u"chat-online"_s); }, chatE2eLimitMs));
    ASSERT_TRUE(chatE2eStep(priya, u"connect"_s, u"ok connected"_s)) << priya.output.toStdString();
    EXPECT_TRUE(qvtest::eventually(
        [&] { return room->online() && chatE2eShown(*view, u"chat-online"_s); }, chatE2eLimitMs));

    // The window goes down and the app leaves the hub (Priya sees Asha go);
    // what Priya writes meanwhile shows once the window is back.
    from = chatE2eMark(priya);
    view->showMinimized();
    ASSERT_TRUE(chatE2eHeardSince(priya, from, u"heard presence stu-asha false"_s))
        << priya.output.toStdString();
    const QString whileAway = u"Ping me when you are back."_s;
    ASSERT_TRUE(chatE2eStep(priya, u"send "_s + whileAway, u"ok sent"_s)) << priya.output.toStdString();
    EXPECT_FALSE(chatE2eMessage(*room, whileAway));
    from = chatE2eMark(priya);
    view->showNormal();
    ASSERT_TRUE(chatE2eHeardSince(priya, from, u"heard presence stu-asha true"_s))
        << priya.output.toStdString();
    EXPECT_TRUE(qvtest::eventually([&] { return chatE2eShows(*view, *room, whileAway); }, chatE2eLimitMs));

    // The backend drops the app's connection as a failing network would;
    // the app comes back by itself and hears Priya again.
    from = chatE2eMark(priya);
    const QJsonObject dropped = qvtest::teacherStep(
        network, backend.baseUrl() + u"/teacher/chat"_s, u"drop?studentId="_s + asha.studentId);
    EXPECT_EQ(dropped.value(u"dropped"_s).toInt(), 1);
    ASSERT_TRUE(chatE2eHeardSince(priya, from, u"heard presence stu-asha false"_s))
        << priya.output.toStdString();
    const QString afterDrop = u"Are you still there?"_s;
    ASSERT_TRUE(chatE2eStep(priya, u"send "_s + afterDrop, u"ok sent"_s)) << priya.output.toStdString();
    EXPECT_TRUE(qvtest::eventually([&] { return chatE2eShows(*view, *room, afterDrop); }, chatE2eLimitMs));

    priya.process.write("quit\n");
    EXPECT_TRUE(priya.process.state() == QProcess::NotRunning || priya.process.waitForFinished(10'000))
        << priya.output.toStdString();
    EXPECT_EQ(priya.process.exitCode(), 0) << priya.output.toStdString();
}
