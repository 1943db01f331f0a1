/*
 * Turns one room's state into values that QML can bind to, computing them afresh on each read. The
 * controller's signals and the setters all lead to the one `changed` signal, which makes bindings
 * read again. Only the controller, the language and the dismissed ids are stored, so no result has
 * to be kept in step with the room.
 */
#include "features/live_room/live_chat_view_model.h"

#include "features/live_room/live_chat_rules.h"
#include "features/live_room/live_room_controller.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qv {

void LiveChatViewModel::setController(LiveRoomController *controller)
{
    if (m_controller == controller)
        return;
    // Stops the earlier room from raising `changed` on this panel after the switch.
    if (m_controller)
        QObject::disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    if (m_controller) {
        // Messages matter too: the strip hides while the room waits with an
        // empty chat.
        QObject::connect(m_controller, &LiveRoomController::changed, this, &LiveChatViewModel::changed);
        QObject::connect(
            m_controller, &LiveRoomController::messagesChanged, this, &LiveChatViewModel::changed);
        QObject::connect(m_controller, &LiveRoomController::pollsChanged, this, &LiveChatViewModel::changed);
    }
    // Sent for a null controller too, so that bindings drop the old room's values.
    Q_EMIT changed();
}

void LiveChatViewModel::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    Q_EMIT changed();
}

void LiveChatViewModel::setDismissed(const QStringList &dismissed)
{
    // The comparison respects order, so the same ids in another order count as a change.
    if (m_dismissed == dismissed)
        return;
    m_dismissed = dismissed;
    Q_EMIT changed();
}

QString LiveChatViewModel::mainArea() const
{
    // Without a room the panel looks as it does while loading.
    if (!m_controller)
        return u"spinner"_s;
    switch (liveChatMain(m_controller->state())) {
    case LiveChatMain::Spinner:
        return u"spinner"_s;
    case LiveChatMain::Failed:
        return u"failed"_s;
    case LiveChatMain::List:
        break;
    }
    return u"list"_s;
}

QString LiveChatViewModel::status() const
{
    if (!m_controller)
        return QString();
    // These strings are what QML compares against, so renaming one means changing its readers too.
    // The cases mirror the enum, and none becomes the empty string.
    switch (liveChatStatus(m_controller->state())) {
    case LiveChatStatus::NotOnAir:
        return u"notOnAir"_s;
    case LiveChatStatus::Ended:
        return u"ended"_s;
    case LiveChatStatus::Offline:
        return u"offline"_s;
    case LiveChatStatus::Blocked:
        return u"blocked"_s;
    case LiveChatStatus::ChatOff:
        return u"chatOff"_s;
    case LiveChatStatus::Slow:
        return u"slow"_s;
    case LiveChatStatus::None:
        break;
    }
    return QString();
}

QString LiveChatViewModel::statusText() const
{
    // The stored language name is resolved on each read, so a language change needs only the
    // signal.
    return m_controller ? liveChatStatusText(m_controller->state(), languageNamed(m_language)) : QString();
}

QVariantList LiveChatViewModel::polls() const
{
    QVariantList rows;
    if (!m_controller)
        return rows;
    // A set suits the lookup by id and absorbs an id listed twice.
    const QSet<QString> put(m_dismissed.begin(), m_dismissed.end());
    for (const LivePoll &poll : liveVisiblePolls(m_controller->state().polls, put))
        rows.append(QVariant::fromValue(poll));
    return rows;
}

} // namespace qv
