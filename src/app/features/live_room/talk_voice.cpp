/*
 * Gives each voice status and start failure its fixed text name, and builds the exception's
 * message from the failure name plus the detail, if there is one.
 */
#include "features/live_room/talk_voice.h"

using namespace Qt::StringLiterals;

namespace qv {

QString talkVoiceStatusName(TalkVoiceStatus status)
{
    switch (status) {
    case TalkVoiceStatus::Connecting:
        return u"connecting"_s;
    case TalkVoiceStatus::Sending:
        return u"sending"_s;
    case TalkVoiceStatus::Hearing:
        return u"hearing"_s;
    // Leaves the switch so that the final return also answers for a value outside the enum.
    case TalkVoiceStatus::Lost:
        break;
    }
    return u"lost"_s;
}

QString talkVoiceFailureName(TalkVoiceFailure failure)
{
    switch (failure) {
    case TalkVoiceFailure::NoMic:
        return u"noMic"_s;
    case TalkVoiceFailure::Refused:
        return u"refused"_s;
    case TalkVoiceFailure::Network:
        break;
    }
    return u"network"_s;
}

// m_what comes last because text() reads m_failure and m_detail; members initialise in declaration
// order, so it must stay declared after both.
TalkVoiceException::TalkVoiceException(TalkVoiceFailure failure, std::optional<QString> detail)
    : m_failure(failure), m_detail(std::move(detail)), m_what(text().toUtf8())
{ }

QString TalkVoiceException::text() const
{
    QString form = u"TalkVoiceException(TalkVoiceFailure."_s + talkVoiceFailureName(m_failure);
    if (m_detail)
        form += u": "_s + *m_detail;
    return form + u')';
}

} // namespace qv
