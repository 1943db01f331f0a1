/*
 * Adds the routes under "/teacher/chat" through which a developer or a test plays the staff's part
 * in the chats. Each handler first turns away callers from other machines, then reads its query
 * parameters and hands the work to ChatBoard or, for dropped connections, to StudyHubs. The
 * results go back as JSON through chatAnswer. Where a ChatBoard call is wrapped for FieldError,
 * the refusal becomes a 400 with the error's own text.
 */
#include "chat/chat_control.h"

#include "chat/chat_board.h"
#include "hubs/study_hubs.h"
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

Q_LOGGING_CATEGORY(lcChatControl, "qv.sample.chatcontrol", QtInfoMsg)

using ControlStatus = QHttpServerResponse::StatusCode;

// Writes an array as an array and anything else as an object; a value that is neither comes out as
// an empty object, because toObject falls back to one.
QHttpServerResponse chatAnswer(const QJsonValue &body, ControlStatus status)
{
    const QJsonDocument document
        = body.isArray() ? QJsonDocument(body.toArray()) : QJsonDocument(body.toObject());
    return QHttpServerResponse(
        QByteArrayLiteral("application/json"), document.toJson(QJsonDocument::Compact), status);
}

// A query value, read as a form does: "+" is a blank (curl's --data-urlencode
// writes blanks so).
QString chatParameter(const QHttpServerRequest &request, const QString &key, const QString &fallback = {})
{
    // The value is fetched still encoded so that a "+" meaning a blank can be told from a real
    // plus, which arrives as %2B. The replacement has to come before the decoding: "a+b%2Bc"
    // becomes "a b%2Bc" and then "a b+c".
    QString encoded = request.query().queryItemValue(key, QUrl::FullyEncoded);
    encoded.replace(u'+', u' ');
    const QString value = QUrl::fromPercentEncoding(encoded.toUtf8());
    // An empty value counts as a missing one, so "?coaching=" also selects the default.
    return value.isEmpty() ? fallback : value;
}

QString coachingParameter(const QHttpServerRequest &request)
{
    return chatParameter(request, QStringLiteral("coaching"), QStringLiteral("DEMO"));
}

// Built on the first refusal and shared by the later ones; the reference stays valid because the
// object is static.
const QJsonObject &elsewhere()
{
    static const QJsonObject refusal{{QStringLiteral("error"),
        QStringLiteral("The teacher control answers callers on this machine only.")}};
    return refusal;
}

} // namespace

// The handlers keep a reference to chats, so the board must live as long as the server can call
// them. hubs is copied and called anew for each drop request, so it may return null while no hubs
// are running.
void addChatControl(QHttpServer &server, ChatBoard &chats, std::function<StudyHubs *()> hubs)
{
    server.route(QStringLiteral("/teacher/chat"), QHttpServerRequest::Method::Get,
        [&chats](const QHttpServerRequest &request) -> QHttpServerResponse {
            if (!isLoopbackCaller(request.remoteAddress()))
                return chatAnswer(elsewhere(), ControlStatus::Forbidden);
            return chatAnswer(chats.chatIds(coachingParameter(request)), ControlStatus::Ok);
        });

    server.route(QStringLiteral("/teacher/chat/<arg>"), QHttpServerRequest::Method::Get,
        [&chats](const QString &chatId, const QHttpServerRequest &request) -> QHttpServerResponse {
            if (!isLoopbackCaller(request.remoteAddress()))
                return chatAnswer(elsewhere(), ControlStatus::Forbidden);
            try {
                return chatAnswer(chats.summary(coachingParameter(request), chatId), ControlStatus::Ok);
            } catch (const FieldError &error) {
                return chatAnswer(
                    QJsonObject{{QStringLiteral("error"), error.message()}}, ControlStatus::BadRequest);
            }
        });

    server.route(QStringLiteral("/teacher/chat/drop"), QHttpServerRequest::Method::Post,
        [hubs](const QHttpServerRequest &request) -> QHttpServerResponse {
            if (!isLoopbackCaller(request.remoteAddress()))
                return chatAnswer(elsewhere(), ControlStatus::Forbidden);
            const QString student
                = chatParameter(request, QStringLiteral("studentId"), QStringLiteral("stu-asha"));
            // Without running hubs there is nothing to drop, and the answer is still 200 with a
            // count of 0.
            StudyHubs *running = hubs();
            const int dropped
                = running ? running->dropChatConnections(coachingParameter(request), student) : 0;
            qCInfo(lcChatControl).noquote() << "dropped" << dropped << "chat hub connections of" << student;
            return chatAnswer(QJsonObject{{QStringLiteral("dropped"), dropped}}, ControlStatus::Ok);
        });

    server.route(QStringLiteral("/teacher/chat/<arg>/<arg>"), QHttpServerRequest::Method::Post,
        [&chats](const QString &chatId, const QString &step,
            const QHttpServerRequest &request) -> QHttpServerResponse {
            if (!isLoopbackCaller(request.remoteAddress()))
                return chatAnswer(elsewhere(), ControlStatus::Forbidden);
            // The step is checked before the board is touched, so an unknown one gets 404 whether
            // or not the chat exists.
            if (step != QLatin1String("message"))
                return chatAnswer(QJsonObject{{QStringLiteral("error"),
                                      QStringLiteral("No step is called \"%1\".").arg(step)}},
                    ControlStatus::NotFound);
            // Logged before the attempt, so messages that staffSay refuses show up in the log too.
            qCInfo(lcChatControl).noquote() << "staff writes in" << chatId;
            try {
                return chatAnswer(
                    chats.staffSay(coachingParameter(request), chatId,
                        chatParameter(request, QStringLiteral("text"), QStringLiteral("Any doubts so far?")),
                        chatParameter(request, QStringLiteral("staffId"))),
                    ControlStatus::Ok);
            } catch (const FieldError &error) {
                return chatAnswer(
                    QJsonObject{{QStringLiteral("error"), error.message()}}, ControlStatus::BadRequest);
            }
        });
}

} // namespace qv::sample
