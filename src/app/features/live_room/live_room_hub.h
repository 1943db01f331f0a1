#pragma once

#include "features/live_room/live_room_events.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

// The live room's real-time channel: joins the room of one live class and
// gives the server's pushes as `received` events. It never decides when to
// connect; the room's controller does.
namespace qv {

class LiveRoomHub : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Leaves any previous room, connects and joins the room of
    // `materialId`. Completes when the first attempt has ended: joined, or
    // failed with a retry on the way. Never throws.
    virtual QCoro::Task<> connect(QString materialId) = 0;
    // Leaves the room, stops the connection and every retry. Never throws.
    virtual QCoro::Task<> disconnect() = 0;
    // In the room: connected and joined. False while a join or the
    // connection is being retried, so the room can show itself offline.
    virtual bool inRoom() const = 0;

Q_SIGNALS:
    // Reaches the listeners present when it happens; nothing is replayed.
    void received(const qv::LiveRoomEvent &event);
    void inRoomChanged(bool inRoom);
};

} // namespace qv
