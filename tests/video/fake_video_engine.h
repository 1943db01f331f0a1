#pragma once

#include "media/video/video_engine.h"

#include <QPointer>
#include <QUrl>

#include <functional>

namespace qvtest {

// A scripted video engine: it records what the player asks of it, and the
// test changes its value as a real engine's playback would.
class FakeVideoEngine : public qv::VideoEngine
{
public:
    explicit FakeVideoEngine(QUrl address) : address(std::move(address)) { }

    // What initialise does: fail, or report this duration.
    std::optional<qv::VideoError> failInitialise;
    qv::MediaTime duration{std::chrono::seconds(60)};
    // What currentPosition answers (the value's position when unset).
    std::function<std::optional<qv::MediaTime>()> answerPosition;

    QUrl address;
    QList<qv::MediaTime> seeks;
    QList<double> volumes;
    QList<double> speeds;
    int plays = 0;
    int pauses = 0;

    void change(const std::function<void(qv::VideoValue &)> &how)
    {
        qv::VideoValue next = value();
        how(next);
        setValue(std::move(next));
    }

    QCoro::Task<> initialise(std::chrono::milliseconds) override
    {
        if (failInitialise) {
            change([&](qv::VideoValue &v) { v.error = failInitialise; });
            throw qv::VideoFailure(*failInitialise);
        }
        change([&](qv::VideoValue &v) {
            v.initialised = true;
            v.duration = duration;
        });
        co_return;
    }
    QCoro::Task<> seek(qv::MediaTime to) override
    {
        seeks.append(to);
        change([&](qv::VideoValue &v) {
            v.position = to;
            v.completed = false;
        });
        co_return;
    }
    QCoro::Task<> play() override
    {
        ++plays;
        change([](qv::VideoValue &v) { v.playing = true; });
        co_return;
    }
    void pause() override
    {
        ++pauses;
        change([](qv::VideoValue &v) { v.playing = false; });
    }
    QCoro::Task<std::optional<qv::MediaTime>> currentPosition() override
    {
        co_return answerPosition ? answerPosition() : std::optional(value().position);
    }
    void setVolume(double volume) override { volumes.append(volume); }
    void setSpeed(double speed) override
    {
        speeds.append(speed);
        change([&](qv::VideoValue &v) { v.speed = speed; });
    }
    void addVideoSink(QVideoSink *) override { }
    void removeVideoSink(QVideoSink *) override { }
};

// The engines a player made, in order.
struct FakeEngines
{
    QList<QPointer<FakeVideoEngine>> made;
    // Applied to each new engine before the player sees it.
    std::function<void(FakeVideoEngine &)> prepare;

    qv::VideoEngineFactory factory()
    {
        return [this](const QUrl &address) {
            auto engine = std::make_unique<FakeVideoEngine>(address);
            if (prepare)
                prepare(*engine);
            made.append(engine.get());
            return engine;
        };
    }
    FakeVideoEngine *last() const { return made.isEmpty() ? nullptr : made.last().data(); }
};

} // namespace qvtest
