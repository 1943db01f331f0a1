#pragma once

#include "areas/assignment_files.h"
#include "areas/profile_photos.h"
#include "areas/video_upload_fields.h"
#include "chat/chat_board.h"
#include "graphql/schema.h"
#include "hubs/study_hubs.h"
#include "live/live_rooms.h"
#include "live/live_tests.h"
#include "live/room_teacher.h"
#include "live/scripted_teacher.h"
#include "live/talk_media_endpoint.h"
#include "run/sign_in_state.h"
#include "run/world.h"
#include "sample_data.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>

class QHttpServerRequest;
class QHttpServerResponse;

namespace qv::sample {

// The local stand-in for the backend: GraphQL at "/graphql" over HTTP,
// answered from the sample data and the state of this run, the served media,
// the chat files, the hubs (on a port of their own, reached through negotiate
// at their paths here), the voice of the live rooms' talks and the teacher's
// control of live tests, rooms and chats.
class SampleBackend
{
public:
    struct Options
    {
        // Names the backend behaves as if it lacked (see Schema::setMissing).
        QSet<QString> olderBackend;
        World::Options world;
        SignInState::Options signIn;
        // The hubs' port; 0 takes a free one.
        quint16 hubPort = 0;
        // Brain break in a blackout (class hours) from the start.
        bool brainBreakClosed = false;
        // The update feed offers a newer build than the app's.
        bool updateAvailable = false;
    };

    // The run starts now by the world's clock: moments the data writes
    // relative to the start are fixed here. Throws std::runtime_error when
    // the data holds a relative moment it cannot read.
    SampleBackend(SampleData data, Options options);
    SampleBackend(const SampleBackend &) = delete;
    SampleBackend &operator=(const SampleBackend &) = delete;

    // Starts listening, the hubs too, on `address`; `port` 0 takes a free
    // one. Returns the port, or 0 when the address could not be bound.
    quint16 listen(const QHostAddress &address, quint16 port);
    // e.g. "http://127.0.0.1:8787"
    QString baseUrl() const;

    World &world() { return m_world; }
    SignInState &signIn() { return m_signIn; }
    LiveTests &liveTests() { return m_liveTests; }
    LiveRooms &liveRooms() { return m_liveRooms; }
    ChatBoard &chats() { return m_chats; }
    TalkMediaEndpoint &talkMedia() { return *m_talkMedia; }
    // The hubs once the backend listens.
    StudyHubs *hubs() { return m_hubs.get(); }

    // Does the live classes' work that is due by the world's clock: closing
    // questions whose time is up, the scripted teachers' steps, and the
    // rooms' timed blocks, invitations, talks and stage changes, and the
    // voice of talks that ended. A timer
    // runs it four times a second; a test that moves the clock calls it.
    void tick();

private:
    QHttpServerResponse graphql(const QHttpServerRequest &request);

    SampleData m_data;
    World m_world;
    SignInState m_signIn;
    LiveTests m_liveTests;
    ScriptedTeacher m_teacher;
    LiveRooms m_liveRooms;
    ScriptedRoomTeacher m_roomTeacher;
    ChatBoard m_chats;
    AssignmentFiles m_assignmentFiles;
    ProfilePhotos m_profilePhotos{m_world};
    VideoPartStore m_videoParts;
    Schema m_schema;
    QHttpServer m_server;
    QHostAddress m_address;
    quint16 m_port = 0;
    quint16 m_hubPort = 0;
    std::unique_ptr<StudyHubs> m_hubs;
    // Routed on m_server, so it goes before it.
    std::unique_ptr<TalkMediaEndpoint> m_talkMedia;
    QTimer m_ticker;
};

// The backend's own HTTP date ("Wed, 16 Dec 2026 04:00:00 GMT").
QByteArray httpDate(const QDateTime &moment);

} // namespace qv::sample
