/*
 * Tracks the typer of a chat with one entry and one timer for it. show stores the entry and
 * restarts the timer, whose callback runs clear, and touch tells bindings to read again.
 */
#include "chat/chat_typing.h"

#include "live_test/live_test_clock.h"

namespace qv {

ChatTyping::ChatTyping(LiveTestClock &clock, QObject *parent) : QObject(parent), m_clock(&clock) { }

// The timers end with their entries.
ChatTyping::~ChatTyping() = default;

void ChatTyping::show(const QString &chatId, const QString &name, const std::optional<QString> &studentId)
{
    std::unique_ptr<LiveTestTimer> &timer = m_timers[chatId];
    // The timer is made at a chat's first signal and reused afterwards. Its callback holds a copy
    // of chatId because it runs after show has returned.
    if (!timer)
        timer = m_clock->makeTimer([this, chatId] { clear(chatId); });
    timer->start(std::chrono::milliseconds(showMs));
    m_typers.insert(chatId, ChatTyper{name, studentId});
    touch();
}

void ChatTyping::clear(const QString &chatId)
{
    // Not destroyed here: a timer may be the one calling.
    if (const auto timer = m_timers.find(chatId); timer != m_timers.end())
        timer->second->stop();
    // Clearing a chat without a typer emits nothing.
    if (m_typers.remove(chatId) > 0)
        touch();
}

std::optional<ChatTyper> ChatTyping::typer(const QString &chatId) const
{
    const auto found = m_typers.constFind(chatId);
    return found == m_typers.constEnd() ? std::nullopt : std::optional(*found);
}

QString ChatTyping::typerName(const QString &chatId) const
{
    return m_typers.value(chatId).name;
}

QString ChatTyping::typerId(const QString &chatId) const
{
    return m_typers.value(chatId).studentId.value_or(QString());
}

void ChatTyping::touch()
{
    ++m_revision;
    Q_EMIT changed();
}

} // namespace qv
