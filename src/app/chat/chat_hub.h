#pragma once

#include "chat/chat_events.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

namespace qv {

// The app's one real-time connection for chat, which also carries live-test
// invitations. It does not decide whether to be connected (ChatLive does);
// it keeps retrying the connection it was asked for. Nothing here throws:
// chat screens keep working without it, only without live updates.
class ChatHub : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Connects for `owner` (who the connection is for: the coaching and the
    // student), or keeps the connection that exists for them, whatever its
    // state. The access token is asked at every attempt, so a renewed token
    // needs no new connection. Completes after the start attempt.
    virtual QCoro::Task<> connect(QString owner) = 0;
    // Tells the server the student types in `chatId`, only while connected;
    // nothing is queued.
    virtual QCoro::Task<> typing(QString chatId) = 0;
    // Stops and forgets the connection and any pending retry.
    virtual QCoro::Task<> disconnect() = 0;

Q_SIGNALS:
    // Reaches the listeners present when it happens; nothing is replayed.
    void received(const qv::ChatEvent &event);
    // A connection started, or came back after it was lost: pushes flow
    // again, and whatever was pushed while none did has been missed.
    void connectionUp();
};

} // namespace qv
