// The room of a live class in the app's window against the sample backend
// program, with a second student on the official SignalR JavaScript client in
// the same room: each sees the other's message (the app's typed into its chat
// field and sent with its button), then the teacher (through the backend's
// teacher control) invites the app's student to talk, and the app accepts on
// its invitation card and reaches its voice both ways against the backend's
// media endpoint.
#include "app.h"
#include "app_services.h"
#include "features/live_room/live_room_controller.h"
#include "features/live_room/live_screen_controller.h"
#include "player/player_volume.h"
#include "providers.h"
#include "router.h"

#include "../app/sample_app_run.h"
#include "eventually.h"
#include "print_qstring.h"
#include "sample_backend_process.h"
#include "teacher_control.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

const QString roomClass = u"mat-phy-newton-live"_s;
const QString fromTheApp = u"Is the normal force a reaction to gravity?"_s;
const QString fromRohan = u"Rohan here, joining from the library."_s;

// The shown item named `name` in the window, or none.
QQuickItem *shownItem(QQuickView &view, const QString &name)
{
    const QList<QQuickItem *> items = view.contentItem()->findChildren<QQuickItem *>(name);
    for (QQuickItem *item : items) {
        if (item->isVisible() && item->opacity() > 0)
            return item;
    }
    return nullptr;
}

// Clicks the shown button named `name`; false when there is none.
bool clickRoomControl(QQuickView &view, const QString &name)
{
    QQuickItem *button = shownItem(view, name);
    return button && QMetaObject::invokeMethod(button, "clicked");
}

bool hasMessage(const LiveRoomController &room, const QString &text, const QString &name)
{
    const QList<LiveMessage> &messages = room.state().messages;
    return std::any_of(messages.begin(), messages.end(),
        [&](const LiveMessage &m) { return m.text == text && m.name.startsWith(name); });
}

} // namespace

TEST(LiveRoomEndToEnd, TwoStudentsChatAndTheAppTalksWithTheTeacher)
{
    // libnice leaves the loopback interface out of its candidates, so the
    // voice meets the backend's media endpoint on another interface.
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    if (std::none_of(addresses.begin(), addresses.end(), [](const QHostAddress &a) {
            return a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback();
        }))
        GTEST_SKIP() << "no network interface besides loopback: the talk's voice cannot connect";
    const QString missing = qvtest::scriptedStudentMissing();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();

    qvtest::SampleAppRun run({.adjust = [&](AppScope::Overrides &o) {
        // A talk's voice speaks a test tone and plays into nothing.
        o.talkMicrophone = u"audiotestsrc is-live=true"_s;
        o.talkSpeaker = u"fakesink sync=false"_s;
    }});
    SampleBackendProcess &backend = run.backend;
    QNetworkAccessManager &network = run.network;
    const SignIn rohan = qvtest::signInSampleStudent(backend, network, u"98123 45678"_s);
    StudentApp &app = *run.app;
    const std::unique_ptr<QQuickView> &view = run.view;
    PlayerVolume &volume = app.services().playerVolume();

    // The student opens the class; its page joins and its room goes live.
    app.router()->push(u"/live/"_s + roomClass);
    LiveRoomController *room = nullptr;
    ASSERT_TRUE(qvtest::eventually(
        [&] {
            QQuickItem *screen = shownItem(*view, u"liveScreen"_s);
            auto *live = screen ? screen->property("live").value<LiveScreenController *>() : nullptr;
            room = live ? live->room() : nullptr;
            return room && room->ready() && !room->offline();
        },
        30'000))
        << (room ? room->failure().toStdString() : std::string("no room"));

    // Rohan joins on the JavaScript client and writes; the app hears it over
    // the room hub, and Rohan hears the app's answer.
    qvtest::ScriptedStudent second;
    second.start(
        u"live_room_student.js"_s, {backend.baseUrl(), rohan.token, roomClass, fromRohan, fromTheApp});
    ASSERT_TRUE(qvtest::eventually([&] { return second.printed(u"ok sent"_s); }, 30'000))
        << second.output.toStdString();
    ASSERT_TRUE(qvtest::eventually([&] { return hasMessage(*room, fromRohan, u"Rohan"_s); }, 20'000));
    QQuickItem *field = shownItem(*view, u"live-chat-input"_s);
    ASSERT_TRUE(field);
    field->setProperty("text", fromTheApp);
    ASSERT_TRUE(clickRoomControl(*view, u"live-send"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return hasMessage(*room, fromTheApp, u"Asha"_s); }, 20'000));
    EXPECT_TRUE(qvtest::eventually([&] { return field->property("text").toString().isEmpty(); }));
    ASSERT_TRUE(qvtest::eventually([&] { return second.printed(u"ok heard Asha"_s); }, 20'000))
        << second.output.toStdString();
    EXPECT_TRUE(second.process.state() == QProcess::NotRunning || second.process.waitForFinished(10'000))
        << second.output.toStdString();
    EXPECT_EQ(second.process.exitCode(), 0) << second.output.toStdString();

    // The teacher invites Asha to talk; the app accepts and its voice goes
    // both ways.
    qvtest::teacherStep(network, backend.baseUrl() + u"/teacher/live-room"_s, u"invite"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shownItem(*view, u"live-talk-accept"_s); }, 20'000));
    ASSERT_TRUE(clickRoomControl(*view, u"live-talk-accept"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return shownItem(*view, u"live-talk-bar"_s); }, 20'000))
        << room->talkError().toStdString();
    ASSERT_TRUE(
        qvtest::eventually([&] { return room->voice() == u"on"_s && room->hearingTeacher(); }, 30'000))
        << room->voice().toStdString() << " " << room->talkError().toStdString();
    EXPECT_TRUE(volume.ducked());
    const QJsonObject talk = qvtest::teacherStep(network, backend.baseUrl() + u"/teacher/live-room"_s, {})
                                 .value(u"talk"_s)
                                 .toObject();
    EXPECT_EQ(talk.value(u"state"_s).toString(), u"LIVE"_s);

    // Hanging up ends the talk at the server and stops the voice.
    ASSERT_TRUE(clickRoomControl(*view, u"live-talk-end"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return room->voice() == u"none"_s; }));
    EXPECT_FALSE(volume.ducked());
    EXPECT_TRUE(qvtest::eventually([&] {
        return qvtest::teacherStep(network, backend.baseUrl() + u"/teacher/live-room"_s, {})
                   .value(u"talk"_s)
                   .toObject()
                   .value(u"state"_s)
                   .toString()
            == u"ENDED"_s;
    }));

    // Back in the room's full screen leaves full screen and keeps the page.
    QObject *layout = shownItem(*view, u"live-room"_s)->property("layoutState").value<QObject *>();
    ASSERT_TRUE(layout);
    QMetaObject::invokeMethod(layout, "setFull", Q_ARG(bool, true));
    ASSERT_TRUE(layout->property("fullScreen").toBool());
    QTest::keyClick(view.get(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(qvtest::eventually([&] { return !layout->property("fullScreen").toBool(); }));
    EXPECT_EQ(app.router()->location(), u"/live/"_s + roomClass);
}
