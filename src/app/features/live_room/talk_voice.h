#pragma once

#include "features/live_room/live_room_models.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <exception>
#include <optional>

// The student's voice in a talk: the microphone goes to the class and the
// teacher's voice comes back. One object serves one talk.
namespace qv {

// How far the voice has come; the room switches on this order.
enum class TalkVoiceStatus { Connecting, Sending, Hearing, Lost };

// Why a voice could not start.
enum class TalkVoiceFailure { NoMic, Refused, Network };

// "connecting", "sending", "hearing", "lost".
QString talkVoiceStatusName(TalkVoiceStatus status);
// "noMic", "refused" or "network": the talk error the room shows.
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
