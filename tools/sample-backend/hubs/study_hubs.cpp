/*
 * Joins sign-in, chats, live tests and live rooms to three SignalR hubs. A client negotiates on
 * the backend's server and is redirected here, where `opened` ties its connection to a caller in
 * m_callers; later calls and pushes look the caller up there. Calls run through handlers
 * registered on the hubs, while changes in the stores come back through push sinks and signals and
 * go to the matching open connections. m_joined and m_roomsJoined decide who gets live-test and
 * room pushes, so they are cleared when a connection closes.
 */
#include "hubs/study_hubs.h"

#include "chat/chat_board.h"
#include "live/live_rooms.h"
#include "live/live_tests.h"
#include "run/sign_in_state.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUrl>

namespace qv::sample {

namespace {

Q_LOGGING_CATEGORY(lcHubs, "qv.sample.hubs", QtInfoMsg)

using Reply = TestHub::Reply;

// The scheme is matched with its exact case: "Bearer abc " yields "abc". A missing or different
// header yields an empty string, which still goes to sign-in to be judged.
QString bearerOf(const QByteArray &authorization)
{
    const QByteArray prefix = QByteArrayLiteral("Bearer ");
    return authorization.startsWith(prefix) ? QString::fromLatin1(authorization.mid(prefix.size()).trimmed())
                                            : QString();
}

// The arguments of one call, read in order; a value of the wrong type ends
// the call with the hub's error.
class HubArguments
{
public:
    explicit HubArguments(const QJsonArray &arguments) : m_arguments(arguments) { }

    // QJsonArray::at gives an undefined value past the end, so a call with too few arguments is
    // refused here just like one with a wrong type.
    QString text(qsizetype at) const
    {
        if (!m_arguments.at(at).isString())
            throw LiveTestRefusal(QStringLiteral("The call's arguments are not as expected."));
        return m_arguments.at(at).toString();
    }

    // Null counts as an empty list, while a missing argument is undefined rather than null and is
    // refused.
    QJsonValue list(qsizetype at) const
    {
        const QJsonValue value = m_arguments.at(at);
        if (!value.isArray() && !value.isNull())
            throw LiveTestRefusal(QStringLiteral("The call's arguments are not as expected."));
        return value.isArray() ? value : QJsonValue(QJsonArray());
    }

    QJsonValue numberOrNull(qsizetype at) const
    {
        const QJsonValue value = m_arguments.at(at);
        if (!value.isDouble() && !value.isNull())
            throw LiveTestRefusal(QStringLiteral("The call's arguments are not as expected."));
        return value;
    }

    qint64 number(qsizetype at) const
    {
        if (!m_arguments.at(at).isDouble())
            throw LiveTestRefusal(QStringLiteral("The call's arguments are not as expected."));
        // The fraction is cut off toward zero: 120.9 is read as 120.
        return qint64(m_arguments.at(at).toDouble());
    }

private:
    QJsonArray m_arguments;
};

} // namespace

const QString StudyHubs::chatPath = QStringLiteral("/hubs/study/chat");
const QString StudyHubs::liveTestPath = QStringLiteral("/hubs/study/livetest");
const QString StudyHubs::liveRoomPath = QStringLiteral("/hubs/study/live");

StudyHubs::StudyHubs(SignInState &signIn, LiveTests &tests, LiveRooms &rooms, ChatBoard &chats,
    const QHostAddress &address, quint16 port)
    : m_signIn(signIn), m_tests(tests), m_rooms(rooms), m_chats(chats), m_server(address, port)
{
    const auto tokenCheck = [this](const QString &token) {
        return std::holds_alternative<Caller>(m_signIn.authenticate(token));
    };
    // Fetching the hubs here also creates them; the server answers 404 for a path whose hub was
    // never fetched.
    for (TestHub *hub : {&chatHub(), &liveTestHub(), &liveRoomHub()}) {
        hub->setTokenCheck(tokenCheck);
        QObject::connect(hub, &TestHub::connectionOpened, hub,
            [this](TestHubConnection *connection) { opened(connection); });
    }
    // Connected after `opened`, which knows the caller first.
    QObject::connect(&chatHub(), &TestHub::connectionOpened, &chatHub(),
        [this](TestHubConnection *connection) { chatOpened(connection); });
    // The typing signal goes to the chat's other members; one for a chat
    // that is not the caller's goes nowhere, without a word.
    chatHub().onInvoke(
        QStringLiteral("Typing"), [this](TestHubConnection &connection, const QJsonArray &arguments) {
            const std::optional<Caller> caller = callerOf(connection);
            if (caller && arguments.at(0).isString())
                m_chats.typing(*caller, arguments.at(0).toString());
            return Reply::empty();
        });
    m_chats.setPushSink([this](const ChatPush &push) { pushToChat(push); });
    addLiveTestMethods();
    addLiveRoomMethods();
    m_rooms.setPushSink([this](const RoomPush &push) { pushToRoom(push); });
    // m_server is the context object, so these two connections end when it is destroyed and need
    // no undoing in the destructor.
    QObject::connect(&m_tests, &LiveTests::invited, &m_server, [this](const QString &id) { invite(id); });
    QObject::connect(&m_tests, &LiveTests::pushed, &m_server,
        [this](const QString &id, const QString &target) { push(id, target); });
}

StudyHubs::~StudyHubs()
{
    // The sinks capture this and have no context object to end them. The stores are held by
    // reference and can outlive this object, so the sinks have to be taken back by hand.
    m_rooms.setPushSink({});
    m_chats.setPushSink({});
}

// The handlers capture this, so the object has to outlive the routes on `server`. The path is
// captured by value because a handler runs long after the loop has ended.
void StudyHubs::routeNegotiate(QHttpServer &server)
{
    for (const QString &path : {chatPath, liveTestPath, liveRoomPath}) {
        server.route(path + QStringLiteral("/negotiate"), QHttpServerRequest::Method::Post,
            [this, path](const QHttpServerRequest &request) -> QHttpServerResponse {
                const QString token = bearerOf(request.value(QByteArrayLiteral("authorization")));
                if (!std::holds_alternative<Caller>(m_signIn.authenticate(token)))
                    return QHttpServerResponse(QHttpServerResponse::StatusCode::Unauthorized);
                QUrl hub;
                hub.setScheme(QStringLiteral("http"));
                // The host is the one the client asked for: with the hub server on port 5001, a
                // negotiate for the chat hub is redirected to the same host, port 5001, path
                // "/hubs/study/chat".
                hub.setHost(request.url().host());
                hub.setPort(port());
                hub.setPath(path);
                // The client sends the redirect's accessToken as its bearer token to the new URL,
                // where negotiate and upgrade check it again.
                const QJsonObject redirect{
                    {QStringLiteral("url"), hub.toString()}, {QStringLiteral("accessToken"), token}};
                return QHttpServerResponse(QByteArrayLiteral("application/json"),
                    QJsonDocument(redirect).toJson(QJsonDocument::Compact));
            });
    }
}

// Registering only adds or replaces, so switching off has to remove both methods;
// addLiveTestMethods then stops short of them because m_lagMethods is already false. Open
// connections are affected too, since TestHub::call looks the method up on every invocation.
void StudyHubs::setLagMethods(bool on)
{
    m_lagMethods = on;
    if (!on) {
        liveTestHub().offInvoke(QStringLiteral("AnswerWithLag"));
        liveTestHub().offInvoke(QStringLiteral("ReportLag"));
    }
    addLiveTestMethods();
}

TestHub &StudyHubs::chatHub()
{
    return m_server.hub(chatPath);
}

TestHub &StudyHubs::liveTestHub()
{
    return m_server.hub(liveTestPath);
}

TestHub &StudyHubs::liveRoomHub()
{
    return m_server.hub(liveRoomPath);
}

// Authenticates once more to learn who the caller is, as the hub's token check only answers yes or
// no. A connection whose token fails here stays open without an entry in m_callers: its live-test
// calls and room joins are refused, and pushes pass it by.
void StudyHubs::opened(TestHubConnection *connection)
{
    const auto outcome = m_signIn.authenticate(bearerOf(connection->authorization()));
    if (const Caller *caller = std::get_if<Caller>(&outcome)) {
        m_callers.insert(connection, *caller);
        QObject::connect(connection, &TestHubConnection::disconnected, connection, [this, connection] {
            // leaveRooms reads the caller from m_callers, so it must run before the entry is
            // removed. The keys are plain pointers, so an entry left behind could match a later
            // connection at the same address.
            leaveRooms(connection);
            m_callers.remove(connection);
            m_joined.remove(connection);
        });
    }
}

void StudyHubs::chatOpened(TestHubConnection *connection)
{
    const std::optional<Caller> caller = callerOf(*connection);
    if (!caller)
        return;
    m_chats.connected(*caller);
    // The caller is captured by value because the slot set up in `opened` runs first and has
    // already removed the m_callers entry. A student with two open sockets is reported as
    // connected, and later as disconnected, twice.
    QObject::connect(connection, &TestHubConnection::disconnected, connection,
        [this, caller = *caller] { m_chats.disconnected(caller); });
}

void StudyHubs::pushToChat(const ChatPush &push)
{
    for (TestHubConnection *connection : chatHub().openConnections()) {
        const std::optional<Caller> caller = callerOf(*connection);
        if (caller && caller->coachingCode.compare(push.coachingCode, Qt::CaseInsensitive) == 0
            && push.studentIds.contains(caller->studentId))
            connection->sendInvocation(push.target, {push.argumentFor(caller->studentId)});
    }
}

int StudyHubs::dropChatConnections(const QString &coachingCode, const QString &studentId)
{
    int dropped = 0;
    for (TestHubConnection *connection : chatHub().openConnections()) {
        const std::optional<Caller> caller = callerOf(*connection);
        if (caller && caller->studentId == studentId
            && caller->coachingCode.compare(coachingCode, Qt::CaseInsensitive) == 0) {
            connection->drop();
            ++dropped;
        }
    }
    return dropped;
}

// Returns a copy, so the result stays valid when a disconnect removes the entry while a call is
// still running.
std::optional<Caller> StudyHubs::callerOf(TestHubConnection &connection) const
{
    const auto found = m_callers.constFind(&connection);
    if (found == m_callers.constEnd())
        return std::nullopt;
    return *found;
}

void StudyHubs::addLiveTestMethods()
{
    TestHub &hub = liveTestHub();
    // Every method finds its session and caller the same way and answers a
    // refusal as the hub's own error.
    const auto method = [this, &hub](const QString &name, auto body) {
        // The name and body are captured by value because the handler outlives this function.
        // Argument 0 is the session id, so the bodies read their own arguments from 1 on.
        // HubArguments throws inside the try, which turns a malformed call into a refusal as well.
        hub.onInvoke(name, [this, name, body](TestHubConnection &connection, const QJsonArray &arguments) {
            try {
                const std::optional<Caller> caller = callerOf(connection);
                const HubArguments read(arguments);
                LiveTestSession *session = m_tests.find(read.text(0));
                if (!caller || !session || !m_tests.isFor(*session, *caller))
                    throw LiveTestRefusal(QStringLiteral("This live test is not running."));
                return Reply::withResult(body(connection, *caller, *session, read));
            } catch (const LiveTestRefusal &refusal) {
                qCInfo(lcHubs).noquote() << name << "refused:" << refusal.text();
                return Reply::hubException(name, refusal.text());
            }
        });
    };
    method(QStringLiteral("Join"),
        [this](TestHubConnection &connection, const Caller &caller, LiveTestSession &session,
            const HubArguments &) -> QJsonValue {
            session.join(caller.studentId);
            m_joined[&connection].insert(session.sessionId());
            return session.snapshotFor(caller.studentId, m_tests.nowMs());
        });
    method(QStringLiteral("Answer"),
        [this](TestHubConnection &, const Caller &caller, LiveTestSession &session,
            const HubArguments &read) -> QJsonValue {
            // Argument 1 is a text, 2 a list and 3 a number or null. No lag is passed here;
            // "AnswerWithLag" takes it from argument 4.
            return session.answer(caller.studentId, read.text(1), read.list(2), read.numberOrNull(3),
                std::nullopt, m_tests.nowMs());
        });
    if (!m_lagMethods)
        return;
    method(QStringLiteral("AnswerWithLag"),
        [this](TestHubConnection &, const Caller &caller, LiveTestSession &session,
            const HubArguments &read) -> QJsonValue {
            return session.answer(caller.studentId, read.text(1), read.list(2), read.numberOrNull(3),
                read.number(4), m_tests.nowMs());
        });
    method(QStringLiteral("ReportLag"),
        [](TestHubConnection &, const Caller &caller, LiveTestSession &session,
            const HubArguments &read) -> QJsonValue {
            session.reportLag(caller.studentId, read.number(1));
            // Null is a real result here: the completion carries "result": null, unlike an Empty
            // reply, whose completion has no such member.
            return QJsonValue::Null;
        });
}

// Goes out on the chat hub, because a student who has not joined the test yet has no entry in
// m_joined to be found by; isFor picks the callers it concerns.
void StudyHubs::invite(const QString &sessionId)
{
    const LiveTestSession *session = m_tests.find(sessionId);
    if (!session)
        return;
    for (TestHubConnection *connection : chatHub().openConnections()) {
        const std::optional<Caller> caller = callerOf(*connection);
        if (caller && m_tests.isFor(*session, *caller))
            connection->sendInvocation(QStringLiteral("liveTestInvite"), {session->invite()});
    }
}

void StudyHubs::push(const QString &sessionId, const QString &target)
{
    const LiveTestSession *session = m_tests.find(sessionId);
    if (!session)
        return;
    const qint64 now = m_tests.nowMs();
    for (TestHubConnection *connection : liveTestHub().openConnections()) {
        const std::optional<Caller> caller = callerOf(*connection);
        if (!caller || !m_joined.value(connection).contains(sessionId))
            continue;
        QJsonObject argument;
        // "revealed" and "finished" are built for the one student, the other targets alike for
        // all; a target not listed here, such as "cancelled", carries just the session id.
        if (target == QLatin1String("question"))
            argument = session->question(now);
        else if (target == QLatin1String("locked"))
            argument = session->locked();
        else if (target == QLatin1String("revealed"))
            argument = session->revealFor(caller->studentId);
        else if (target == QLatin1String("finished"))
            argument = session->resultFor(caller->studentId);
        else
            argument = {{QStringLiteral("sessionId"), sessionId}};
        connection->sendInvocation(target, {argument});
    }
}

void StudyHubs::addLiveRoomMethods()
{
    TestHub &hub = liveRoomHub();
    hub.onInvoke(QStringLiteral("Join"), [this](TestHubConnection &connection, const QJsonArray &arguments) {
        const std::optional<Caller> caller = callerOf(connection);
        const QJsonValue materialId = arguments.at(0);
        try {
            if (!caller || !materialId.isString())
                throw FieldError(QStringLiteral("The call's arguments are not as expected."));
            // A repeated "Join" on the same connection gets the same answer without a second
            // m_rooms.join, so that one leave undoes it. The id is recorded only after join
            // returns, so a refused join leaves nothing to undo.
            if (!m_roomsJoined.value(&connection).contains(materialId.toString())) {
                m_rooms.join(*caller, materialId.toString());
                m_roomsJoined[&connection].insert(materialId.toString());
            }
            return Reply::withResult(materialId);
        } catch (const FieldError &refusal) {
            qCInfo(lcHubs).noquote() << "room Join refused:" << refusal.message();
            return Reply::hubException(QStringLiteral("Join"), refusal.message());
        }
    });
    hub.onInvoke(QStringLiteral("Leave"), [this](TestHubConnection &connection, const QJsonArray &arguments) {
        const std::optional<Caller> caller = callerOf(connection);
        const QString materialId = arguments.at(0).toString();
        // remove() is true only when this connection had joined, so a repeated "Leave", or one for
        // a room it never joined, does not reach m_rooms. The reply is null either way.
        if (caller && m_roomsJoined[&connection].remove(materialId)) {
            try {
                m_rooms.leave(*caller, materialId);
            } catch (const FieldError &) {
                // The class is no longer the caller's; there is nothing to leave.
            }
        }
        return Reply::withResult(QJsonValue::Null);
    });
}

void StudyHubs::leaveRooms(const TestHubConnection *connection)
{
    // Takes the set out first, so pushes set off by the leaves below no longer find this
    // connection in the room.
    const QSet<QString> joined = m_roomsJoined.take(connection);
    const auto caller = m_callers.constFind(connection);
    if (caller == m_callers.constEnd())
        return;
    for (const QString &materialId : joined) {
        try {
            m_rooms.leave(*caller, materialId);
        } catch (const FieldError &) {
            // As in "Leave".
        }
    }
}

void StudyHubs::pushToRoom(const RoomPush &push)
{
    for (TestHubConnection *connection : liveRoomHub().openConnections()) {
        const std::optional<Caller> caller = callerOf(*connection);
        if (!caller || caller->coachingCode.compare(push.coachingCode, Qt::CaseInsensitive) != 0
            || !m_roomsJoined.value(connection).contains(push.materialId))
            continue;
        // An empty studentId addresses the whole room; otherwise the push goes only to that
        // student's connections in it.
        if (!push.studentId.isEmpty() && push.studentId != caller->studentId)
            continue;
        connection->sendInvocation(push.target, {push.argumentFor(caller->studentId)});
    }
}

} // namespace qv::sample
