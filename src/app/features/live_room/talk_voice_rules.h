#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <optional>

namespace qv {

// How far the student's voice link has come; the consumer switches on this
// order.
enum class TalkVoiceStatus { Connecting, Sending, Hearing, Lost };

// Why a voice could not start.
enum class TalkVoiceFailure { NoMic, Network, Refused };

// "connecting", "sending", "hearing", "lost".
QString talkVoiceStatusName(TalkVoiceStatus status);
// "noMic", "network", "refused": the talk error the room shows.
QString talkVoiceFailureName(TalkVoiceFailure failure);

// A voice that failed to start, or one side of it that failed to negotiate.
class TalkVoiceException : public std::exception
{
public:
    explicit TalkVoiceException(TalkVoiceFailure failure, std::optional<QString> detail = std::nullopt);

    TalkVoiceFailure failure() const { return m_failure; }
    const std::optional<QString> &detail() const { return m_detail; }
    // "TalkVoiceException(TalkVoiceFailure.network: notReady)".
    QString text() const;
    const char *what() const noexcept override { return m_what.constData(); }

private:
    TalkVoiceFailure m_failure;
    std::optional<QString> m_detail;
    QByteArray m_what;
};

// The detail of a listen answer that says nobody publishes there yet.
inline constexpr char talkNotReadyDetail[] = "notReady";

// One STUN or TURN server of a talk.
struct VoiceIceServer
{
    QStringList urls;
    QString username;
    QString credential;
};

// Where a talk's voice is published and heard, and through which servers.
struct TalkVoiceMedia
{
    QUrl publishUrl;
    QUrl listenUrl;
    QList<VoiceIceServer> iceServers;
};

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
GstIceServers gstIceServers(const QList<VoiceIceServer> &servers);

} // namespace qv
