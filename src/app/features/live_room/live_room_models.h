#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The records of a live class's room, as its GraphQL operations and its hub
// deliver them. A reader throws ModelReadException when a strict key holds a
// value of the wrong kind, or a required id is missing; every tolerant key
// turns a bad value into its default instead.
namespace qv {

// The room's chat settings.
struct LiveRoomSettings
{
    bool chatOn = true;
    qint64 slowSeconds = 0;

    static LiveRoomSettings fromJson(const QJsonObject &json);
    bool operator==(const LiveRoomSettings &) const = default;
};

// One chat message of the room.
struct LiveMessage
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(bool staff MEMBER staff CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool doubt MEMBER doubt CONSTANT)
    Q_PROPERTY(QDateTime at MEMBER at CONSTANT)
    Q_PROPERTY(bool answered READ answered CONSTANT)
    Q_PROPERTY(bool masked MEMBER masked CONSTANT)
    Q_PROPERTY(bool mine MEMBER mine CONSTANT)

public:
    QString id;
    // The teacher or other staff wrote it.
    bool staff = false;
    QString name;
    QString text;
    // Marked as a doubt for the teacher.
    bool doubt = false;
    // The moment of reading when the server sent no date.
    QDateTime at;
    std::optional<QDateTime> answeredAt;
    bool masked = false;
    // The signed-in student wrote it.
    bool mine = false;

    bool answered() const { return answeredAt.has_value(); }

    static LiveMessage fromJson(const QJsonObject &json);
    bool operator==(const LiveMessage &) const = default;
};

struct LivePollOption
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // -1 while the results are hidden.
    Q_PROPERTY(int percentShown READ percentShown CONSTANT)

public:
    QString id;
    QString text;
    // None while the results are hidden.
    std::optional<qint64> percent;

    int percentShown() const { return percent ? int(*percent) : -1; }

    static LivePollOption fromJson(const QJsonObject &json);
    bool operator==(const LivePollOption &) const = default;
};

struct LivePoll
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString question MEMBER question CONSTANT)
    Q_PROPERTY(bool multiple MEMBER multiple CONSTANT)
    Q_PROPERTY(bool open MEMBER open CONSTANT)
    Q_PROPERTY(bool showResults MEMBER showResults CONSTANT)
    // -1 when the server gave no count.
    Q_PROPERTY(int votersShown READ votersShown CONSTANT)
    Q_PROPERTY(QStringList myOptionIds MEMBER myOptionIds CONSTANT)
    Q_PROPERTY(QVariantList optionRows READ optionRows CONSTANT)
    Q_PROPERTY(bool hasResults READ hasResults CONSTANT)

public:
    QString id;
    QString question;
    // More than one option may be chosen.
    bool multiple = false;
    bool open = true;
    bool showResults = false;
    std::optional<qint64> voters;
    QDateTime createdAt;
    // The options the signed-in student chose.
    QStringList myOptionIds;
    QList<LivePollOption> options;

    // At least one option carries a percent.
    bool hasResults() const;
    int votersShown() const { return voters ? int(*voters) : -1; }
    // The options as QML sees them.
    QVariantList optionRows() const;
    LivePoll withMyOptions(QStringList ids) const;

    static LivePoll fromJson(const QJsonObject &json);
    bool operator==(const LivePoll &) const = default;
};

// One STUN or TURN server of a voice link.
struct LiveIceServer
{
    QStringList urls;
    std::optional<QString> username;
    std::optional<QString> credential;

    // The entry of the WebRTC configuration: "urls", then "username" and
    // "credential" only when present.
    QVariantMap toRtc() const;

    static LiveIceServer fromJson(const QJsonObject &json);
    bool operator==(const LiveIceServer &) const = default;
};

// The endpoints of one talk's voice link.
struct LiveTalkMedia
{
    // Where the student's microphone goes.
    QString publishUrl;
    // Where the teacher's voice comes from.
    QString listenUrl;
    QList<LiveIceServer> iceServers;

    static LiveTalkMedia fromJson(const QJsonObject &json);
    bool operator==(const LiveTalkMedia &) const = default;
};

// In wire order: a number on the wire picks by position.
enum class LiveTalkState { Invited, Accepted, Live, Ended };
enum class LiveTalkEndReason { Declined, Missed, Teacher, Student, Timeout, ClassEnded, Failed };
// The reason's wire name: "declined", "missed", ... "classEnded", "failed".
QString liveTalkEndReasonName(LiveTalkEndReason reason);

// A teacher's invitation to one student to speak, and its course.
struct LiveTalk
{
    QString id;
    LiveTalkState state = LiveTalkState::Ended;
    bool muted = false;
    // The server's end of the invitation.
    std::optional<QDateTime> inviteExpiresAt;
    // The latest end of the talk.
    std::optional<QDateTime> endsAt;
    std::optional<LiveTalkEndReason> endedReason;
    QString teacherName = QStringLiteral("Teacher");
    // Only an accepted invitation's answer and the media query carry it.
    std::optional<LiveTalkMedia> media;

    // The talk ended here, for `reason` or the reason it had.
    LiveTalk ended(std::optional<LiveTalkEndReason> reason = std::nullopt) const;

    static LiveTalk fromJson(const QJsonObject &json);
    bool operator==(const LiveTalk &) const = default;
};

// The room of one live class as the room query returns it.
struct MyLiveRoom
{
    // Kept as sent.
    QString stage = QStringLiteral("IDLE");
    LiveRoomSettings settings;
    std::optional<LiveMessage> pinned;
    // Oldest first.
    QList<LiveMessage> messages;
    QList<LivePoll> polls;
    bool handRaised = false;
    // The student may not write in the chat.
    bool blocked = false;
    // The end of a timed block.
    std::optional<QDateTime> blockedUntil;
    qint64 viewers = 0;
    std::optional<LiveTalk> talk;
    // The student speaking now.
    std::optional<QString> speakerName;

    static MyLiveRoom fromJson(const QJsonObject &json);
    bool operator==(const MyLiveRoom &) const = default;
};

namespace liveread {

// A number is `name` when it truncates to 1; any other value when its text
// form (null as "null"), without "_" and upper-cased, equals `name` treated
// the same way.
bool is(const QJsonValue &value, QStringView name);
// The position among `names`: a whole number within range, or a text that
// without "_" equals a name, both without case; none for anything else.
std::optional<int> enumOf(const QJsonValue &value, std::initializer_list<QStringView> names);

} // namespace liveread

} // namespace qv
