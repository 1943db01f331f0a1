#pragma once

#include "chat/chat_hub.h"
#include "chat/chat_presence_state.h"
#include "chat/chat_typing.h"
#include "session/sign_in.h"

#include <QHash>
#include <QObject>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class AppLifecycle;
class LiveTestClock;

// chatLiveProvider: keeps the chat hub connected while the app is in front
// and a student is signed in, and disconnected otherwise, for the life of
// the app. Its `hub` is the one event stream that the chat screens and the
// live-test controller listen to. It turns the hub's events into fresh
// chat lists, the open chat's read mark, who types where and who is online.
class ChatLive : public QObject
{
    Q_OBJECT

public:
    struct Dependencies
    {
        ChatHub *hub = nullptr;
        // Resumed and hidden; in front when none.
        AppLifecycle *lifecycle = nullptr;
        std::function<std::optional<SignIn>()> activeSignIn;
        // Asks a data list again by its name ("myChats", "myChatSettings").
        std::function<void(const QString &name)> refresh;
        // Marks a chat read up to now on the server (StudyApi::readMyChat).
        std::function<QCoro::Task<>(QString chatId)> markRead;
        // The time of typing signals and the typers' timers; the machine's
        // clock when none.
        LiveTestClock *clock = nullptr;
    };

    // How often a chat's typing signal goes out at most.
    static constexpr qint64 typingEveryMs = 3000;

    // Everything must outlive this object. Connects at once when the app is
    // in front and a student is signed in.
    explicit ChatLive(Dependencies dependencies, QObject *parent = nullptr);
    // Disconnects the hub.
    ~ChatLive() override;

    ChatHub &hub() const { return *m_deps.hub; }
    bool visible() const { return m_visible; }
    // chatTypingProvider and chatPresenceProvider.
    ChatTyping &typers() const { return *m_typers; }
    ChatPresenceState &presence() const { return *m_presence; }

    // The active sign-in changed: another token connects for it (a renewal
    // for the same student keeps the connection); none disconnects.
    void signInChanged(const std::optional<SignIn> &previous, const std::optional<SignIn> &next);

    // The chat whose room is open, "" for none; the latest opened room wins.
    // A message arriving in it is marked read at once.
    QString openChatId() const { return m_openChatId; }
    void setOpenChatId(const QString &chatId) { m_openChatId = chatId; }
    // A closing room clears the open chat only while it still names its own.
    void releaseOpenChatId(const QString &chatId);
    // Tells the chat's members that the student types, at most once in 3 s
    // per chat. A call counts even while the hub is down and drops it.
    void typing(const QString &chatId);

Q_SIGNALS:
    // Pushes may have been missed (the hub connected again, or the app came
    // back to the front): the open room reads its newest messages again.
    void latestNeeded();

private:
    void connectNow();
    void resumed();
    void hidden();
    void handle(const ChatEvent &event);
    QCoro::Task<> readThenRefresh(QString chatId);
    void refresh(const QString &name);

    Dependencies m_deps;
    std::unique_ptr<LiveTestClock> m_ownClock;
    // After the clock: the typers' timers end before it.
    std::unique_ptr<ChatTyping> m_typers;
    std::unique_ptr<ChatPresenceState> m_presence;
    bool m_visible = true;
    QString m_openChatId;
    // When `typing` last let a signal go, per chat (ms of the clock).
    QHash<QString, qint64> m_lastTyping;
};

} // namespace qv
