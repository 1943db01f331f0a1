// The chat views' rules without a view: the typing dots, the wallpaper's
// tiles, the bubble's choices, the full-screen pages, and where an
// attachment may be opened from.
#include "chat/chat_message_item.h"
#include "config.h"
#include "print_qstring.h"
#include "widgets/chat_file_opener.h"
#include "widgets/chat_look.h"
#include "widgets/chat_painters.h"

#include <QCoroTask>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace Qt::StringLiterals;

// The strengths trace half a cosine wave around each peak: with d the distance from it, cos(pi * d
// / 0.4) while d is under 0.2, else 0. At t = 0.4 dot 1 is 0.02 past its peak, cos 9° = 0.9877,
// dot 2 is 0.16 short of its own, cos 72° = 0.3090, and dot 0 has just come to rest. The rows for
// 0.99 and 1.0 check that the loop closes without a jump.
TEST(TypingDots, EachDotRisesOnceInTurnAndRestsOtherwise)
{
    struct Case
    {
        double t;
        double strength[3];
    };
    // Dot k peaks at t = 0.2 + 0.18 k, rises over the 0.4 before its peak
    // and rests for the other 0.6 of the loop.
    const Case cases[] = {
        {0.0, {0, 0, 0}},
        {0.2, {1, 0.1564, 0}},
        {0.38, {0.1564, 1, 0.1564}},
        {0.56, {0, 0.1564, 1}},
        {0.1, {0.7071, 0, 0}},
        {0.4, {0, 0.9877, 0.3090}},
        {0.99, {0, 0, 0}},
        {1.0, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        // The table holds four decimals, so the tolerance allows for its rounding and little more.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(typingDotStrength(c.t, k), c.strength[k], 1e-4) << "dot " << k;
    }
}

TEST(TypingDots, LiftAndColourFollowTheStrength)
{
    struct Case
    {
        double strength;
        double lift;
        QRgb colour;
    };
    // Lift is 3 times the strength, and the colour is mixed channel by channel between the resting
    // and the peak shade. At 0.5, red is the middle of 161 and 102, 131.5, which rounds up to 132
    // = 0x84.
    const Case cases[] = {
        {0, 0, 0xFFA19EB3},
        {1, 3, 0xFF667781},
        {0.5, 1.5, 0xFF848B9A},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.strength);
        EXPECT_DOUBLE_EQ(typingDotLift(c.strength), c.lift);
        EXPECT_EQ(typingDotColour(c.strength).rgba(), c.colour);
    }

    // The painter measures from the top, so a dot's top is 3 minus its lift. At 0.2 dot 0 is at
    // its peak and reaches 0, dot 1 has strength 0.1564 and sits at about 2.53, and dot 2 rests at
    // 3.
    TypingDotsPainter dots;
    dots.setProperty("progress", 0.2);
    EXPECT_DOUBLE_EQ(dots.dotTop(0), 0);
    EXPECT_GT(dots.dotTop(1), 2.5);
    EXPECT_DOUBLE_EQ(dots.dotTop(2), 3);
    EXPECT_EQ(dots.dotColour(0).rgba(), 0xFF667781u);
    EXPECT_EQ(dots.dotColour(2).rgba(), 0xFFA19EB3u);
}

TEST(ChatDoodlesTiles, CoverTheAreaInShiftedRowsOfSixMarks)
{
    // Tiles are 112 square. For 250 by 300, rows start at 0, 112 and 224; even rows have tiles at
    // x = 0, 112 and 224, odd ones at -56, 56 and 168. A size of exactly 112 gets one tile,
    // because the next would start on the edge and not inside it, while 113 already needs a second
    // row and column.
    struct Case
    {
        QSizeF size;
        int rows;
        int tilesPerRow[3];
    };
    // Rows start below the height, tiles start left of the width; odd rows
    // begin half a tile left of the edge.
    const Case cases[] = {
        {{250, 300}, 3, {3, 3, 3}},
        {{112, 112}, 1, {1, 0, 0}},
        {{113, 113}, 2, {2, 2, 0}},
        {{0, 0}, 0, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size.width());
        const QList<DoodleMark> marks = doodleMarks(c.size);
        // Only the first c.rows entries of tilesPerRow count; the rest are padding.
        int expected = 0;
        for (int r = 0; r < c.rows; ++r)
            expected += 6 * c.tilesPerRow[r];
        EXPECT_EQ(marks.size(), expected);
    }

    const QList<DoodleMark> marks = doodleMarks({250, 300});
    // Row 0, tile 0, mark 1: the book at (10, 12), 24 across, turned -0.2 of
    // a quarter.
    EXPECT_EQ(marks[0].icon, u"menu_book_rounded"_s);
    EXPECT_EQ(marks[0].centre, QPointF(22, 24));
    EXPECT_EQ(marks[0].size, 24);
    EXPECT_NEAR(marks[0].degrees, -18, 1e-9);
    // The next mark of the same tile takes its alternate; so does the same
    // mark in the next tile.
    EXPECT_EQ(marks[1].icon, u"straighten_rounded"_s);
    EXPECT_EQ(marks[6].icon, u"school_outlined"_s);
    // Row 1 begins at x = -56.
    const DoodleMark &rowOne = marks[3 * 6];
    // Marks are listed row by row and six to a tile, so index 18 is the first mark after the three
    // tiles of row 0. Its centre comes to (-34, 136), partly out of view on the left.
    EXPECT_EQ(rowOne.centre, QPointF(-56 + 10 + 12, 112 + 12 + 12));
    // The first tile of row 1 opens with the alternate, though the first tile of row 0 does not:
    // the row takes part in the choice as well as the column.
    EXPECT_EQ(rowOne.icon, u"school_outlined"_s);
}

namespace {

// A student's message with nothing attached; the tests below change just the fields their rule
// looks at.
ChatMessageItem item(const QString &body = {})
{
    ChatMessageItem message;
    message.id = u"m1"_s;
    message.body = body;
    message.senderKind = u"student"_s;
    message.senderName = u"Ravi Kumar"_s;
    message.senderKey = u"s-ravi"_s;
    return message;
}

} // namespace

TEST(BubbleRulesTest, OnlyAPlainMessageCountsItsEmoji)
{
    // Whatever the body, these forms never count: the emoji rule itself is
    // the chat texts' own.
    ChatMessageItem deleted = item(u"👍"_s);
    // Each of the three copies sets one flag over the same single emoji, so the flag is all that
    // sets it apart from a message that may count.
    deleted.deleted = true;
    ChatMessageItem withFile = item(u"👍"_s);
    withFile.hasAttachment = true;
    ChatMessageItem reply = item(u"👍"_s);
    reply.hasReply = true;
    for (const ChatMessageItem &message : {deleted, withFile, reply})
        EXPECT_EQ(BubbleRules::emojiCount(message), 0);
}

TEST(BubbleRulesTest, TheQuoteSaysWhatTheAnsweredMessageHeld)
{
    struct Case
    {
        QString body;
        bool hasAttachment;
        bool isImage;
        QString line;
    };
    // The rows follow the order of choice: trimmed text wins even over an image, blank text falls
    // through to the kind of attachment, and with neither text nor attachment the answered message
    // is taken as deleted.
    const Case cases[] = {
        {u"  Which chapter?  "_s, true, true, u"Which chapter?"_s},
        {u"   "_s, true, true, u"Photo"_s},
        {{}, true, false, u"PDF"_s},
        {{}, false, false, u"This message was deleted"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        ChatMessageItem message = item(u"ok"_s);
        message.hasReply = true;
        message.replyBody = c.body;
        message.replyHasAttachment = c.hasAttachment;
        message.replyIsImage = c.isImage;
        EXPECT_EQ(BubbleRules::quoteText(message, Language::English), c.line);
    }
}

TEST(BubbleRulesTest, StaffNamesAreTeal)
{
    ChatMessageItem staff = item();
    staff.senderKind = u"staff"_s;
    EXPECT_EQ(BubbleRules::nameColor(staff).rgba(), 0xFF1B9BC0u);
}

TEST(BubbleRulesTest, APhotoFillsItsBoxWithinTheLimits)
{
    struct Case
    {
        QSizeF natural;
        QSizeF box;
    };
    // The width starts at 250 and the height follows the shape, then both are held to limits. 4000
    // by 1000 would be 62.5 high and is raised to 100. 1000 by 4000 would be 1000 high, is cut to
    // 300, and its width of 75 is raised to 140. 600 by 900 would be 375 high, so it shrinks to
    // 200 by 300. Small photos are enlarged, and an unknown size of 0 by 0 gets a fixed box.
    const Case cases[] = {
        {{0, 0}, {220, 150}},
        {{1000, 1000}, {250, 250}},
        {{100, 100}, {250, 250}},
        {{4000, 1000}, {250, 100}},
        {{1000, 4000}, {140, 300}},
        {{600, 900}, {200, 300}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.natural.width());
        EXPECT_EQ(BubbleRules::photoBox(c.natural.width(), c.natural.height()), c.box);
    }
}

TEST(BubbleRulesTest, FullScreenPagesListTwoOrMoreElseTheOnePhoto)
{
    struct Case
    {
        QStringList listed;
        int start;
        QStringList pages;
        int index;
    };
    const QString one = u"https://b.example/one.jpg"_s;
    const QStringList seven = {u"p0"_s, u"p1"_s, u"p2"_s, u"p3"_s, u"p4"_s, u"p5"_s, u"p6"_s};
    // A list of one is passed over for the photo that was tapped, even if its address differs. A
    // start outside the list goes to the first page and is not clamped to the nearest: 9 in a list
    // of seven gives 0, not 6.
    const Case cases[] = {
        {{}, 0, {one}, 0},
        {{u"only"_s}, 0, {one}, 0},
        {seven, 3, seven, 3},
        {seven, 9, seven, 0},
        {{u"a"_s, u"b"_s}, -1, {u"a"_s, u"b"_s}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.listed.join(u',').toStdString());
        QStringList pages;
        // Each page is a map for the view to read, with the address under "url".
        for (const QVariant &page : BubbleRules::photoPages(one, c.listed))
            pages.append(page.toMap().value(u"url"_s).toString());
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(BubbleRules::photoStart(c.listed, c.start), c.index);
    }
}

TEST(ChatFileAddress, OnlyTheBackendsOwnOriginOpens)
{
    struct Case
    {
        const char *base;
        QString path;
        QString opened; // "" when refused
    };
    const Case cases[] = {
        {"http://127.0.0.1:8787", u"/media/chat/notes.pdf"_s,
            u"http://127.0.0.1:8787/media/chat/notes.pdf"_s},
        {"http://127.0.0.1:8787", u"media/chat/notes.pdf"_s, u"http://127.0.0.1:8787/media/chat/notes.pdf"_s},
        {"http://127.0.0.1:8787", u"http://127.0.0.1:8787/f.pdf"_s, u"http://127.0.0.1:8787/f.pdf"_s},
        {"http://127.0.0.1:8787", u"http://127.0.0.1:9999/f.pdf"_s, {}},
        {"http://127.0.0.1:8787", u"https://127.0.0.1:8787/f.pdf"_s, {}},
        {"http://127.0.0.1:8787", u"http://localhost:8787/f.pdf"_s, {}},
        {"http://127.0.0.1:8787", u"https://evil.example/f.pdf"_s, {}},
        {"http://127.0.0.1:8787", u"//evil.example/f.pdf"_s, {}},
        {"http://127.0.0.1:8787", u"http://me@127.0.0.1:8787/f.pdf"_s, {}},
        {"http://127.0.0.1:8787", u"file:///etc/passwd"_s, {}},
        {"https://api.example.com", u"/media/f.pdf"_s, u"https://api.example.com/media/f.pdf"_s},
        {"https://api.example.com", u"https://api.example.com:443/f.pdf"_s,
            u"https://api.example.com:443/f.pdf"_s},
        {"https://api.example.com", u"http://api.example.com/f.pdf"_s, {}},
        {"https://api.example.com", u"https://api.example.com.evil.example/f.pdf"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const AppConfig config(QString::fromLatin1(c.base));
        const std::optional<QUrl> address = config.fileAddress(c.path);
        // A refusal gives a null string, which Qt treats as equal to the table's empty one.
        EXPECT_EQ(address ? address->toString() : QString(), c.opened);
    }
}

TEST(ChatFileOpenerTest, SaysFailedWhenRefusedNotOpenedOrTheOpenerThrows)
{
    enum class Opener { Opens, Declines, Throws };
    struct Case
    {
        const char *name;
        QString path;
        Opener opener;
        // How often the opener was asked, whatever it answered; a refused address must leave this
        // at 0.
        int opened;
        int failed;
    };
    const Case cases[] = {
        {"opened", u"/media/a.pdf"_s, Opener::Opens, 1, 0},
        {"declined", u"/media/a.pdf"_s, Opener::Declines, 1, 1},
        {"threw", u"/media/a.pdf"_s, Opener::Throws, 1, 1},
        {"elsewhere", u"https://evil.example/a.pdf"_s, Opener::Opens, 0, 1},
    };
    const AppConfig config(u"http://127.0.0.1:8787"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the opener, whose callback holds a reference to it, so it is destroyed
        // after the opener.
        QList<QUrl> asked;
        ChatFileOpener opener;
        opener.use({
            .address = [&config](const QString &path) { return config.fileAddress(path); },
            .open = [&asked, how = c.opener](QUrl address) -> QCoro::Task<bool> {
                // Recorded before the throw, so the "threw" row still counts one request.
                asked.append(address);
                if (how == Opener::Throws)
                    throw std::runtime_error("no opener");
                // The co_return makes this lambda a coroutine, so the exception above is kept in
                // the task and comes out when the task is awaited, not at the call.
                co_return how == Opener::Opens;
            },
        });
        QSignalSpy failed(&opener, &ChatFileOpener::failed);
        opener.open(c.path);
        EXPECT_EQ(asked.size(), c.opened);
        EXPECT_EQ(failed.size(), c.failed);
    }
}
