#pragma once

#include "chat/chat_hub.h"
#include "session/sign_in.h"

#include <QObject>

#include <functional>
#include <optional>

namespace qv {

class AppLifecycle;

// chatLiveProvider: keeps the chat hub connected while the app is in front
// and a student is signed in, and disconnected otherwise, for the life of
// the app. Its `hub` is the one event stream that the chat screens and the
// live-test controller listen to.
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
    };

    // Everything must outlive this object. Connects at once when the app is
    // in front and a student is signed in.
    explicit ChatLive(Dependencies dependencies, QObject *parent = nullptr);
    // Disconnects the hub.
    ~ChatLive() override;

    ChatHub &hub() const { return *m_deps.hub; }
    bool visible() const { return m_visible; }

    // The active sign-in changed: another token connects for it (a renewal
    // for the same student keeps the connection); none disconnects.
    void signInChanged(const std::optional<SignIn> &previous, const std::optional<SignIn> &next);

    // The chat whose room is open, "" for none; the latest opened room wins.
    QString openChatId() const { return m_openChatId; }
    void setOpenChatId(const QString &chatId) { m_openChatId = chatId; }
    // A closing room clears the open chat only while it still names its own.
    void releaseOpenChatId(const QString &chatId);
    // Tells the chat's members that the student types, at most once in 3 s
    // per chat.
    void typing(const QString &chatId);

Q_SIGNALS:
    // Pushes may have been missed (the hub connected again, or the app came
    // back to the front): the open room reads its newest messages again.
    void latestNeeded();

private:
    void connectNow();
    void resumed();
    void hidden();

    Dependencies m_deps;
    bool m_visible = true;
    QString m_openChatId;
};

} // namespace qv
