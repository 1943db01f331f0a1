#include "gallery_chat_info.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The newest shown item named `name` in `content`'s window (chat info
// opens over the whole window).
QQuickItem *infoShownItem(QQuickItem *content, const QString &name)
{
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    const QList<QQuickItem *> items = top->findChildren<QQuickItem *>(name);
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return nullptr;
}

// Accepts the chat rules through the gate that shows them, if one does.
void infoAcceptRules(QQuickItem *content)
{
    QPointer<QObject> gate;
    for (QObject *each : content->findChildren<QObject *>()) {
        if (each->inherits("qv::ChatGateController") && each->property("page").toString() != u"open"_s) {
            gate = each;
            break;
        }
    }
    if (!gate)
        return;
    QMetaObject::invokeMethod(gate, "acceptRules");
    (void)QTest::qWaitFor([gate] { return !gate || gate->property("page").toString() == u"open"_s; }, 10000);
}

// The room's action `action` once its chat has loaded, unless the screen
// named `shown` is up already over that room; then that screen, once it
// shows.
QQuickItem *infoOpenFromRoom(QQuickItem *content, const QString &action, const QString &shown)
{
    infoAcceptRules(content);
    QPointer<QObject> room;
    // The room shown: a page on its way out may hold one too.
    const auto shownRoom = [content]() -> QObject * {
        const QList<QObject *> rooms = content->findChildren<QObject *>(u"chatRoom"_s);
        for (auto it = rooms.crbegin(); it != rooms.crend(); ++it) {
            const auto *view = qobject_cast<QQuickItem *>((*it)->parent());
            if (!view || view->isVisible())
                return *it;
        }
        return nullptr;
    };
    (void)QTest::qWaitFor(
        [&] {
            room = shownRoom();
            return room && room->property("loaded").toBool();
        },
        10000);
    if (!room)
        return nullptr;
    // Shots of one route share the screen; another chat's (an earlier
    // shot's, over the whole window) closes first.
    QQuickItem *open = infoShownItem(content, shown);
    if (open && open->property("room").value<QObject *>() == room)
        return open;
    QQuickItem *top = content->window() ? content->window()->contentItem() : content;
    for (QObject *page : top->findChildren<QObject *>(u"chat-page-popup"_s))
        QMetaObject::invokeMethod(page, "close");
    (void)QTest::qWaitFor([&] { return infoShownItem(content, shown) == nullptr; }, 5000);
    QMetaObject::invokeMethod(room, "runAction", Q_ARG(QString, action));
    QQuickItem *screen = nullptr;
    (void)QTest::qWaitFor([&] { return (screen = infoShownItem(content, shown)) != nullptr; }, 10000);
    return screen;
}

// Chat info on group tab `tab`, with the member search shown when `search`
// holds (typing `query`).
void infoOnTab(QQuickItem *content, int tab, bool search = false, const QString &query = {})
{
    QQuickItem *screen = infoOpenFromRoom(content, u"info"_s, u"chatInfoScreen"_s);
    if (!screen)
        return;
    if (QObject *info = screen->findChild<QObject *>(u"chatInfo"_s))
        info->setProperty("tab", tab);
    screen->setProperty("searchOpen", search);
    if (!search)
        return;
    QQuickItem *field = nullptr;
    (void)QTest::qWaitFor(
        [&] { return (field = infoShownItem(content, u"member-search"_s)) != nullptr; }, 5000);
    if (field)
        field->setProperty("text", query);
}

} // namespace

QList<ScreenShot> chatInfoShots()
{
    return {
        // Priya's open direct chat: her picture, course and the safety rows.
        {
            .route = u"/chat/chat-priya"_s,
            .name = u"chat-info-direct"_s,
            .prepare = [](QQuickItem *content) { infoOnTab(content, 0); },
            .regular = true,
        },
        // The study circle: its members, media and settings, then the member
        // search with a query.
        {
            .route = u"/chat/chat-study-circle"_s,
            .name = u"chat-info-group-members"_s,
            .prepare = [](QQuickItem *content) { infoOnTab(content, 0); },
            .regular = true,
        },
        {
            .route = u"/chat/chat-study-circle"_s,
            .name = u"chat-info-group-media"_s,
            .prepare = [](QQuickItem *content) { infoOnTab(content, 1); },
            .regular = true,
        },
        {
            .route = u"/chat/chat-study-circle"_s,
            .name = u"chat-info-group-settings"_s,
            .prepare = [](QQuickItem *content) { infoOnTab(content, 2); },
            .regular = true,
        },
        {
            .route = u"/chat/chat-study-circle"_s,
            .name = u"chat-info-member-search"_s,
            .prepare = [](QQuickItem *content) { infoOnTab(content, 0, true, u"r"_s); },
            .regular = true,
        },
        // The doubts chat's photos and documents as a page of their own.
        {
            .route = u"/chat/chat-doubts-asha"_s,
            .name = u"chat-media"_s,
            .prepare
            = [](QQuickItem *content) { infoOpenFromRoom(content, u"media"_s, u"chatMediaScreen"_s); },
            .regular = true,
        },
    };
}
