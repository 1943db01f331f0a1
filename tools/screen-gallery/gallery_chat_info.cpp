#include "gallery_chat_info.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The newest shown item named `name` under `content`.
QQuickItem *infoShownItem(QQuickItem *content, const QString &name)
{
    const QList<QQuickItem *> items = content->findChildren<QQuickItem *>(name);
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
// named `shown` is up already; then that screen, once it shows.
QQuickItem *infoOpenFromRoom(QQuickItem *content, const QString &action, const QString &shown)
{
    infoAcceptRules(content);
    if (QQuickItem *open = infoShownItem(content, shown))
        return open;
    QPointer<QObject> room;
    (void)QTest::qWaitFor(
        [&] {
            room = content->findChild<QObject *>(u"chatRoom"_s);
            return room && room->property("loaded").toBool();
        },
        10000);
    if (!room)
        return nullptr;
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
        {.route = u"/chat/chat-priya"_s,
            .name = u"chat-info-direct"_s,
            .prepare = [](QQuickItem *content) { infoOnTab(content, 0); },
            .regular = true},
        // The study circle: its members, media and settings, then the member
        // search with a query.
        {.route = u"/chat/chat-study-circle"_s,
            .name = u"chat-info-group-members"_s,
            .prepare = [](QQuickItem *content) { infoOnTab(content, 0); },
            .regular = true},
        {.route = u"/chat/chat-study-circle"_s,
            .name = u"chat-info-group-media"_s,
            .prepare = [](QQuickItem *content) { infoOnTab(content, 1); },
            .regular = true},
        {.route = u"/chat/chat-study-circle"_s,
            .name = u"chat-info-group-settings"_s,
            .prepare = [](QQuickItem *content) { infoOnTab(content, 2); },
            .regular = true},
        {.route = u"/chat/chat-study-circle"_s,
            .name = u"chat-info-member-search"_s,
            .prepare = [](QQuickItem *content) { infoOnTab(content, 0, true, u"r"_s); },
            .regular = true},
        // The doubts chat's photos and documents as a page of their own.
        {.route = u"/chat/chat-doubts-asha"_s,
            .name = u"chat-media"_s,
            .prepare
            = [](QQuickItem *content) { infoOpenFromRoom(content, u"media"_s, u"chatMediaScreen"_s); },
            .regular = true},
    };
}
