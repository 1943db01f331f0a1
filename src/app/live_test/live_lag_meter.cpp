/*
 * Measures how far the shown video runs behind its live stream. `videoShown` names the owner,
 * `sample` turns each position into the local time at which position zero would have played, and
 * `lagMs` carries the median of the recent ones forward to the present.
 */
#include "live_test/live_lag_meter.h"

#include "api/model_reading.h"

#include <algorithm>

namespace qv {

namespace {

constexpr qint64 sampleMaxAgeMs = 30'000;
constexpr qsizetype samplesKept = 5;
constexpr qint64 lagHeadroomMs = 4000;
constexpr qint64 maxVideoLagMs = 20'000;

} // namespace

std::optional<qint64> videoLagMs(qint64 streamStartMs, qint64 positionMs, qint64 serverNowMs)
{
    if (streamStartMs <= 0 || positionMs < 0)
        return std::nullopt;
    // A start of 1000000, a position of 60000 and a server time of 1070000 give 1070000 + 4000 -
    // 1000000 - 60000 = 14000.
    return std::clamp<qint64>(serverNowMs + lagHeadroomMs - streamStartMs - positionMs, 0, maxVideoLagMs);
}

qint64 median(QList<qint64> values)
{
    // Sorts its own copy. The list must not be empty, which `lagMs` checks before it calls.
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values.at(middle);
    return roundHalfAway((double(values.at(middle - 1)) + double(values.at(middle))) / 2.0);
}

LiveLagMeter::LiveLagMeter(std::function<qint64()> nowMs) : m_nowMs(std::move(nowMs)) { }

void LiveLagMeter::videoShown(const void *owner, std::optional<qint64> streamStartMs)
{
    if (owner != m_owner || streamStartMs != m_streamStart)
        m_samples.clear();
    m_owner = owner;
    m_streamStart = streamStartMs;
}

void LiveLagMeter::videoGone(const void *owner)
{
    // A late call from a former owner must not wipe the samples of the present one.
    if (!owner || owner != m_owner)
        return;
    m_owner = nullptr;
    m_streamStart.reset();
    m_samples.clear();
}

void LiveLagMeter::sample(const void *owner, std::optional<qint64> positionMs)
{
    if (!owner || owner != m_owner)
        return;
    if (!positionMs || *positionMs < 0) {
        m_samples.clear();
        return;
    }
    const qint64 at = m_nowMs();
    m_samples.append({at, at - *positionMs});
    while (m_samples.size() > samplesKept)
        m_samples.removeFirst();
}

qint64 LiveLagMeter::lagMs(qint64 offsetMs) const
{
    if (!m_owner)
        return 0;
    const qint64 now = m_nowMs();
    QList<qint64> zeros;
    for (const Sample &sample : m_samples) {
        if (now - sample.at <= sampleMaxAgeMs)
            zeros.append(sample.zero);
    }
    if (!m_streamStart || zeros.isEmpty())
        return unknownLagMs;
    // Zeros of 60000, 60200 and 65000 give 60200, so one stalled reading hardly counts; at 100000
    // the position is then 39800.
    const qint64 position = now - median(zeros);
    return videoLagMs(*m_streamStart, position, now + offsetMs).value_or(unknownLagMs);
}

} // namespace qv
