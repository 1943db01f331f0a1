#include "chat/chat_live.h"

#include "live_test/live_test_clock.h"
#include "session/app_lifecycle.h"
#include "session/sign_in_owner.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace qv {

ChatLive::ChatLive(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    if (!m_deps.clock) {
        m_ownClock = std::make_unique<SystemLiveTestClock>();
        m_deps.clock = m_ownClock.get();
    }
    m_typers = std::make_unique<ChatTyping>(*m_deps.clock);
    m_presence = std::make_unique<ChatPresenceState>();
    if (m_deps.lifecycle) {
        m_visible = m_deps.lifecycle->shown();
        connect(m_deps.lifecycle, &AppLifecycle::resumed, this, &ChatLive::resumed);
        connect(m_deps.lifecycle, &AppLifecycle::hidden, this, &ChatLive::hidden);
    }
    connect(m_deps.hub, &ChatHub::received, this, &ChatLive::handle);
    connect(m_deps.hub, &ChatHub::connectionUp, this, &ChatLive::latestNeeded);
    connectNow();
}

ChatLive::~ChatLive()
{
    auto stopping = m_deps.hub->disconnect();
}

void ChatLive::signInChanged(const std::optional<SignIn> &previous, const std::optional<SignIn> &next)
{
    const auto token = [](const std::optional<SignIn> &signIn) {
        return signIn ? std::optional(signIn->token) : std::nullopt;
    };
    if (token(previous) == token(next))
        return;
    if (!next) {
        auto stopping = m_deps.hub->disconnect();
        return;
    }
    connectNow();
}

void ChatLive::releaseOpenChatId(const QString &chatId)
{
    if (m_openChatId == chatId)
        m_openChatId.clear();
}

void ChatLive::typing(const QString &chatId)
{
    const qint64 now = m_deps.clock->nowMs();
    const auto last = m_lastTyping.constFind(chatId);
    if (last != m_lastTyping.constEnd() && now - *last < typingEveryMs)
        return;
    m_lastTyping.insert(chatId, now);
    auto sending = m_deps.hub->typing(chatId);
}

void ChatLive::connectNow()
{
    if (!m_visible || !m_deps.activeSignIn)
        return;
    if (const std::optional<SignIn> signIn = m_deps.activeSignIn()) {
        auto connecting = m_deps.hub->connect(signInOwner(*signIn));
    }
}

void ChatLive::resumed()
{
    m_visible = true;
    connectNow();
    if (m_deps.activeSignIn && m_deps.activeSignIn()) {
        refresh(u"myChats"_s);
        refresh(u"myChatSettings"_s);
    }
    // Whatever came while the window was down was never pushed here.
    Q_EMIT latestNeeded();
}

void ChatLive::hidden()
{
    m_visible = false;
    auto stopping = m_deps.hub->disconnect();
}

void ChatLive::handle(const ChatEvent &event)
{
    if (const auto *message = std::get_if<ChatMessageEvent>(&event)) {
        const QString chatId = message->message.chatId;
        m_typers->clear(chatId);
        if (!chatId.isEmpty() && chatId == m_openChatId) {
            auto reading = readThenRefresh(chatId);
        } else {
            refresh(u"myChats"_s);
        }
    } else if (std::holds_alternative<ChatChangedEvent>(event)) {
        refresh(u"myChats"_s);
    } else if (const auto *typing = std::get_if<ChatTypingEvent>(&event)) {
        // The student's own typing, sent back by the server, shows nothing.
        const std::optional<SignIn> me = m_deps.activeSignIn ? m_deps.activeSignIn() : std::nullopt;
        if (typing->studentId && me && *typing->studentId == me->studentId)
            return;
        m_typers->show(typing->chatId, typing->name, typing->studentId);
    } else if (const auto *presence = std::get_if<ChatPresenceEvent>(&event)) {
        m_presence->set(presence->studentId, presence->online);
    }
    // Reads and live-test invitations are the room's and the live test's.
}

QCoro::Task<> ChatLive::readThenRefresh(QString chatId)
{
    const QPointer<ChatLive> self(this);
    if (m_deps.markRead) {
        try {
            QCoro::Task<> marking = m_deps.markRead(chatId);
            co_await std::move(marking);
        } catch (...) {
            // The list is asked again all the same; its count stays as the
            // server has it.
        }
    }
    // The list's unread counts include the mark, so it is asked after it.
    if (self)
        refresh(u"myChats"_s);
}

void ChatLive::refresh(const QString &name)
{
    if (m_deps.refresh)
        m_deps.refresh(name);
}

} // namespace qv
