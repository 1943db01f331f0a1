#include "gallery_chat_room.h"

#include "gallery_chats.h"
#include "gallery_live_test.h"

#include "app.h"
#include "app_services.h"
#include "chat/chat_live.h"
#include "chat/chat_typing.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

const QString kBatch = u"chat-batch-morning"_s;

// The room shown, or none.
QObject *shownRoomOf(QQuickItem *content)
{
    const QList<QObject *> rooms = content->findChildren<QObject *>(u"chatRoom"_s);
    for (auto it = rooms.crbegin(); it != rooms.crend(); ++it) {
        const auto *view = qobject_cast<QQuickItem *>((*it)->parent());
        if (!view || view->isVisible())
            return *it;
    }
    return nullptr;
}

// Accepts the chat rules (once per backend) and waits for the room.
void openRoom(QQuickItem *content)
{
    // A classmate typing in an earlier shot stops now.
    galleryLiveTestClock().release();
    acceptChatRules(content);
    if (!QTest::qWaitFor(
            [content] {
                QObject *room = shownRoomOf(content);
                return room && room->property("loaded").toBool();
            },
            15000))
        QTextStream(stderr) << "screen-gallery: the chat room never loaded\n";
}

// Priya types in the batch group, and goes on typing while the clock is
// held (the next shot lets her stop).
void priyaTypes(QQuickItem *content)
{
    openRoom(content);
    galleryLiveTestClock().hold();
    qv::StudentApp::of(content).services().chatLive().typers().show(kBatch, u"Priya Nair"_s, u"stu-priya"_s);
}

} // namespace

QList<ScreenShot> chatRoomShots()
{
    return {
        {.route = u"/chat/"_s + kBatch, .name = u"chat-room-group"_s, .prepare = priyaTypes, .regular = true},
        {.route = u"/chat/chat-study-circle"_s,
            .name = u"chat-room-album"_s,
            .prepare = openRoom,
            .regular = true},
        {.route = u"/chat/chat-arjun-request"_s,
            .name = u"chat-room-request"_s,
            .prepare = openRoom,
            .regular = true},
        {.route = u"/chat/chat-announcements"_s,
            .name = u"chat-room-announcements"_s,
            .prepare = openRoom,
            .regular = true},
    };
}
