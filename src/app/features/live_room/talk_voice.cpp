#include "features/live_room/talk_voice.h"

using namespace Qt::StringLiterals;

namespace qv {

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

} // namespace qv
