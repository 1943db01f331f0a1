#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qv::sample {

class LiveRooms;
class World;

// A teacher who keeps the room of each live class whose sample room says
// "scripted" busy, by the world's clock from the moment the class is seen on
// air: writes a message, answers the oldest doubt, pins, runs a poll, turns
// slow mode on and the chat off and back, blocks a student from the chat for
// a minute, invites that student to talk, says goodbye a minute before the
// class's end and ends it at its time. `tick` does what is due.
class ScriptedRoomTeacher
{
public:
    struct Step
    {
        qint64 afterSeconds; // from the moment the class is seen on air
        QString name;
        std::function<void(LiveRooms &, const QString &coachingCode, const QString &materialId)> act;
    };

    // The student the script blocks and invites.
    static const QString student;
    static const QList<Step> &script();

    ScriptedRoomTeacher(LiveRooms &rooms, World &world, const QStringList &coachingCodes);

    void tick();

private:
    struct Run
    {
        QString coachingCode;
        QString materialId;
        qint64 onAirMs = -1;
        qsizetype nextStep = 0;
        bool saidGoodbye = false;
        bool done = false;
    };

    void step(Run &run, qint64 nowMs);

    LiveRooms &m_rooms;
    World &m_world;
    QList<Run> m_runs;
};

} // namespace qv::sample
