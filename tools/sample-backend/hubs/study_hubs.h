#pragma once

#include "graphql/schema.h"
#include "test_hub_server.h"

#include <QHash>
#include <QHostAddress>
#include <QSet>
#include <QString>

#include <optional>

class QHttpServer;

namespace qv::sample {

class ChatBoard;
class LiveRooms;
class LiveTests;
class SignInState;
struct ChatPush;
struct RoomPush;

// The backend's hubs, on a port of their own: the chat hub
// "/hubs/study/chat", which carries the chats' changes to their student
// members ("message", "chat", "read", "typing", "presence"), relays "Typing"
// to a chat's other members and invites the students of a class when a live
// test starts in it ("liveTestInvite"), and the live-test hub
// "/hubs/study/livetest" ("Join", "AnswerWithLag", "Answer", "ReportLag";
// pushes "question", "locked", "revealed", "finished", "cancelled") and the
// live-class room hub "/hubs/study/live" ("Join" with a live class's material
// id, answered with the id "Leave" takes; pushes "message", "deleted",
// "pinned", "settings", "poll", "hand", "stage", "talk", "speaker",
// "blocked"). Every negotiate and upgrade needs a token that sign-in accepts.
//
// The app finds a hub at its path on the backend's address, so the backend's
// own server answers negotiate there with a redirect to this port
// (`routeNegotiate`), handing the caller's token on; the SignalR clients
// follow it.
class StudyHubs
{
public:
    static const QString chatPath;
    static const QString liveTestPath;
    static const QString liveRoomPath;

    // Listens on `address` and `port` (0 takes a free one); throws
    // std::runtime_error when it cannot.
    StudyHubs(SignInState &signIn, LiveTests &tests, LiveRooms &rooms, ChatBoard &chats,
        const QHostAddress &address, quint16 port);
    ~StudyHubs();
    StudyHubs(const StudyHubs &) = delete;
    StudyHubs &operator=(const StudyHubs &) = delete;

    quint16 port() const { return m_server.port(); }

    // POST "<hub>/negotiate" on the backend's own server: 401 for a token
    // sign-in refuses, else a redirect to the hub on this port.
    void routeNegotiate(QHttpServer &server);

    // Whether the live-test hub has "AnswerWithLag" and "ReportLag"; without
    // them it answers as a hub that never had them, so a client falls back
    // to "Answer" and stops its lag reports.
    void setLagMethods(bool on);
    bool lagMethods() const { return m_lagMethods; }

    // Drops every chat hub connection of the student, as a network that
    // fails would (no close message); the number dropped.
    int dropChatConnections(const QString &coachingCode, const QString &studentId);

    TestHub &chatHub();
    TestHub &liveTestHub();
    TestHub &liveRoomHub();

private:
    void opened(TestHubConnection *connection);
    void chatOpened(TestHubConnection *connection);
    void pushToChat(const ChatPush &push);
    std::optional<Caller> callerOf(TestHubConnection &connection) const;
    void addLiveTestMethods();
    void invite(const QString &sessionId);
    void push(const QString &sessionId, const QString &target);
    void addLiveRoomMethods();
    void pushToRoom(const RoomPush &push);
    void leaveRooms(const TestHubConnection *connection);

    SignInState &m_signIn;
    LiveTests &m_tests;
    LiveRooms &m_rooms;
    ChatBoard &m_chats;
    TestHubServer m_server;
    QHash<const TestHubConnection *, Caller> m_callers;
    // The sessions each live-test connection joined.
    QHash<const TestHubConnection *, QSet<QString>> m_joined;
    // The live classes (material ids) each room connection joined.
    QHash<const TestHubConnection *, QSet<QString>> m_roomsJoined;
    bool m_lagMethods = true;
};

} // namespace qv::sample
