#include "chat/chat_live.h"

#include "session/app_lifecycle.h"
#include "session/sign_in_owner.h"

using namespace Qt::StringLiterals;

namespace qv {

ChatLive::ChatLive(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    if (m_deps.lifecycle) {
        m_visible = m_deps.lifecycle->state() == AppLifecycle::State::Resumed;
        connect(m_deps.lifecycle, &AppLifecycle::resumed, this, &ChatLive::resumed);
        connect(m_deps.lifecycle, &AppLifecycle::hidden, this, &ChatLive::hidden);
    }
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
    if (m_deps.refresh && m_deps.activeSignIn && m_deps.activeSignIn()) {
        m_deps.refresh(u"myChats"_s);
        m_deps.refresh(u"myChatSettings"_s);
    }
}

void ChatLive::hidden()
{
    m_visible = false;
    auto stopping = m_deps.hub->disconnect();
}

} // namespace qv
