#pragma once

#include "features/live_room/live_chat_text.h"
#include "features/live_room/live_room_state.h"
#include "ui/kit_language.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// What the live chat panel shows, worked out from the room's state: the main
// area, the status strip and its text, the polls on show and how far their
// column may grow, the avatar of a sender, and an emoji put into the field
// under the chat limit. The panel only draws these.
namespace qv {

// The first character of the first and the last word of `name`, upper-cased;
// "?" for a blank name.
QString liveInitials(const QString &name);
// The name colour (ARGB) of a sender who is not staff: one of ten, picked by
// a hash of the raw name, so a name keeps its colour everywhere.
quint32 liveNameColor(const QString &name);

// How high the poll column may grow in a panel at most `panelMaxHeight` high
// (infinite or not a number when unbounded) in a window `windowHeight` high.
double livePollRoom(double panelMaxHeight, double windowHeight);
// The polls on show, in the room's order: every open one, and the first
// closed one unless the student dismissed it.
QList<LivePoll> liveVisiblePolls(const QList<LivePoll> &polls, const QSet<QString> &dismissed);

// What fills the panel between the polls and the status strip.
enum class LiveChatMain { Spinner, Failed, List };
LiveChatMain liveChatMain(const LiveRoomState &state);

// The status strip, the first that holds.
enum class LiveChatStatus { None, NotOnAir, Ended, Offline, Blocked, ChatOff, Slow };
LiveChatStatus liveChatStatus(const LiveRoomState &state);
// The strip's text; empty for none.
QString liveChatStatusText(const LiveRoomState &state, Language language);

// The field after `emoji` replaces the selection `start` to `end` (UTF-16
// positions; a negative one puts it at the end of the text), with the caret
// just after it; none when the text would pass `limit` characters as the
// chat counts them.
struct LiveChatEdit
{
    QString text;
    int caret = 0;
    bool operator==(const LiveChatEdit &) const = default;
};
std::optional<LiveChatEdit> liveChatInsert(
    const QString &text, int start, int end, const QString &emoji, qsizetype limit = liveChatLimit);

} // namespace qv
