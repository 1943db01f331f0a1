#pragma once

#include "features/live_room/talk_voice.h"

#include <optional>

namespace qvtest {

// What the fake voices of a test did, kept beyond each voice's life.
struct TalkVoiceLog
{
    // The failure every start throws.
    std::optional<qv::TalkVoiceFailure> startFailure;
    int starts = 0;
    int stops = 0;
    std::optional<bool> micOn;
};

// A voice that starts at once or fails as the log says; a test sends its
// statuses.
class FakeTalkVoice : public qv::TalkVoice
{
public:
    explicit FakeTalkVoice(TalkVoiceLog &log) : m_log(log) { }

    QCoro::Task<> start(qv::LiveTalkMedia) override
    {
        ++m_log.starts;
        if (m_log.startFailure)
            throw qv::TalkVoiceException(*m_log.startFailure);
        co_return;
    }
    QCoro::Task<> setMicOn(bool on) override
    {
        m_log.micOn = on;
        co_return;
    }
    QCoro::Task<> stop() override
    {
        ++m_log.stops;
        co_return;
    }

private:
    TalkVoiceLog &m_log;
};

} // namespace qvtest
