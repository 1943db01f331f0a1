#pragma once

#include "media/listening_player.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>

namespace qv {

class AttemptClock;
class StudyApi;

// The one-time listening section of a test: the recording plays from the
// point the backend's clock has reached since the section started, so
// leaving, pausing or reopening never lets a part be heard again.
//
// Lifetime: the owner never deletes it; `dispose` releases the player and
// deletes this object once no start or play runs.
class ListeningController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the attempt screen")
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(bool starting READ starting NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    // The player's position and the recording's length as m:ss ("" while
    // unknown), and the share played (0 to 1; 0 while the length is
    // unknown).
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
    Q_PROPERTY(QString durationText READ durationText NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)

public:
    enum class State { Ready, Playing, Resume, Finished };
    Q_ENUM(State)

    struct Dependencies
    {
        std::shared_ptr<StudyApi> api;
        ListeningPlayerFactory players;
        // Must outlive the controller.
        AttemptClock *clock = nullptr;
    };

    ListeningController(
        Dependencies dependencies, QString attemptId, std::optional<QDateTime> startedAt, QUrl recording);

    State state() const;
    // The backend's now minus the start, never below zero; none before the
    // start.
    std::optional<std::chrono::milliseconds> offset() const;
    bool starting() const { return m_starting; }
    bool failed() const { return static_cast<bool>(m_error); }
    const std::exception_ptr &error() const { return m_error; }
    QString positionText() const;
    QString durationText() const;
    double progress() const;

    // "Start the recording": asks the backend for the start, then plays.
    Q_INVOKABLE void start() { startNow(); }
    // "Carry on listening": plays from the current offset.
    Q_INVOKABLE void play() { playNow(); }
    QCoro::Task<> startNow();
    QCoro::Task<> playNow();

    void dispose();

Q_SIGNALS:
    void changed();

private:
    class Running;

    void playerChanged();
    void notify();
    void released();

    Dependencies m_deps;
    QString m_attemptId;
    QUrl m_recording;
    std::unique_ptr<ListeningAudioPlayer> m_player;
    std::optional<QDateTime> m_startedAt;
    std::optional<std::chrono::milliseconds> m_duration;
    std::chrono::milliseconds m_position{0};
    bool m_starting = false;
    // A play is opening the recording or starting it; a second waits.
    bool m_opening = false;
    std::exception_ptr m_error;
    bool m_playing = false;
    bool m_finished = false;
    bool m_disposed = false;
    int m_running = 0;
};

} // namespace qv
