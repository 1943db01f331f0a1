#pragma once

#include "features/live_room/live_room_hub.h"

#include <QStringList>

namespace qvtest {

// A live-room hub that records what it is asked and gives the events and
// room presence a test sets.
class FakeLiveRoomHub : public qv::LiveRoomHub
{
public:
    QCoro::Task<> connect(QString materialId) override
    {
        connects.append(materialId);
        setInRoom(joinOnConnect);
        if (joinOnConnect)
            Q_EMIT received(qv::LiveJoinedEvent{false});
        co_return;
    }
    QCoro::Task<> disconnect() override
    {
        ++disconnects;
        setInRoom(false);
        co_return;
    }
    bool inRoom() const override { return m_inRoom; }

    void push(const qv::LiveRoomEvent &event) { Q_EMIT received(event); }
    void setInRoom(bool inRoom)
    {
        if (m_inRoom == inRoom)
            return;
        m_inRoom = inRoom;
        Q_EMIT inRoomChanged(inRoom);
    }

    // Whether `connect` joins at once.
    bool joinOnConnect = true;
    QStringList connects;
    int disconnects = 0;

private:
    bool m_inRoom = false;
};

} // namespace qvtest
