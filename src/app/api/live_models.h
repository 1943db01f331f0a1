#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// One live class in the student's list. Stages travel as text: "IDLE",
// "RECEIVING" (the stream is being prepared) and "LIVE".
struct MyLiveClass
{
    Q_GADGET
    Q_PROPERTY(QString materialId MEMBER materialId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString stage MEMBER stage CONSTANT)
    Q_PROPERTY(QDateTime startsAt MEMBER startsAt CONSTANT)
    Q_PROPERTY(QString courses READ courses CONSTANT)
    Q_PROPERTY(bool onAir READ onAir CONSTANT)

public:
    // A live class is a material of a course.
    QString materialId;
    QString courseTitle;
    QString title;
    QString stage = QStringLiteral("IDLE");
    QDateTime startsAt;
    // All courses the class is shared with.
    QStringList courseTitles;
    // When the stream went on air.
    std::optional<QDateTime> onAirAt;

    bool onAir() const { return stage == QLatin1String("LIVE"); }
    // The course titles joined by " · ", or the one course title.
    QString courses() const;

    static MyLiveClass fromJson(const QJsonObject &json);
};

// The answer of joining a live class.
struct LiveJoin
{
    QString materialId;
    QString title;
    QString stage = QStringLiteral("IDLE");
    QDateTime startsAt;
    // The planned length.
    qint64 minutes = 60;
    std::optional<QDateTime> onAirAt;
    // The stream's HLS address and an audio-only address.
    std::optional<QString> playbackUrl;
    std::optional<QString> audioUrl;
    // The text moved over the video.
    QString watermark;
    // The viewing session that heartbeats name.
    std::optional<QString> sessionId;

    // Not on air yet.
    bool waiting() const { return stage == QLatin1String("IDLE") || stage == QLatin1String("RECEIVING"); }

    static LiveJoin fromJson(const QJsonObject &json);
};

// One rendition a video can be downloaded in.
struct VideoDownloadOption
{
    // Passed back to downloadVideo.
    QString rendition;
    qint64 bytes = 0;

    static VideoDownloadOption fromJson(const QJsonObject &json);
};

// The renditions of one video, in the server's order.
struct VideoDownloadOptions
{
    QList<VideoDownloadOption> options;

    static VideoDownloadOptions fromJson(const QJsonObject &json);
};

// Everything needed to fetch one rendition for offline viewing.
struct OfflineVideo
{
    QString materialId;
    QString courseId;
    QString title;
    QString rendition;
    // The rendition's HLS media playlist; its segment lines are the
    // addresses to fetch.
    QString playlist;
    // The key address exactly as the playlist's key line names it, and the
    // segment key handed out with it.
    QString keyUri;
    QString key;
    qint64 bytes = 0;
    qint64 segmentCount = 0;
    std::optional<double> durationSeconds;
    std::optional<QString> posterUrl;
    QString watermark;

    static OfflineVideo fromJson(const QJsonObject &json);
};

// A live test a teacher started, offered to the student.
struct LiveTestInvite
{
    // Any value, in its text form; "null" when absent.
    QString sessionId;
    QString title;
    qint64 questionCount = 0;
    qint64 secondsPerQuestion = 0;
    std::optional<QString> materialId;

    static LiveTestInvite fromJson(const QJsonObject &json);
};

} // namespace qv
