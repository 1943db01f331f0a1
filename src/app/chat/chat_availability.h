#pragma once

#include "api/chat_models.h"
#include "session/sign_in.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The two facts about chat that screens outside it show: whether chat
// exists for the student, and how many things in it wait for the student.
namespace qv {

class DataProviders;

// Chat counts as available until settings say otherwise (not loaded yet,
// or their first load failed).
bool chatAvailable(const std::optional<MyChatSettings> &settings);

// Each chat's unread messages unless it is muted, plus one for every chat
// request that waits for `studentId`'s answer (muted or not).
qint64 chatUnread(const QList<ChatSummary> &chats, const QString &studentId);

// chatAvailableProvider and chatUnreadProvider: the two facts of the active
// sign-in, following the chat settings and the chats list the chat screens
// and the live chat service keep current. The home, learn and profile
// screens bind to it and load nothing of chat themselves. Reading a fact
// the first time asks for its source.
class ChatAvailability : public QObject
{
    Q_OBJECT
    // False once the chat settings say chat is closed to the student; true
    // while they load or after a failed load.
    Q_PROPERTY(bool available READ available NOTIFY changed)
    // The count of `chatUnread`; 0 until the chats list first arrives.
    Q_PROPERTY(int unread READ unread NOTIFY changed)
    // The chats list's last load failed: screens show no count then.
    Q_PROPERTY(bool listFailed READ listFailed NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        std::function<std::optional<SignIn>()> activeSignIn;
    };

    // `data` must outlive this object.
    explicit ChatAvailability(Dependencies dependencies, QObject *parent = nullptr);

    bool available() const;
    int unread() const;
    bool listFailed() const;

    // The active sign-in changed: the count is for its student.
    void signInChanged();

Q_SIGNALS:
    void changed();

private:
    void followSettings();
    void followChats();
    void update();
    bool computeAvailable() const;
    int computeUnread() const;
    bool computeListFailed() const;

    Dependencies m_deps;
    bool m_settingsFollowed = false;
    bool m_chatsFollowed = false;
    bool m_available = true;
    int m_unread = 0;
    bool m_listFailed = false;
};

} // namespace qv
