/*
 * Tests the model that turns chat messages into list rows. Messages go in oldest first and rows
 * come out newest first, so row 0 is the latest message and the day heads and the end-of-history
 * row sit below the messages they belong to. Most tests read the rows back as keys, then check
 * single roles or the insert, remove and change signals, because a view updates from those signals
 * alone. The fixture fixes the clock and the kind of chat first, so the day labels do not depend
 * on the real date.
 */
#include "../ui/hindi_texts.h"
#include "chat_message_samples.h"
#include "features/chat/chat_message_list.h"
#include "l10n/language_notifier.h"
#include "print_qstring.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

QVariant roleOf(const ChatMessageList &list, int row, ChatMessageList::Role role)
{
    return list.data(list.index(row), role);
}

// Keys from row 0 down, so the expected lists in the tests read newest first.
QStringList rowKeys(const ChatMessageList &list)
{
    QStringList found;
    for (int row = 0; row < list.rowCount(); ++row)
        found.append(roleOf(list, row, ChatMessageList::KeyRole).toString());
    return found;
}

// Photos p1, p2 and so on from one sender, oldest first. With the default gap, photos(4) spans 30
// seconds and photos(7) runs from 10:00:00 to 10:01:00.
QList<ChatMessage> photos(int count, qint64 gapSeconds = 10)
{
    QList<ChatMessage> messages;
    for (int i = 0; i < count; ++i)
        messages.append(chatPhoto(u"p"_s + QString::number(i + 1), u"st-2"_s, chatMorning(i * gapSeconds)));
    return messages;
}

class ChatMessageListTest : public ::testing::Test
{
protected:
    ChatMessageListTest()
    {
        // 11:00 on the day of the samples, so messages sent at chatMorning() fall on "Today".
        list.setNow(chatMorning(3600));
        list.setChat(chatOf(ChatKind::Group));
    }

    ChatMessageList list;
};

// Uses its own list and not the fixture, whose constructor has already set a chat.
TEST(ChatMessageListSetup, ShowsNothingUntilTheChatIsSet)
{
    ChatMessageList list;
    // The messages are given first on purpose: they must be kept without rows and appear once
    // setChat() is called.
    list.setMessages(photos(2));
    EXPECT_EQ(list.rowCount(), 0);
    list.setChat(chatOf(ChatKind::Doubt));
    // Two photos stay separate bubbles. With no earlier pages to load, the oldest end is closed by
    // the recorded row.
    EXPECT_EQ(
        rowKeys(list), (QStringList{u"msg-p2"_s, u"msg-p1"_s, u"chat-day-2026-03-14"_s, u"chat-recorded"_s}));
    EXPECT_EQ(list.count(), 4);
}

TEST_F(ChatMessageListTest, RowsRunNewestFirstWithTheirRoles)
{
    // Sent by another person than m1 and marked as the user's own, so the two bubbles differ in
    // avatar, name and side.
    ChatMessage own = chatText(u"m2"_s, u"st-1"_s, u"hi"_s, chatMorning(60));
    own.mine = true;
    list.setMoreEarlier(true);
    list.setMessages({chatText(u"m1"_s, u"st-2"_s, u"hello"_s, chatMorning()), own,
        chatSystem(u"s1"_s, u"closed"_s, {}, chatMorning(120))});
    EXPECT_EQ(rowKeys(list),
        (QStringList{
            u"chat-system-s1"_s, u"msg-m2"_s, u"msg-m1"_s, u"chat-day-2026-03-14"_s, u"chat-older"_s}));
    const QStringList kinds{u"system"_s, u"bubble"_s, u"bubble"_s, u"day"_s, u"earlier"_s};
    // Indexed by row like the kinds. Bubbles have no text of their own here; their content comes
    // through MessageRole.
    const QStringList texts{u"Chat closed"_s, {}, {}, u"Today"_s, u"Load earlier messages"_s};
    for (int row = 0; row < list.rowCount(); ++row) {
        EXPECT_EQ(roleOf(list, row, ChatMessageList::KindRole).toString(), kinds[row]) << row;
        EXPECT_EQ(roleOf(list, row, ChatMessageList::TextRole).toString(), texts[row]) << row;
    }
    const auto mine = roleOf(list, 1, ChatMessageList::MessageRole).value<ChatMessageItem>();
    EXPECT_TRUE(mine.mine);
    EXPECT_EQ(mine.body, u"hi"_s);
    // Row 1 is the user's own message, which keeps no room for an avatar; row 2 is from st-2 and
    // does.
    EXPECT_FALSE(roleOf(list, 1, ChatMessageList::AvatarSlotRole).toBool());
    EXPECT_TRUE(roleOf(list, 2, ChatMessageList::AvatarSlotRole).toBool());
    const auto face = roleOf(list, 2, ChatMessageList::FaceRole).value<ChatFace>();
    EXPECT_TRUE(face.shown);
    // No members were set, so the name is the senderName that chatText() made from the id "st-2".
    EXPECT_EQ(face.name, u"ST-2"_s);
    EXPECT_TRUE(roleOf(list, 2, ChatMessageList::ShowNameRole).toBool());
    EXPECT_FALSE(roleOf(list, 2, ChatMessageList::ShowTicksRole).toBool());
    EXPECT_TRUE(roleOf(list, 2, ChatMessageList::CanReplyRole).toBool());
    const QHash<int, QByteArray> names = list.roleNames();
    EXPECT_EQ(names.value(ChatMessageList::TilesRole), "tiles");
    EXPECT_EQ(names.value(ChatMessageList::FirstInRunRole), "firstInRun");
}

TEST_F(ChatMessageListTest, AnAlbumOfSevenShowsPlusFourAndOpensEachPhoto)
{
    // At most four tiles are shown, and the label on the fourth counts itself with the hidden
    // photos: 5 - 3 gives "+2" and 7 - 3 gives "+4". Four photos fit exactly and need no label.
    const struct
    {
        int count;
        int tiles;
        const char *more;
    } cases[] = {{4, 4, ""}, {5, 4, "+2"}, {7, 4, "+4"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        list.setMessages(photos(c.count));
        ASSERT_EQ(roleOf(list, 0, ChatMessageList::KindRole).toString(), u"album"_s);
        // The key comes from the oldest photo, so it stays the same while the album grows from 4
        // to 7.
        EXPECT_EQ(roleOf(list, 0, ChatMessageList::KeyRole).toString(), u"chat-album-p1"_s);
        const QStringList urls = roleOf(list, 0, ChatMessageList::PhotoUrlsRole).toStringList();
        // An assertion and not an expectation, because the loop below indexes this list.
        ASSERT_EQ(urls.size(), c.count);
        // The URL list holds the photos without a tile too, so the viewer can page to the last
        // one.
        EXPECT_EQ(urls.last(), u"/media/chat/p"_s + QString::number(c.count));
        EXPECT_EQ(roleOf(list, 0, ChatMessageList::MessagesRole).toList().size(), c.count);
        const QVariantList tiles = roleOf(list, 0, ChatMessageList::TilesRole).toList();
        ASSERT_EQ(tiles.size(), c.tiles);
        for (int i = 0; i < c.tiles; ++i) {
            const auto tile = tiles[i].value<ChatAlbumTile>();
            EXPECT_EQ(tile.page, i);
            EXPECT_EQ(tile.url, urls[i]);
            EXPECT_EQ(tile.message.id, u"p"_s + QString::number(i + 1));
            // For four photos the expected label is an empty string; QString compares empty and
            // null strings as equal.
            EXPECT_EQ(tile.moreLabel, i == 3 ? QString::fromUtf8(c.more) : QString());
        }
        EXPECT_FALSE(roleOf(list, 0, ChatMessageList::CanReplyRole).toBool());
    }
}

TEST_F(ChatMessageListTest, AlbumsFormAndSplitAsPhotosArriveAndSearchStarts)
{
    list.setMessages(photos(3));
    // Three photos are one short of an album. mid() leaves out the day head and the recorded row.
    EXPECT_EQ(rowKeys(list).mid(0, 3), (QStringList{u"msg-p3"_s, u"msg-p2"_s, u"msg-p1"_s}));

    // A fourth photo within the minute folds the three bubbles into one album.
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    list.setMessages(photos(4));
    EXPECT_EQ(rowKeys(list), (QStringList{u"chat-album-p1"_s, u"chat-day-2026-03-14"_s, u"chat-recorded"_s}));
    // The signal arguments are parent, first and last. Rows 0 to 2 go in one removal and the album
    // comes in as row 0, while the day head and the recorded row stay in place.
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 0);
    EXPECT_EQ(removed[0][2].toInt(), 2);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 0);

    // A 61-s gap between the second and the third: two bubbles, then three.
    QList<ChatMessage> gapped = photos(5);
    // Moves p3, p4 and p5 to 71, 81 and 91 seconds; p2 stays at 10, which makes the gap 61
    // seconds. Neither group reaches four photos, so no album forms.
    for (int i = 2; i < 5; ++i)
        gapped[i].at = chatMorning(10 + 61 + (i - 2) * 10);
    list.setMessages(gapped);
    EXPECT_EQ(rowKeys(list).mid(0, 5),
        (QStringList{u"msg-p5"_s, u"msg-p4"_s, u"msg-p3"_s, u"msg-p2"_s, u"msg-p1"_s}));

    // While a search is typed photos stay bubbles and the head goes.
    list.setMessages(photos(4));
    list.setSearching(true);
    EXPECT_EQ(rowKeys(list),
        (QStringList{u"msg-p4"_s, u"msg-p3"_s, u"msg-p2"_s, u"msg-p1"_s, u"chat-day-2026-03-14"_s}));
    // With nothing to show, the empty row stands alone, without a day head.
    list.setMessages({});
    EXPECT_EQ(rowKeys(list), QStringList{u"chat-empty"_s});
    EXPECT_EQ(roleOf(list, 0, ChatMessageList::TextRole).toString(), u"No messages match."_s);
}

TEST_F(ChatMessageListTest, NewMessagesAndOlderPagesTouchOnlyTheirRows)
{
    // Puts the "Load earlier messages" row at the oldest end until the last page has arrived.
    list.setMoreEarlier(true);
    QList<ChatMessage> messages{chatText(u"m2"_s, u"st-2"_s, u"a"_s, chatMorning(60)),
        chatText(u"m3"_s, u"st-2"_s, u"b"_s, chatMorning(70))};
    list.setMessages(messages);
    ASSERT_EQ(
        rowKeys(list), (QStringList{u"msg-m3"_s, u"msg-m2"_s, u"chat-day-2026-03-14"_s, u"chat-older"_s}));

    // The newest message comes in at row 0; the bubble before it no longer
    // ends the run.
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    messages.append(chatText(u"m4"_s, u"st-2"_s, u"c"_s, chatMorning(80)));
    list.setMessages(messages);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 0);
    // m3 has moved from row 0 to row 1 and is the only row whose data changes, as m4 comes from
    // the same sender ten seconds later.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_FALSE(roleOf(list, 1, ChatMessageList::LastInRunRole).toBool());
    EXPECT_TRUE(removed.isEmpty());

    // An older page of the day before goes in above; the last page shows
    // the banner in place of "Load earlier messages".
    inserted.clear();
    changed.clear();
    // Exactly 24 hours before 10:00, so on 13 March, which needs a day head of its own.
    messages.prepend(chatText(u"m1"_s, u"st-2"_s, u"z"_s, chatMorning(-86400)));
    list.setMessages(messages);
    list.setMoreEarlier(false);
    EXPECT_EQ(rowKeys(list),
        (QStringList{u"msg-m4"_s, u"msg-m3"_s, u"msg-m2"_s, u"chat-day-2026-03-14"_s, u"msg-m1"_s,
            u"chat-day-2026-03-13"_s, u"chat-recorded"_s}));
    EXPECT_EQ(roleOf(list, 5, ChatMessageList::TextRole).toString(), u"Yesterday"_s);
    // m1 is from the same sender, but the day head between them makes m2 the start of a new run.
    EXPECT_TRUE(roleOf(list, 2, ChatMessageList::FirstInRunRole).toBool());
    // Rows 0 to 2 hold m4, m3 and m2; an insertion above row 3 would mean that they were
    // disturbed.
    for (const auto &signal : inserted)
        EXPECT_GE(signal[1].toInt(), 3);

    list.setMoreEarlier(true);
    // Loading shows on the "Load earlier messages" row, which the line before has brought back as
    // the last row.
    list.setLoadingEarlier(true);
    EXPECT_TRUE(roleOf(list, list.rowCount() - 1, ChatMessageList::LoadingRole).toBool());
}

TEST_F(ChatMessageListTest, TextsFollowTheLanguageAndTheDay)
{
    list.setMessages({chatText(u"m1"_s, u"st-2"_s, u"a"_s, chatMorning())});
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    // 13:00 on the same day leaves the label "Today" right, so no row may report a change.
    list.setNow(chatMorning(3 * 3600));
    EXPECT_TRUE(changed.isEmpty()) << "the same day";
    list.setNow(chatMorning(86400));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(roleOf(list, 1, ChatMessageList::TextRole).toString(), u"Yesterday"_s);

    changed.clear();
    installHindiTexts();
    // The locale is switched before notify(), since the model's texts are read again after the
    // signal.
    QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
    LanguageNotifier::instance().notify();
    // Kept in a variable so that the process-wide locale is back to English before the ASSERT
    // below, which could leave the test early.
    const QString hindi = roleOf(list, 1, ChatMessageList::TextRole).toString();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    LanguageNotifier::instance().notify();
    // One change for each of the two notifications, and the first names only TextRole, so the rest
    // of the row is not refreshed.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed[0][2].value<QList<int>>(), QList<int>{ChatMessageList::TextRole});
    EXPECT_EQ(hindi, u"कल"_s);
}

TEST_F(ChatMessageListTest, TheTypingFaceIsTheCoachingsForStaff)
{
    list.setMembers({chatMember(u"st-2"_s, u"Ravi"_s, u"/p/ravi"_s)});
    // An empty sender id stands for staff: the face takes the given name and the staff flag, and
    // no photo.
    EXPECT_EQ(
        list.typingFace({}, u"Ravi Sir"_s), (ChatFace{.shown = true, .staff = true, .name = u"Ravi Sir"_s}));
    // The photo is found through the member with this id; the call itself passes only a name.
    EXPECT_EQ(list.typingFace(u"st-2"_s, u"Ravi"_s),
        (ChatFace{.shown = true, .name = u"Ravi"_s, .photoUrl = u"/p/ravi"_s}));
    // A direct chat has one other person, so the same call shows no face.
    list.setChat(chatOf(ChatKind::Direct));
    EXPECT_FALSE(list.typingFace(u"st-2"_s, u"Ravi"_s).shown);
}

} // namespace
