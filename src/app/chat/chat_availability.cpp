#include "chat/chat_availability.h"

#include "data/data_providers.h"

namespace qv {

bool chatAvailable(const std::optional<MyChatSettings> &settings)
{
    return !settings || settings->available;
}

qint64 chatUnread(const QList<ChatSummary> &chats, const QString &studentId)
{
    qint64 count = 0;
    for (const ChatSummary &chat : chats) {
        if (!chat.muted)
            count += chat.unread;
        if (chat.incomingRequest(studentId))
            ++count;
    }
    return count;
}

ChatAvailability::ChatAvailability(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{ }

// A fact read for the first time starts following its source; bindings read
// them, so the getters are const and the start casts that away.
bool ChatAvailability::available() const
{
    if (!m_settingsFollowed)
        const_cast<ChatAvailability *>(this)->followSettings();
    return m_available;
}

int ChatAvailability::unread() const
{
    if (!m_chatsFollowed)
        const_cast<ChatAvailability *>(this)->followChats();
    return m_unread;
}

bool ChatAvailability::listFailed() const
{
    if (!m_chatsFollowed)
        const_cast<ChatAvailability *>(this)->followChats();
    return m_listFailed;
}

void ChatAvailability::signInChanged()
{
    update();
}

void ChatAvailability::followSettings()
{
    m_settingsFollowed = true;
    connect(&m_deps.data->myChatSettings(), &Query::changed, this, &ChatAvailability::update);
    // Read in the middle of a binding: no change signal now.
    m_available = computeAvailable();
}

void ChatAvailability::followChats()
{
    m_chatsFollowed = true;
    connect(&m_deps.data->myChats(), &Query::changed, this, &ChatAvailability::update);
    m_unread = computeUnread();
    m_listFailed = computeListFailed();
}

void ChatAvailability::update()
{
    const bool available = computeAvailable();
    const int unread = computeUnread();
    const bool listFailed = computeListFailed();
    if (available == m_available && unread == m_unread && listFailed == m_listFailed)
        return;
    m_available = available;
    m_unread = unread;
    m_listFailed = listFailed;
    Q_EMIT changed();
}

bool ChatAvailability::computeAvailable() const
{
    if (!m_settingsFollowed)
        return true;
    // A failed load counts as not knowing, whatever an earlier load said.
    const QueryOf<MyChatSettings> &settings = m_deps.data->myChatSettings();
    return chatAvailable(settings.failed() ? std::nullopt : settings.value());
}

int ChatAvailability::computeUnread() const
{
    if (!m_chatsFollowed)
        return 0;
    const std::optional<SignIn> signIn = m_deps.activeSignIn ? m_deps.activeSignIn() : std::nullopt;
    // While a reload runs, or after it failed, the last list counts.
    return int(chatUnread(m_deps.data->myChats().value().value_or(QList<ChatSummary>()),
        signIn ? signIn->studentId : QString()));
}

bool ChatAvailability::computeListFailed() const
{
    return m_chatsFollowed && m_deps.data->myChats().failed();
}

} // namespace qv
