/*
 * Brings the class's live room into the state each picture needs. A step usually calms the room
 * first, posts commands to the sample backend as the teacher, then waits until the app's own room
 * controller shows the effect. The posts and waits run the event loop, so the app keeps working
 * meanwhile. The room on the backend and the held clock are shared by the steps, so what one
 * leaves behind reaches the next. A step that fails is written to stderr and the walk goes on.
 */
#include "gallery_live_room.h"

#include "gallery_live_test.h"

#include "app.h"
#include "features/live_room/live_floating_messages.h"
#include "features/live_room/live_room_controller.h"
#include "features/live_room/live_screen_controller.h"
#include "providers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextStream>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Ends in the same id that teachRoom sends as materialId; the two must change together, or the
// teacher acts in a room that is not on the screen.
const QString kRoom = u"/live/mat-phy-newton-live"_s;

// A step of the sample backend's teacher in the room ("say", "poll", ...),
// with its parameters.
void teachRoom(QQuickItem *content, const QString &step, const QList<std::pair<QString, QString>> &pairs = {},
    bool quiet = false)
{
    const QString base = qv::StudentApp::of(content).scope().config().baseUrl();
    QUrl address(base + u"/teacher/live-room/"_s + step);
    QUrlQuery query;
    query.addQueryItem(u"materialId"_s, u"mat-phy-newton-live"_s);
    for (const auto &[name, value] : pairs)
        query.addQueryItem(name, value);
    // The parameters travel in the address and the body stays empty: "slow" with seconds 0 ends in
    // "slow?materialId=mat-phy-newton-live&seconds=0".
    address.setQuery(query);
    QNetworkAccessManager network;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    std::unique_ptr<QNetworkReply> reply(network.post(request, QByteArray()));
    // With quiet set, an error reply is passed over, but a reply that has not come within ten
    // seconds is still reported. The reply is declared after its manager, so it is destroyed
    // before it.
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000)
        || (reply->error() != QNetworkReply::NoError && !quiet))
        QTextStream(stderr) << "screen-gallery: the room's teacher could not " << step << ": "
                            << reply->readAll() << '\n';
}

// The room of the page shown, or none.
qv::LiveRoomController *roomOf(QQuickItem *content)
{
    const QList<QQuickItem *> screens = content->findChildren<QQuickItem *>(u"liveScreen"_s);
    // The last shown screen wins; hidden ones are passed over. The room returned may still be
    // null, so callers test it.
    for (auto it = screens.crbegin(); it != screens.crend(); ++it) {
        if (!(*it)->isVisible())
            continue;
        if (auto *live = (*it)->property("live").value<qv::LiveScreenController *>())
            return live->room();
    }
    return nullptr;
}

// Waits up to 15 seconds for the room to satisfy the condition. The room is looked up anew at each
// check, because it may not exist yet when the wait begins or may give way to another one during
// it.
void waitForRoom(
    QQuickItem *content, const char *what, const std::function<bool(qv::LiveRoomController &)> &reached)
{
    const bool ok = QTest::qWaitFor(
        [&] {
            qv::LiveRoomController *room = roomOf(content);
            return room && reached(*room);
        },
        15000);
    if (!ok)
        QTextStream(stderr) << "screen-gallery: the room never " << what << '\n';
}

// The layout's state: full screen, the chat open, the details shown.
QObject *layoutOf(QQuickItem *content)
{
    const QList<QQuickItem *> rooms = content->findChildren<QQuickItem *>(u"live-room"_s);
    for (auto it = rooms.crbegin(); it != rooms.crend(); ++it) {
        if ((*it)->isVisible())
            return (*it)->property("layoutState").value<QObject *>();
    }
    return nullptr;
}

// Does nothing when no room is shown. Full screen is set first, and the chat and the details are
// then arranged within it.
void setLayout(QQuickItem *content, bool full, bool chatOpen, bool details)
{
    QObject *layout = layoutOf(content);
    if (!layout)
        return;
    QMetaObject::invokeMethod(layout, "setFull", Q_ARG(bool, full));
    // The room's full screen takes the whole window to full screen; the
    // pictures keep the walk's width.
    if (QQuickWindow *window = content->window(); window && window->visibility() == QWindow::FullScreen)
        window->showNormal();
    // Outside full screen chatOpen has no effect: calmRoom's false leaves the chat as it was.
    if (full)
        QMetaObject::invokeMethod(layout, "setChatOpen", Q_ARG(bool, chatOpen));
    // The details can only be toggled here, so the present state is compared first; toggling
    // without that check would hide details that were already shown.
    if (layout->property("detailsShown").toBool() != details)
        QMetaObject::invokeMethod(layout, "toggleDetails");
}

// The room as the teacher left it: chat on, nobody blocked, no slow mode,
// no talk, no poll open.
void calmRoom(QQuickItem *content)
{
    // The step "invited" leaves the clock held. Without this release the timers of later steps
    // would come due and never fire.
    galleryLiveTestClock().release();
    // A step with nothing to undo says so; that is no failure here.
    teachRoom(content, u"end-talk"_s, {}, true);
    // These two set a value whether or not it was set before, so their errors are reported, unlike
    // those of the steps that undo something.
    teachRoom(content, u"chat"_s, {{u"on"_s, u"true"_s}});
    teachRoom(content, u"slow"_s, {{u"seconds"_s, u"0"_s}});
    teachRoom(content, u"unblock"_s, {}, true);
    teachRoom(content, u"close-poll"_s, {}, true);
    setLayout(content, false, false, false);
}

// A few messages, the teacher's first pinned.
void sideChat(QQuickItem *content)
{
    calmRoom(content);
    teachRoom(
        content, u"say"_s, {{u"text"_s, u"Draw the free-body diagram before you write any equation."_s}});
    // The pin names no message, so it goes out between the two messages, while the first is still
    // the latest.
    teachRoom(content, u"pin"_s);
    teachRoom(content, u"say"_s, {{u"text"_s, u"Which forces act on the block on the incline?"_s}});
    waitForRoom(content, "showed the teacher's messages",
        [](qv::LiveRoomController &room) { return room.ready() && room.pinnedRow().isValid(); });
}

void details(QQuickItem *content)
{
    // Calmed before the details open, because calmRoom itself ends by hiding them.
    calmRoom(content);
    setLayout(content, false, false, true);
}

void pollOpen(QQuickItem *content)
{
    // Closes any poll left open, so that the open one waited for below is the new one. Only the
    // first row is looked at.
    calmRoom(content);
    teachRoom(content, u"poll"_s);
    waitForRoom(content, "showed the poll", [](qv::LiveRoomController &room) {
        const QVariantList polls = room.pollRows();
        return !polls.isEmpty() && polls.first().value<qv::LivePoll>().open;
    });
}

// Closes the poll that pollOpen left open, so its shot must come after that one. It does not calm
// the room first, as that would close the poll already.
void pollClosed(QQuickItem *content)
{
    teachRoom(content, u"close-poll"_s);
    waitForRoom(content, "closed the poll", [](qv::LiveRoomController &room) {
        const QVariantList polls = room.pollRows();
        return !polls.isEmpty() && !polls.first().value<qv::LivePoll>().open;
    });
}

void blocked(QQuickItem *content)
{
    calmRoom(content);
    // Ten minutes, so the block does not end by itself during the picture; the next calmRoom lifts
    // it.
    teachRoom(content, u"block"_s, {{u"seconds"_s, u"600"_s}});
    waitForRoom(content, "blocked the student", [](qv::LiveRoomController &room) { return room.blocked(); });
}

void chatOff(QQuickItem *content)
{
    calmRoom(content);
    teachRoom(content, u"chat"_s, {{u"on"_s, u"false"_s}});
    waitForRoom(content, "turned the chat off", [](qv::LiveRoomController &room) { return !room.chatOn(); });
}

// The invitation, its seven seconds held so that the picture catches it.
void invited(QQuickItem *content)
{
    calmRoom(content);
    // Held before the invitation is sent, so that its timer cannot fire in between. The clock
    // stays held after this step.
    galleryLiveTestClock().hold();
    teachRoom(content, u"invite"_s);
    waitForRoom(content, "invited the student", [](qv::LiveRoomController &room) { return room.invited(); });
}

// A fresh invitation, accepted at once: the one pictured has run out of
// time while its picture was taken.
void speaking(QQuickItem *content)
{
    calmRoom(content);
    teachRoom(content, u"invite"_s);
    waitForRoom(content, "invited the student", [](qv::LiveRoomController &room) { return room.invited(); });
    // The room is fetched again, as the page may have changed during the wait; accepting does not
    // finish the talk's start, so a second wait follows.
    if (qv::LiveRoomController *room = roomOf(content))
        room->accept();
    waitForRoom(content, "took the student into the talk",
        [](qv::LiveRoomController &room) { return room.voice() != u"none"_s; });
}

void fullWithChat(QQuickItem *content)
{
    calmRoom(content);
    setLayout(content, true, true, false);
}

void fullFloating(QQuickItem *content)
{
    calmRoom(content);
    qv::StudentApp::of(content).liveFloatingMessages()->choose(true);
    setLayout(content, true, false, false);
    // Counted before the teacher speaks, so that older messages do not satisfy the wait: with 5
    // already in, it waits for 7.
    const int before = roomOf(content) ? roomOf(content)->incoming() : 0;
    teachRoom(content, u"say"_s, {{u"text"_s, u"Now try the next one on your own."_s}});
    teachRoom(content, u"say"_s, {{u"text"_s, u"Post your answer as a doubt if you get stuck."_s}});
    waitForRoom(content, "sent the floating messages",
        [before](qv::LiveRoomController &room) { return room.incoming() >= before + 2; });
}

} // namespace

// Unlike the step "details", this sends the teacher nothing and leaves the room's state alone, so
// it also serves a class that is over.
void showClassDetails(QQuickItem *content)
{
    setLayout(content, false, false, true);
}

// The order matters: the closed poll follows the open one, and "speaking" follows "invited", whose
// held clock it releases.
QList<ScreenShot> liveRoomShots()
{
    const QString video = u"the class's video plays"_s;
    return {
        {.route = kRoom,
            .name = u"live-room-chat"_s,
            .narrow = true,
            .prepare = sideChat,
            .drawsWhileAlone = video},
        {.route = kRoom, .name = u"live-room-details"_s, .prepare = details, .drawsWhileAlone = video},
        {.route = kRoom,
            .name = u"live-room-poll-open"_s,
            .narrow = true,
            .prepare = pollOpen,
            .drawsWhileAlone = video},
        {.route = kRoom, .name = u"live-room-poll-closed"_s, .prepare = pollClosed, .drawsWhileAlone = video},
        {.route = kRoom,
            .name = u"live-room-blocked"_s,
            .narrow = true,
            .prepare = blocked,
            .drawsWhileAlone = video},
        {.route = kRoom, .name = u"live-room-chat-off"_s, .prepare = chatOff, .drawsWhileAlone = video},
        {.route = kRoom,
            .name = u"live-room-invite"_s,
            .narrow = true,
            .prepare = invited,
            .drawsWhileAlone = video},
        {.route = kRoom,
            .name = u"live-room-speaking"_s,
            .narrow = true,
            .prepare = speaking,
            .drawsWhileAlone = video},
        {.route = kRoom, .name = u"live-room-full-chat"_s, .prepare = fullWithChat, .drawsWhileAlone = video},
        {.route = kRoom, .name = u"live-room-floating"_s, .prepare = fullFloating, .drawsWhileAlone = video},
    };
}
