#pragma once

#include "api/live_models.h"
#include "features/live_room/live_room_controller.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

class LiveLagMeter;
class ScreenAreas;
class ScreenAwake;
class StudentApp;
class StudyApi;

// The live-class page: joins the class with this installation's device id,
// joins again every 10 s while it waits (IDLE, RECEIVING) until it is on the
// air, keeps the viewing alive with a heartbeat every 30 s, says when the
// class plays on another device and takes it back on "Watch here", switches
// to the audio-only stream, and keeps the display awake while the class is
// live here. A join that fails before any succeeded shows the error with
// retry; a later one keeps the last join and tries again every 10 s.
//
// While it plays the class, it feeds the live-test lag meter: the class's
// on-air time, and the player's position as it plays.
class LiveScreenController : public QObject, public UsesApp<LiveScreenController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString materialId READ materialId WRITE setMaterialId NOTIFY changed)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    Q_PROPERTY(View view READ view NOTIFY changed)
    Q_PROPERTY(QString stage READ stage NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString watermark READ watermark NOTIFY changed)
    // The address the player plays: the audio address when "Audio only" is
    // on and the join has one, else the playback address.
    Q_PROPERTY(QString url READ url NOTIFY changed)
    Q_PROPERTY(bool audioOnly READ audioOnly WRITE setAudioOnly NOTIFY changed)
    Q_PROPERTY(bool audioSwitchShown READ audioSwitchShown NOTIFY changed)
    // The room beside the class: its chat, polls and talks; null without
    // one.
    Q_PROPERTY(qv::LiveRoomController *room READ room CONSTANT)

public:
    enum class Phase { Joining, Failed, Joined };
    Q_ENUM(Phase)
    // What the stage area shows.
    enum class View { Waiting, Elsewhere, Ended, Playing };
    Q_ENUM(View)

    struct Dependencies
    {
        std::function<std::shared_ptr<StudyApi>()> api;
        std::function<QCoro::Task<QString>()> deviceId;
        ScreenAwake *awake = nullptr;
        ScreenAreas *areas = nullptr;
        // Told when the class video shows and goes, and where it is.
        LiveLagMeter *lag = nullptr;
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
        // Makes a stream address the backend gave relative to itself
        // absolute; addresses stay as they are when none.
        std::function<QUrl(const QString &)> resolve;
        // Makes the room of the class `materialId`; none: the page has no
        // room.
        std::function<std::unique_ptr<LiveRoomController>(const QString &materialId)> room;
        std::chrono::milliseconds retryDelay = std::chrono::seconds(10);
        std::chrono::milliseconds heartbeatPeriod = std::chrono::seconds(30);
    };

    using QObject::QObject;
    ~LiveScreenController() override;

    // Everything must outlive this object. Joins at once.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString materialId() const { return m_materialId; }
    void setMaterialId(const QString &materialId);
    Phase phase() const;
    ErrorInfo error() const { return m_error; }
    View view() const;
    QString stage() const { return m_join ? m_join->stage : QString(); }
    QString title() const { return m_join ? m_join->title : QString(); }
    QString watermark() const { return m_join ? m_join->watermark : QString(); }
    QString url() const;
    bool audioOnly() const { return m_audioOnly; }
    void setAudioOnly(bool on);
    bool audioSwitchShown() const;
    LiveRoomController *room() const { return m_room.get(); }
    const std::optional<LiveJoin> &join() const { return m_join; }
    // The heartbeat runs; a re-join is pending.
    bool heartbeating() const { return m_timer.isActive() && !m_timer.isSingleShot(); }
    bool rejoinPending() const { return m_timer.isActive() && m_timer.isSingleShot(); }

    // The texts of the page in `language` ("en", "hi").
    Q_INVOKABLE QString waitingTitle(const QString &language) const;
    Q_INVOKABLE QString waitingBody(const QString &language) const;
    Q_INVOKABLE QString timeLine(const QString &language) const;
    Q_INVOKABLE QString minutesText(const QString &language) const;

    // The player's live position in ms, or undefined when it has none.
    Q_INVOKABLE void livePosition(const QVariant &positionMs);

    // Joins again: "Watch here", the error's retry, the player's renewal.
    Q_INVOKABLE void rejoin();
    // The player reached the end of the stream.
    Q_INVOKABLE void playerEnded();

Q_SIGNALS:
    void changed();
    // Every join answered (for tests and the room).
    void joined();
    void heartbeatAnswered(bool here);

private:
    QCoro::Task<> open();
    QCoro::Task<> beat(LiveJoin join);
    void keepAwake();
    void feedLag();

    Dependencies m_deps;
    std::unique_ptr<LiveRoomController> m_room;
    QString m_materialId;
    std::optional<LiveJoin> m_join;
    ErrorInfo m_error;
    bool m_elsewhere = false;
    bool m_audioOnly = false;
    QTimer m_timer;
    int m_joinRound = 0;
};

} // namespace qv
