/*
 * Decides from a given room state which main area, status and polls a panel shows, and holds the
 * arithmetic for name colours, poll height and emoji insertion. The functions keep nothing between
 * calls. Where cases are tested in turn, the order is the priority, so moving a test changes what
 * the student sees. The strip's text is chosen from the same status decision that callers can ask
 * for directly, which keeps the two in agreement.
 */
#include "features/live_room/live_chat_rules.h"

#include "ui/kit_format.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Both the order and the number of entries decide which name gets which colour.
constexpr std::array<quint32, 10> liveNamePalette = {0xFF0B8A6F, 0xFF1F6FD1, 0xFFC2185B, 0xFF6A5ACD,
    0xFFB45309, 0xFF00838F, 0xFF8E24AA, 0xFFD84315, 0xFF2E7D32, 0xFF5D4037};

QString liveChatText(Language language, const char *source)
{
    // The context here matches the one in the QT_TRANSLATE_NOOP marks below; change them together.
    return textIn(language, "qv::LiveChat", source);
}

// A block's end as hour and minute in the interface's language.
QString liveChatClock(const QDateTime &time, Language language)
{
    const QLocale locale = language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                                       : QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(time.toLocalTime().time(), u"h:mm AP"_s);
}

} // namespace

QString liveInitials(const QString &name)
{
    return avatarInitials(name);
}

// For "A" (65) the hash is 7 * 31 + 65 = 282, and 282 % 10 picks entry 2. An empty name keeps 7
// and picks entry 7. Unsigned wrap-around does no harm, as only the low 31 bits are kept.
quint32 liveNameColor(const QString &name)
{
    quint32 hash = 7;
    for (const QChar unit : name)
        hash = (hash * 31 + unit.unicode()) & 0x7FFFFFFF;
    return liveNamePalette[hash % liveNamePalette.size()];
}

double livePollRoom(double panelMaxHeight, double windowHeight)
{
    if (!std::isfinite(panelMaxHeight))
        return 0.4 * windowHeight;
    // In a window 1000 high, a panel of 800 gives 480, while a panel of 600 gives 400 because the
    // window's share is larger than 360.
    return std::max(0.6 * panelMaxHeight, 0.4 * windowHeight);
}

QList<LivePoll> liveVisiblePolls(const QList<LivePoll> &polls, const QSet<QString> &dismissed)
{
    QList<LivePoll> shown;
    bool closedSeen = false;
    for (const LivePoll &poll : polls) {
        if (poll.open) {
            shown.append(poll);
        } else if (!closedSeen) {
            // Set even when the poll was dismissed, so putting away the first closed poll does not
            // bring up a later closed one.
            closedSeen = true;
            if (!dismissed.contains(poll.id))
                shown.append(poll);
        }
    }
    return shown;
}

LiveChatMain liveChatMain(const LiveRoomState &state)
{
    // An off room counts as loading only while the class is on air; otherwise it shows the list.
    if (state.phase == LiveRoomPhase::Loading || (state.phase == LiveRoomPhase::Off && state.onAir()))
        return LiveChatMain::Spinner;
    if (state.phase == LiveRoomPhase::Failed)
        return LiveChatMain::Failed;
    return LiveChatMain::List;
}

LiveChatStatus liveChatStatus(const LiveRoomState &state)
{
    const bool ready = state.phase == LiveRoomPhase::Ready;
    if (state.waiting()) {
        // The empty list already says the chat opens later.
        const bool readable = ready || state.phase == LiveRoomPhase::Off;
        return readable && !state.messages.isEmpty() ? LiveChatStatus::NotOnAir : LiveChatStatus::None;
    }
    // Tested before the phase, so an ended class says so even when the room is not ready.
    if (state.ended())
        return LiveChatStatus::Ended;
    if (!ready)
        return LiveChatStatus::None;
    if (state.offline())
        return LiveChatStatus::Offline;
    if (state.blocked)
        return LiveChatStatus::Blocked;
    if (!state.settings.chatOn)
        return LiveChatStatus::ChatOff;
    // Comes last because the pace of messages matters only to a student who is able to write.
    if (state.settings.slowSeconds >= 1)
        return LiveChatStatus::Slow;
    return LiveChatStatus::None;
}

QString liveChatStatusText(const LiveRoomState &state, Language language)
{
    switch (liveChatStatus(state)) {
    case LiveChatStatus::NotOnAir:
        return liveChatText(
            language, QT_TRANSLATE_NOOP("qv::LiveChat", "The chat opens when the class goes live."));
    case LiveChatStatus::Ended:
        return liveChatText(
            language, QT_TRANSLATE_NOOP("qv::LiveChat", "The class has ended. The chat is read-only."));
    case LiveChatStatus::Offline:
        return liveChatText(language, QT_TRANSLATE_NOOP("qv::LiveChat", "Connecting to the class…"));
    case LiveChatStatus::Blocked:
        // A block without an end time gets the wording that names none.
        if (!state.blockedUntil)
            return liveChatText(language, QT_TRANSLATE_NOOP("qv::LiveChat", "You can't chat in this class."));
        return liveChatText(language, QT_TRANSLATE_NOOP("qv::LiveChat", "You can't chat until %1."))
            .arg(liveChatClock(*state.blockedUntil, language));
    case LiveChatStatus::ChatOff:
        return liveChatText(
            language, QT_TRANSLATE_NOOP("qv::LiveChat", "The teacher has turned the chat off."));
    case LiveChatStatus::Slow:
        return liveChatText(language, QT_TRANSLATE_NOOP("qv::LiveChat", "Slow mode: one message every %1 s"))
            .arg(state.settings.slowSeconds);
    case LiveChatStatus::None:
        break;
    }
    return QString();
}

std::optional<LiveChatEdit> liveChatInsert(
    const QString &text, int start, int end, const QString &emoji, qsizetype limit)
{
    // One position outside the text moves both to the end, so nothing is replaced: 2 to 9 in a
    // text of 5 becomes 5 to 5.
    if (start < 0 || end < 0 || start > text.size() || end > text.size())
        start = end = int(text.size());
    if (start > end)
        std::swap(start, end);
    const QString next = text.left(start) + emoji + text.mid(end);
    // Counts the joined text instead of adding two lengths, since an emoji can merge with its
    // neighbours into one character.
    if (liveChatLength(next) > limit)
        return std::nullopt;
    // The caret is in UTF-16 units: a thumbs-up put in at 2 takes two units and leaves it at 4.
    return LiveChatEdit{next, int(start + emoji.size())};
}

} // namespace qv
