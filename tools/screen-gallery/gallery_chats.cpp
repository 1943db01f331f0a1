#include "gallery_chats.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The newest shown item named `name` under `content` (a page on its way out
// may hold one too).
QQuickItem *chatsShownItem(QQuickItem *content, const QString &name)
{
    const QList<QQuickItem *> items = content->findChildren<QQuickItem *>(name);
    for (auto it = items.crbegin(); it != items.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return nullptr;
}

QObject *newChatOf(QQuickItem *content)
{
    QQuickItem *page = chatsShownItem(content, u"newChatPage"_s);
    return page ? page->property("controller").value<QObject *>() : nullptr;
}

// Types a classmate's name into the search and waits for the classmates.
void searchClassmates(QQuickItem *content)
{
    acceptChatRules(content);
    (void)QTest::qWaitFor([content] { return newChatOf(content) != nullptr; }, 10000);
    const QPointer<QObject> newChat = newChatOf(content);
    if (!newChat)
        return;
    if (newChat->property("chosen").toBool())
        QMetaObject::invokeMethod(newChat, "change");
    if (QQuickItem *field = chatsShownItem(content, u"chat-search-students"_s))
        field->setProperty("text", u"pr"_s);
    (void)QTest::qWaitFor(
        [newChat] {
            return !newChat
                || (!newChat->property("searching").toBool() && !newChat->property("searchPending").toBool()
                    && newChat->property("results").value<QObject *>()->property("count").toInt() > 0);
        },
        10000);
}

// Picks the first classmate found and writes why.
void writeRequest(QQuickItem *content)
{
    searchClassmates(content);
    QQuickItem *first = nullptr;
    for (QQuickItem *item : content->findChildren<QQuickItem *>()) {
        if (item->isVisible() && item->objectName().startsWith(u"chat-person-"_s)
            && item->objectName() != u"chat-person-change"_s) {
            first = item;
            break;
        }
    }
    const QPointer<QObject> newChat = newChatOf(content);
    if (!first || !newChat)
        return;
    QMetaObject::invokeMethod(newChat, "choose", Q_ARG(QString, first->property("studentId").toString()));
    if (QQuickItem *reason = chatsShownItem(content, u"chat-reason"_s))
        reason->setProperty("text", u"To discuss chapter 4 numericals before Friday's test"_s);
}

} // namespace

// Accepts the chat rules through the gate shown, and waits until it opens
// (already open on a later turn of the walk).
void acceptChatRules(QQuickItem *content)
{
    for (const QString &name : {u"deskChats"_s, u"chatsScreen"_s, u"chatScreen"_s}) {
        QQuickItem *screen = chatsShownItem(content, name);
        if (!screen)
            continue;
        const QPointer<QObject> gate = name == u"deskChats"_s
            ? screen->property("controller").value<QObject *>()
            : screen->property("gate").value<QObject *>();
        if (!gate || gate->property("page").toString() == u"open"_s)
            return;
        QMetaObject::invokeMethod(gate, "acceptRules");
        (void)QTest::qWaitFor(
            [gate] { return !gate || gate->property("page").toString() == u"open"_s; }, 10000);
        return;
    }
}

QList<ScreenShot> chatsShots()
{
    return {
        // The rules page (in the desktop layout the gate card), then the list
        // once they are accepted: the doubts chat, Arjun's request, the other
        // chats with their badges, pills and ticks.
        {.route = u"/chats"_s, .name = u"chats-rules"_s, .regular = true},
        {.route = u"/chats"_s, .name = u"chats-requests"_s, .prepare = acceptChatRules, .regular = true},
        {.route = u"/chats/new"_s,
            .name = u"chats-new-search"_s,
            .prepare = searchClassmates,
            .regular = true},
        {.route = u"/chats/new"_s, .name = u"chats-new-request"_s, .prepare = writeRequest, .regular = true},
    };
}
