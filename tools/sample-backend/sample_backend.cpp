/*
 * Assembles the sample backend: one schema filled by the areas, one HTTP server with the GraphQL
 * route and the file, media and control routes, and the hubs. Construction wires everything but
 * opens no port; listen() then binds HTTP and creates the hubs, which is why addresses and hubs
 * are passed around as callbacks and looked up when used. A GraphQL request goes from its bearer
 * token to a caller, then through the shape check to the schema. A timer drives the live tests,
 * rooms and talk media alongside the requests.
 */
#include "sample_backend.h"

#include "areas/assignments_fields.h"
#include "areas/challenges_fields.h"
#include "areas/chat_fields.h"
#include "areas/checkout_fields.h"
#include "areas/courses_fields.h"
#include "areas/home_fields.h"
#include "areas/live_room_fields.h"
#include "areas/live_test_fields.h"
#include "areas/news_fields.h"
#include "areas/referral_fields.h"
#include "areas/safety_fields.h"
#include "areas/sign_in_fields.h"
#include "areas/student_videos_fields.h"
#include "areas/terms_fields.h"
#include "areas/tests_fields.h"
#include "areas/update_feed.h"
#include "areas/video_upload_fields.h"
#include "chat/chat_control.h"
#include "chat/chat_file_routes.h"
#include "live/room_control.h"
#include "live/talk_media.h"
#include "live/teacher_control.h"
#include "media/page_documents.h"
#include "media/sample_media.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>

namespace qv::sample {

namespace {

// Info and above are on by default; debug output has to be switched on through Qt's logging rules.
Q_LOGGING_CATEGORY(lcSample, "qv.sample", QtInfoMsg)

QByteArray headerOf(const QHttpServerRequest &request, const QByteArray &name)
{
    for (const auto &[key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QHttpServerResponse jsonResponse(const QJsonObject &body, QHttpServerResponse::StatusCode status)
{
    return QHttpServerResponse(
        QByteArrayLiteral("application/json"), QJsonDocument(body).toJson(QJsonDocument::Compact), status);
}

// What ran, for the console: the operation type and its root fields. Values
// are left out; they may be codes or phone numbers.
QString summary(const QString &document, const QString &operationName)
{
    // The document is parsed a second time just for the log, so a syntax error has to end here and
    // not disturb a request that already has its answer.
    try {
        const GqlOperation operation = parseOperation(document, operationName);
        QStringList fields;
        for (const GqlField &field : operation.selection)
            fields.append(field.name);
        return operationTypeName(operation.type) + u' ' + fields.join(QStringLiteral(", "));
    } catch (const GqlSyntaxError &) {
        return QStringLiteral("(unreadable document)");
    }
}

// The codes of the sample data's coachings.
QStringList coachingCodes(const SampleData &data)
{
    QStringList codes;
    for (const QJsonValue &coaching : data.root().value(QStringLiteral("coachings")).toArray())
        codes.append(coaching.toObject().value(QStringLiteral("code")).toString());
    return codes;
}

} // namespace

// 'GMT' is fixed text in the pattern, so the moment must be turned into UTC first: 14:30 at
// UTC+05:30 prints as 09:00:00 GMT. The C locale keeps the day and month names English, as HTTP
// dates require.
QByteArray httpDate(const QDateTime &moment)
{
    return QLocale::c()
        .toString(moment.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

// Members are initialised in the order the class declares them, whatever the order here. m_data
// has to come before m_world, both because the world keeps a reference to it and because
// options.world.clock is read for m_data before options.world is moved away. The callbacks capture
// `this`, so the object must stay where it was built.
SampleBackend::SampleBackend(SampleData data, Options options)
    : m_data(data.startedAt(options.world.clock ? options.world.clock() : QDateTime::currentDateTimeUtc())),
      m_world(m_data, std::move(options.world)), m_signIn(m_world, std::move(options.signIn)),
      m_liveTests(m_world, [this] { return baseUrl(); }), m_teacher(m_liveTests, coachingCodes(m_data)),
      m_liveRooms(m_world,
          [this](const QString &talkId, const QDateTime &expiresAt) {
              return talkMediaOf(baseUrl(), talkId, expiresAt);
          }),
      m_roomTeacher(m_liveRooms, m_world, coachingCodes(m_data)), m_chats(m_world), m_videoParts(m_world),
      m_hubPort(options.hubPort)
{
    addSignInFields(m_schema, m_world, m_signIn);
    addReferralFields(m_schema, m_world);
    addCheckoutFields(m_schema, m_world);
    addTermsFields(m_schema, m_world);
    addSafetyFields(m_schema, m_chats);
    // baseUrl() is passed as a callback because the address and port are known only after
    // listen().
    addCoursesFields(m_schema, m_world, [this] { return baseUrl(); });
    addTestsFields(m_schema, m_world);
    addHomeFields(m_schema, m_world, m_profilePhotos);
    addNewsFields(m_schema, m_world);
    addChallengesFields(m_schema, m_world, options.brainBreakClosed);
    addAssignmentsFields(m_schema, m_world, m_assignmentFiles);
    addStudentVideosFields(m_schema, m_world);
    addVideoUploadFields(m_schema, m_world, m_videoParts, [this] { return baseUrl(); });
    addChatFields(m_schema, m_chats);
    addLiveTestFields(m_schema, m_liveTests);
    addLiveRoomFields(m_schema, m_liveRooms);
    m_schema.setMissing(std::move(options.olderBackend));

    m_server.route(QStringLiteral("/graphql"), QHttpServerRequest::Method::Post,
        [this](const QHttpServerRequest &request) -> QHttpServerResponse { return graphql(request); });
    addChatFileRoutes(m_server, m_chats, m_signIn);
    addAssignmentFileRoutes(m_server, m_assignmentFiles, m_signIn);
    addProfilePhotoRoutes(m_server, m_profilePhotos, m_signIn);
    addVideoPartRoutes(m_server, m_videoParts);
    addSampleMedia(m_server, QStringLiteral(QV_SAMPLE_MEDIA_DIR));
    addPageDocuments(m_server, QStringLiteral(QV_SAMPLE_MEDIA_DIR), [this] { return m_world.now(); });
    // m_hubs is still null while the routes are added; the callback fetches the pointer at the
    // time of use, so it sees the hubs once listen() has made them.
    addTeacherControl(m_server, m_liveTests, [this] { return m_hubs.get(); });
    addRoomControl(m_server, m_liveRooms);
    addUpdateFeed(m_server, options.updateAvailable);
    addChatControl(m_server, m_chats, [this] { return m_hubs.get(); });
    // tick() dereferences m_talkMedia, so it must exist before the timer below starts.
    m_talkMedia = std::make_unique<TalkMediaEndpoint>(
        m_server, [this](const QString &talkId) { return m_liveRooms.mediaAccess(talkId); });
    m_server.afterRequest([this](QHttpServerResponse &&response) -> QHttpServerResponse {
        // Responses carry the world's time, not the machine's, so a run with its own clock shows
        // clients the same moment that the rest of the world works with.
        response.setHeader(QByteArrayLiteral("date"), httpDate(m_world.now()));
        return std::move(response);
    });

    QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
    // Four ticks a second, so timed changes made in tick() can come up to about 250 ms after they
    // are due, or later when the event loop is busy.
    m_ticker.start(250);
}

quint16 SampleBackend::listen(const QHostAddress &address, quint16 port)
{
    // With port 0 the system picks a free port, so the returned number is kept and not the
    // requested one; 0 coming back means the listen failed.
    m_port = m_server.listen(address, port);
    m_address = address;
    if (m_port == 0)
        return 0;
    try {
        // A runtime_error from the hubs gives the caller the same 0 as a failed HTTP listen; the
        // logged warning tells the two apart.
        m_hubs = std::make_unique<StudyHubs>(m_signIn, m_liveTests, m_liveRooms, m_chats, address, m_hubPort);
    } catch (const std::runtime_error &error) {
        qCWarning(lcSample) << error.what();
        return 0;
    }
    // This route needs the hubs, so it is added here and not with the others in the constructor.
    m_hubs->routeNegotiate(m_server);
    return m_port;
}

void SampleBackend::tick()
{
    // The order matters: live tests and rooms move on first, then the teacher built on each, so a
    // teacher acts on the state of this tick and not the one before. Talk media comes last and
    // sees the rooms as this tick left them.
    m_liveTests.tick();
    m_teacher.tick();
    m_liveRooms.tick();
    m_roomTeacher.tick();
    m_talkMedia->closeEnded();
}

QString SampleBackend::baseUrl() const
{
    QString host = m_address.toString();
    if (m_address.protocol() == QAbstractSocket::IPv6Protocol)
        host = u'[' + host + u']';
    return QStringLiteral("http://%1:%2").arg(host).arg(m_port);
}

QHttpServerResponse SampleBackend::graphql(const QHttpServerRequest &request)
{
    // Stays empty when the request has no authorization header; the schema then runs without a
    // caller, as it must for someone who has yet to sign in.
    std::optional<Caller> caller;
    const QByteArray authorization = headerOf(request, QByteArrayLiteral("authorization"));
    if (!authorization.isEmpty()) {
        const QByteArray prefix = QByteArrayLiteral("Bearer ");
        // The prefix must match exactly, capital B and one space included. Anything else becomes
        // an empty token that still goes through authenticate(), so a malformed header is not
        // treated like a missing one.
        const QString token = authorization.startsWith(prefix)
            ? QString::fromLatin1(authorization.mid(prefix.size()).trimmed())
            : QString();
        const auto outcome = m_signIn.authenticate(token);
        if (const auto *refusal = std::get_if<SignInState::Refusal>(&outcome)) {
            qCInfo(lcSample) << "refused a token" << (refusal->signedOutReason ? "of an ended session" : "");
            QHttpServerResponse response(QHttpServerResponse::StatusCode::Unauthorized);
            // The header is sent only when someone ended the session, for example "LIMIT"; a 401
            // without it covers the other refusals.
            if (refusal->signedOutReason)
                response.setHeader(
                    QByteArrayLiteral("x-student-signed-out"), refusal->signedOutReason->toUtf8());
            return response;
        }
        caller = std::get<Caller>(outcome);
    }

    const QJsonDocument body = QJsonDocument::fromJson(request.body());
    const QJsonObject payload = body.object();
    const QJsonValue query = payload.value(QStringLiteral("query"));
    const QJsonValue variables = payload.value(QStringLiteral("variables"));
    // A body that is not a JSON object leaves payload empty, so the reads above are harmless and
    // the refusal happens here. {"query": 5} is refused too, while "variables" may be null or left
    // out.
    if (!body.isObject() || !query.isString()
        || !(variables.isObject() || variables.isNull() || variables.isUndefined())) {
        return jsonResponse(
            {{QStringLiteral("errors"),
                QJsonArray{
                    graphqlError(QStringLiteral("The request must be a JSON object with a \"query\" text and "
                                                "optional \"variables\" object."),
                        {{QStringLiteral("code"), QStringLiteral("BAD_REQUEST")}})}}},
            QHttpServerResponse::StatusCode::BadRequest);
    }

    const QString operationName = payload.value(QStringLiteral("operationName")).toString();
    // toObject() turns null or missing variables into an empty object, and a missing operationName
    // arrives as an empty string.
    const QJsonObject answer
        = m_schema.execute(query.toString(), variables.toObject(), operationName, caller);
    const QJsonArray errors = answer.value(QStringLiteral("errors")).toArray();
    if (errors.isEmpty()) {
        qCInfo(lcSample).noquote() << summary(query.toString(), operationName);
    } else {
        // Only the first error's message is logged; the client gets the full list in the answer.
        qCInfo(lcSample).noquote() << summary(query.toString(), operationName) << "->"
                                   << errors.first().toObject().value(QStringLiteral("message")).toString();
    }
    // Errors from running the operation travel in the body with status 200; 400 is kept for
    // requests of the wrong shape and 401 for refused tokens.
    return jsonResponse(answer, QHttpServerResponse::StatusCode::Ok);
}

} // namespace qv::sample
