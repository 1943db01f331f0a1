/*
 * Gives the live-class rooms an HTTP control with two routes: GET reads a room's state, and POST
 * takes one step named by the last part of the path. Both routes check the caller's address first,
 * then find the room from the query's coaching and material, with defaults for either. The work is
 * done by LiveRooms; the handlers only translate parameters, and turn a FieldError into a 400
 * answer.
 */
#include "live/room_control.h"

#include "live/live_rooms.h"
#include "live/teacher_control.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

namespace qv::sample {

namespace {

Q_LOGGING_CATEGORY(lcRoomControl, "qv.sample.roomcontrol", QtInfoMsg)

QHttpServerResponse roomAnswer(const QJsonObject &body, QHttpServerResponse::StatusCode status)
{
    return QHttpServerResponse(
        QByteArrayLiteral("application/json"), QJsonDocument(body).toJson(QJsonDocument::Compact), status);
}

// A missing key and an empty value look the same here: `?text=` gives the fallback just as leaving
// `text` out does. Percent escapes are decoded, but a plus sign stays a plus, so a space has to be
// sent as %20.
QString roomParameter(const QHttpServerRequest &request, const QString &key, const QString &fallback = {})
{
    const QString value = request.query().queryItemValue(key, QUrl::FullyDecoded);
    return value.isEmpty() ? fallback : value;
}

} // namespace

// The handlers keep a reference to `rooms`, so it must outlive every request the server handles.
// The refusal and the two lambdas are locals and are captured by value, because the handlers run
// after this function has returned.
void addRoomControl(QHttpServer &server, LiveRooms &rooms)
{
    using Status = QHttpServerResponse::StatusCode;
    const QJsonObject refusal{{QStringLiteral("error"),
        QStringLiteral("The teacher control answers callers on this machine only.")}};
    const auto coachingOf = [](const QHttpServerRequest &request) {
        return roomParameter(request, QStringLiteral("coaching"), QStringLiteral("DEMO"));
    };
    const auto materialOf = [](const QHttpServerRequest &request) {
        return roomParameter(request, QStringLiteral("materialId"), QStringLiteral("mat-phy-newton-live"));
    };

    server.route(QStringLiteral("/teacher/live-room"), QHttpServerRequest::Method::Get,
        [&rooms, refusal, coachingOf, materialOf](const QHttpServerRequest &request) -> QHttpServerResponse {
            if (!isLoopbackCaller(request.remoteAddress()))
                return roomAnswer(refusal, Status::Forbidden);
            try {
                return roomAnswer(rooms.summary(coachingOf(request), materialOf(request)), Status::Ok);
            } catch (const FieldError &error) {
                return roomAnswer({{QStringLiteral("error"), error.message()}}, Status::BadRequest);
            }
        });

    // The `<arg>` part of the path arrives as `step`, ahead of the request in the handler's
    // parameters.
    server.route(QStringLiteral("/teacher/live-room/<arg>"), QHttpServerRequest::Method::Post,
        [&rooms, refusal, coachingOf, materialOf](
            const QString &step, const QHttpServerRequest &request) -> QHttpServerResponse {
            if (!isLoopbackCaller(request.remoteAddress()))
                return roomAnswer(refusal, Status::Forbidden);
            qCInfo(lcRoomControl).noquote() << "teacher in the room:" << step;
            const QString code = coachingOf(request);
            const QString id = materialOf(request);
            const auto parameter = [&request](const char *key, const QString &fallback = {}) {
                return roomParameter(request, QString::fromLatin1(key), fallback);
            };
            // Read for every step, though only block, unblock and invite use it.
            const QString student = parameter("studentId", QStringLiteral("stu-asha"));
            try {
                // Step names match exactly, including case. Options are split at each bar, so
                // "Yes|No|Cannot say" gives three, and "a||b" also gives three with an empty one
                // in the middle. Seconds that are not a number become 0. Only "true" makes a poll
                // multiple, while chat goes on for anything but "false", even when `on` is left
                // out. A delete without `messageId` passes an empty id on.
                if (step == QLatin1String("say"))
                    rooms.say(code, id, parameter("text", QStringLiteral("Any questions so far?")));
                else if (step == QLatin1String("answer"))
                    rooms.answerDoubt(
                        code, id, parameter("text", QStringLiteral("Good doubt; here is the answer.")));
                else if (step == QLatin1String("delete"))
                    rooms.remove(code, id, parameter("messageId"));
                else if (step == QLatin1String("pin"))
                    rooms.pin(code, id, parameter("messageId"));
                else if (step == QLatin1String("unpin"))
                    rooms.unpin(code, id);
                else if (step == QLatin1String("poll"))
                    rooms.openPoll(code, id,
                        parameter("question", QStringLiteral("Is the block in equilibrium?")),
                        parameter("options", QStringLiteral("Yes|No|Cannot say")).split(u'|'),
                        parameter("multiple") == QLatin1String("true"));
                else if (step == QLatin1String("close-poll"))
                    rooms.closePoll(code, id);
                else if (step == QLatin1String("slow"))
                    rooms.setSlowSeconds(code, id, parameter("seconds", QStringLiteral("10")).toLongLong());
                else if (step == QLatin1String("chat"))
                    rooms.setChatOn(code, id, parameter("on") != QLatin1String("false"));
                else if (step == QLatin1String("block"))
                    rooms.block(code, id, student, parameter("seconds", QStringLiteral("60")).toLongLong());
                else if (step == QLatin1String("unblock"))
                    rooms.unblock(code, id, student);
                else if (step == QLatin1String("lower-hands"))
                    rooms.lowerHands(code, id);
                else if (step == QLatin1String("invite"))
                    rooms.invite(code, id, student);
                else if (step == QLatin1String("end-talk"))
                    rooms.endTalkByTeacher(code, id);
                else if (step == QLatin1String("end"))
                    rooms.endClass(code, id);
                else
                    return roomAnswer(
                        {{QStringLiteral("error"), QStringLiteral("No step is called \"%1\".").arg(step)}},
                        Status::NotFound);
                // Reached only when a step ran without throwing, so the summary shows the room
                // after the change; an unknown step has already returned 404.
                return roomAnswer(rooms.summary(code, id), Status::Ok);
            } catch (const FieldError &error) {
                // Catches a FieldError from the step as well as from the summary after it, so a
                // 400 can also follow a step that was carried out.
                return roomAnswer({{QStringLiteral("error"), error.message()}}, Status::BadRequest);
            }
        });
}

} // namespace qv::sample
