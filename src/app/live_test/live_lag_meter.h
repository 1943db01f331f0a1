#pragma once

#include <QList>

#include <functional>
#include <optional>

// How far the class video on the student's screen runs behind the live
// edge, so that a live test keeps step with what the student sees.
namespace qv {

// How far a video at `positionMs` runs behind a stream that went on air at
// `streamStartMs`, when the backend's clock reads `serverNowMs`: the time on
// air minus the position, plus 4000, within 0..20000. None when the on-air
// time is unknown (0 or less) or the position is negative.
std::optional<qint64> videoLagMs(qint64 streamStartMs, qint64 positionMs, qint64 serverNowMs);

// The median of at least one value; the mean of the middle two for an even
// count, rounded half away from zero.
qint64 median(QList<qint64> values);

// One meter for the whole app. The live-class screen that shows a video
// owns it (the last one to call `videoShown`) and feeds it the video's
// position; only the owner's calls count.
class LiveLagMeter
{
public:
    // Without the video's lag, this is assumed.
    static constexpr qint64 unknownLagMs = 8000;

    // `nowMs` reads the local clock in milliseconds since the epoch.
    explicit LiveLagMeter(std::function<qint64()> nowMs);

    // `owner` shows a live video that went on air at `streamStartMs` (none
    // when unknown). Another owner or another on-air time drops the samples.
    void videoShown(const void *owner, std::optional<qint64> streamStartMs);
    // `owner` no longer shows a live video; others' calls do nothing.
    void videoGone(const void *owner);
    // The owner's video is at `positionMs`; none or a negative position
    // drops the samples. The five newest samples are kept.
    void sample(const void *owner, std::optional<qint64> positionMs);

    // The lag now, with the backend's clock `offsetMs` ahead of the local
    // one: 0 without a video; 8000 without an on-air time or a sample of the
    // last 30 s; else measured, 0..20000.
    qint64 lagMs(qint64 offsetMs) const;

    const void *owner() const { return m_owner; }

private:
    struct Sample
    {
        qint64 at = 0;
        // When the video's position zero would have played, locally.
        qint64 zero = 0;
    };

    std::function<qint64()> m_nowMs;
    const void *m_owner = nullptr;
    std::optional<qint64> m_streamStart;
    QList<Sample> m_samples;
};

} // namespace qv
