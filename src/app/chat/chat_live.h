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

private:
    void connectNow();
    void resumed();
    void hidden();

    Dependencies m_deps;
    bool m_visible = true;
};

} // namespace qv
