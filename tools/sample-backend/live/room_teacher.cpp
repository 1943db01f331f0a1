/*
 * Plays a fixed timetable of teacher actions into live rooms. The constructor turns each sample
 * room marked "scripted" into a Run; `tick` reads the world's clock once and hands that moment to
 * `step` for every run not yet done. `step` waits for the stage LIVE, notes the time, then
 * performs the entries of `script()` as they fall due, and finally the goodbye and the end of the
 * class. Progress is kept in the Run, so all rooms share one table.
 */
#include "live/room_teacher.h"

#include "graphql/schema.h"
#include "live/live_rooms.h"
#include "run/course_catalog.h"
#include "run/course_run.h"
#include "run/world.h"

#include <QJsonObject>
#include <QLoggingCategory>

namespace qv::sample {

namespace {

Q_LOGGING_CATEGORY(lcRoomTeacher, "qv.sample.roomteacher", QtInfoMsg)

} // namespace

const QString ScriptedRoomTeacher::student = QStringLiteral("stu-asha");

// Entries must stay in rising order of afterSeconds, because `step` stops at the first one not yet
// due and would hold back an earlier one placed behind it. Some also rely on their distance: the
// block set at 250 for 60 seconds runs out at 310, before the invitation at 320.
const QList<ScriptedRoomTeacher::Step> &ScriptedRoomTeacher::script()
{
    using Rooms = LiveRooms;
    static const QList<Step> steps{
        {20, QStringLiteral("say"),
            [](Rooms &rooms, const QString &code, const QString &id) {
                rooms.say(code, id,
                    QStringLiteral("A worked example: a 2 kg block pulled by 10 N on a smooth floor."));
            }},
        {40, QStringLiteral("answer"),
            [](Rooms &rooms, const QString &code, const QString &id) {
                rooms.answerDoubt(code, id,
                    QStringLiteral("On doubts: the normal force balances whatever presses the body into the "
                                   "surface, so add every push across it."));
            }},
        {60, QStringLiteral("pin"),
            [](Rooms &rooms, const QString &code, const QString &id) { rooms.pin(code, id, {}); }},
        {80, QStringLiteral("poll"),
            [](Rooms &rooms, const QString &code, const QString &id) {
                rooms.openPoll(code, id,
                    QStringLiteral("A net force of 10 N acts on a 2 kg block. Its acceleration?"),
                    {QStringLiteral("2 m/s²"), QStringLiteral("5 m/s²"), QStringLiteral("20 m/s²")}, false);
            }},
        {140, QStringLiteral("close-poll"),
            [](Rooms &rooms, const QString &code, const QString &id) { rooms.closePoll(code, id); }},
        {160, QStringLiteral("slow"),
            [](Rooms &rooms, const QString &code, const QString &id) { rooms.setSlowSeconds(code, id, 10); }},
        {200, QStringLiteral("chat-off"),
            [](Rooms &rooms, const QString &code, const QString &id) { rooms.setChatOn(code, id, false); }},
        {230, QStringLiteral("chat-on"),
            [](Rooms &rooms, const QString &code, const QString &id) {
                // Turning the chat back on also undoes the slow mode set at 160. If the first call
                // throws, the second is not reached.
                rooms.setChatOn(code, id, true);
                rooms.setSlowSeconds(code, id, 0);
            }},
        {250, QStringLiteral("block"),
            [](Rooms &rooms, const QString &code, const QString &id) { rooms.block(code, id, student, 60); }},
        {320, QStringLiteral("invite"),
            [](Rooms &rooms, const QString &code, const QString &id) { rooms.invite(code, id, student); }},
    };
    return steps;
}

ScriptedRoomTeacher::ScriptedRoomTeacher(LiveRooms &rooms, World &world, const QStringList &coachingCodes)
    : m_rooms(rooms), m_world(world)
{
    for (const QString &code : coachingCodes) {
        const QJsonObject seeds = world.coaching(code).value(QStringLiteral("liveRooms")).toObject();
        for (auto seed = seeds.begin(); seed != seeds.end(); ++seed) {
            if (seed.value().toObject().value(QStringLiteral("scripted")).toBool())
                m_runs.append({code, seed.key()});
        }
    }
}

void ScriptedRoomTeacher::tick()
{
    const qint64 now = m_world.now().toMSecsSinceEpoch();
    for (Run &run : m_runs) {
        if (!run.done)
            step(run, now);
    }
}

void ScriptedRoomTeacher::step(Run &run, qint64 nowMs)
{
    const QString stage = m_rooms.stage(run.coachingCode, run.materialId);
    // Also covers a class that ended before it was seen on air: its remaining steps are dropped.
    if (stage == QLatin1String("ENDED")) {
        run.done = true;
        return;
    }
    // -1 marks a class not yet seen on air. The tick that first finds it LIVE only notes the time,
    // from which the offsets count.
    if (run.onAirMs < 0) {
        if (stage == QLatin1String("LIVE"))
            run.onAirMs = nowMs;
        return;
    }
    const QList<Step> &steps = script();
    // A late tick catches up in order: 130 seconds after the class went on air, with nothing done
    // yet, the entries at 20, 40, 60 and 80 run in this one call and the one at 140 waits.
    while (run.nextStep < steps.size() && nowMs >= run.onAirMs + steps.at(run.nextStep).afterSeconds * 1000) {
        // The index moves on before the action runs, so a step refused with a FieldError is logged
        // and skipped, not tried again.
        const Step &due = steps.at(run.nextStep++);
        try {
            due.act(m_rooms, run.coachingCode, run.materialId);
        } catch (const FieldError &error) {
            qCInfo(lcRoomTeacher).noquote() << due.name << "skipped:" << error.message();
        }
    }
    // The class ends at its time; the teacher says goodbye a minute before.
    const std::optional<MaterialPlace> place
        = CourseCatalog(m_world.coaching(run.coachingCode)).place(run.materialId);
    if (!place)
        return;
    const CourseRun courses(m_world);
    // Counted from the class's start, not from onAirMs: a start at 10:00 without liveMinutes gives
    // an end at 11:00 and a goodbye from 10:59.
    const qint64 endMs = courses.liveStartsAt(place->material).toMSecsSinceEpoch()
        + place->material.value(QStringLiteral("liveMinutes")).toInteger(60) * 60'000;
    // The flag keeps later ticks of the last minute from repeating the goodbye. If no tick falls
    // in that minute, goodbye and end happen in the same call.
    if (!run.saidGoodbye && nowMs >= endMs - 60'000) {
        run.saidGoodbye = true;
        m_rooms.say(
            run.coachingCode, run.materialId, QStringLiteral("That's all for today. Thank you, everyone!"));
    }
    if (nowMs >= endMs) {
        m_rooms.endClass(run.coachingCode, run.materialId);
        run.done = true;
    }
}

} // namespace qv::sample
