#pragma once

#include "features/live_room/live_room_models.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <stdexcept>

// The student's voice in a talk: the microphone goes to the class and the
// teacher's voice comes back. One object serves one talk.
namespace qv {

enum class TalkVoiceStatus { Connecting, Sending, Hearing, Lost };

// Why a voice could not start.
enum class TalkVoiceFailure { NoMic, Refused, Network };

// "noMic", "refused" or "network".
QString talkVoiceFailureName(TalkVoiceFailure failure);

class TalkVoiceException : public std::runtime_error
{
public:
    explicit TalkVoiceException(TalkVoiceFailure failure)
        : std::runtime_error(talkVoiceFailureName(failure).toStdString()), m_failure(failure)
    { }
    TalkVoiceFailure failure() const { return m_failure; }

private:
    TalkVoiceFailure m_failure;
};

class TalkVoice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Completes once the link is being built; throws TalkVoiceException when
    // it cannot be.
    virtual QCoro::Task<> start(LiveTalkMedia media) = 0;
    virtual QCoro::Task<> setMicOn(bool on) = 0;
    // Ends the link for good. Never throws.
    virtual QCoro::Task<> stop() = 0;

Q_SIGNALS:
    void status(qv::TalkVoiceStatus status);
};

} // namespace qv
