#pragma once

#include "features/live_room/live_room_models.h"
#include "features/live_room/talk_voice.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace qv {

// The detail of a listen answer that says nobody publishes there yet.
inline constexpr char talkNotReadyDetail[] = "notReady";

// The media server refused the student: 401, 403, or a body that says
// "authentication failed" in any case.
bool talkRefused(int status, const QString &body);
// Nobody publishes on a listen address yet: 404, or a body saying "no one (or
// no stream) is publishing (or available)" in any case.
bool talkNotReady(int status, const QString &body);
// Where the side just negotiated can be deleted: the location resolved
// against the posted address. None when the location is empty or cannot be
// read, and none when it points at another scheme, host or port than the one
// posted to, so a DELETE never goes anywhere the offer did not.
std::optional<QUrl> talkResource(const QUrl &posted, const QString &location);
// Media addresses are https; plain http only on the loopback interface.
bool talkAddressAllowed(const QUrl &address);
// How long the listen loop waits after a failed attempt, in milliseconds;
// none when the media server refused listening for good.
std::optional<int> talkListenRetryMs(const TalkVoiceException &failure);

// GStreamer's ICE server forms: webrtcbin takes "stun://host:port" and
// "turn(s)://user:password@host:port". Entries webrtcbin cannot use (other
// schemes, TURN without credentials) are left out.
struct GstIceServers
{
    QStringList stun;
    QStringList turn;
};
GstIceServers gstIceServers(const QList<LiveIceServer> &servers);

} // namespace qv
