/*
 * Checks the functions that word the chat screens, mostly with tables that give one input and its
 * expected English and Hindi text. The language is passed to each call, so both are checked in one
 * pass without switching the application's language. Times are measured from a fixed morning that
 * is handed in as "now", which keeps day and weekday results the same on every run. Tests that
 * expect translated sentences install the Hindi texts before their loop.
 */
#include "../ui/hindi_texts.h"
#include "chat/chat_texts.h"
#include "chat_message_samples.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The tables hold plain char literals with Hindi and dashes in them, so they must be decoded as
// UTF-8 before comparing.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(ChatTexts, SystemLinesNameTheEventAndItsMember)
{
    // The body is the request's reason or the member's name, depending on the event, and is
    // trimmed before use. "   " counts as no reason, so the colon goes as well and "Chat
    // requested" is left.
    const struct
    {
        const char *event;
        const char *body;
        const char *english;
        const char *hindi;
    } cases[] = {
        {"requested", "  Physics doubt ", "Chat requested: Physics doubt", "चैट का अनुरोध: Physics doubt"},
        {"requested", "   ", "Chat requested", "चैट का अनुरोध"},
        {"accepted", "", "Request accepted — you can chat now", "अनुरोध स्वीकार — अब आप चैट कर सकते हैं"},
        {"declined", "", "Request declined", "अनुरोध अस्वीकार"},
        {"closed", "", "Chat closed", "चैट बंद हुई"},
        {"closedByStaff", "", "Closed by your coaching", "आपकी कोचिंग ने बंद की"},
        {"expired", "", "Chat ended — no reply within 24 hours", "चैट खत्म — 24 घंटे में जवाब नहीं आया"},
        {"created", "", "Group created", "ग्रुप बनाया गया"},
        {"added", " Ravi ", "Ravi was added", "Ravi जोड़े गए"},
        {"removed", "Ravi", "Ravi was removed", "Ravi हटाए गए"},
        {"madeAdmin", "Ravi", "Ravi is now an admin", "Ravi अब एडमिन हैं"},
        {"notAdmin", "Ravi", "Ravi is no longer an admin", "Ravi अब एडमिन नहीं हैं"},
        {"left", "Ravi", "Ravi left", "Ravi ने ग्रुप छोड़ा"},
        {"onlyAdmins", "", "Only admins can send messages now", "अब सिर्फ़ एडमिन संदेश भेज सकते हैं"},
        {"everyone", "", "Everyone can send messages now", "अब सभी संदेश भेज सकते हैं"},
        // Events compare exactly; an unknown one shows its trimmed body.
        {"Closed", " Moved to the new group ", "Moved to the new group", "Moved to the new group"},
        {"", "Welcome", "Welcome", "Welcome"},
    };
    installHindiTexts();
    for (const auto &c : cases) {
        // Names the event in a failure message, since the assertions in the loop are the same for
        // each case.
        SCOPED_TRACE(c.event);
        const ChatMessage message = chatSystem(u"s1"_s, utf8(c.event), utf8(c.body), chatMorning());
        EXPECT_EQ(systemText(message, Language::English), utf8(c.english));
        EXPECT_EQ(systemText(message, Language::Hindi), utf8(c.hindi));
    }
    ChatMessage noEvent = chatSystem(u"s2"_s, {}, u" Ravi joined "_s, chatMorning());
    // chatSystem() always sets an event, even an empty one. Clearing it tests a message with no
    // event at all, which also falls back to the trimmed body.
    noEvent.systemEvent.reset();
    EXPECT_EQ(systemText(noEvent, Language::English), u"Ravi joined"_s);
}

TEST(ChatTexts, CannotPostSaysWhyByReasonAndStatus)
{
    // "closed" is the one reason whose text depends on the status too: expired, declined and
    // requested chats each have their own sentence. The other reasons are tested on an open chat.
    // Reasons compare exactly, so "Night" is unknown and gets the general sentence.
    const struct
    {
        const char *reason;
        ChatStatus status;
        const char *english;
        const char *hindi;
    } cases[] = {
        {"closed", ChatStatus::Expired,
            "This chat ended because nobody replied within 24 hours. Send a new request to talk again.",
            "24 घंटे में जवाब न आने से यह चैट खत्म हो गई। फिर से बात करने के लिए नया अनुरोध भेजें।"},
        {"closed", ChatStatus::Declined, "This request was declined.", "यह अनुरोध अस्वीकार कर दिया गया।"},
        {"closed", ChatStatus::Requested, "Waiting for Ravi to accept your request.",
            "Ravi के अनुरोध स्वीकार करने का इंतज़ार है।"},
        {"closed", ChatStatus::Closed, "This chat is closed. Send a new request to talk again.",
            "यह चैट बंद है। फिर से बात करने के लिए नया अनुरोध भेजें।"},
        {"night", ChatStatus::Open, "Chat between students opens at 6:00 AM.",
            "छात्रों के बीच चैट 6:00 AM पर खुलेगी।"},
        {"muted", ChatStatus::Open, "Your coaching has paused your chats with other students.",
            "आपकी कोचिंग ने दूसरे छात्रों से आपकी चैट रोक दी है।"},
        {"adminsOnly", ChatStatus::Open, "Only admins can send messages", "सिर्फ़ एडमिन संदेश भेज सकते हैं"},
        {"rules", ChatStatus::Open, "Accept the chat rules to write here.",
            "यहाँ लिखने के लिए चैट के नियम स्वीकार करें।"},
        {"Night", ChatStatus::Open, "Your coaching has turned this chat off.",
            "आपकी कोचिंग ने यह चैट बंद कर रखी है।"},
    };
    installHindiTexts();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.english);
        ChatSummary chat;
        chat.status = c.status;
        chat.cannotPostReason = utf8(c.reason);
        // The opening time and the other person's name are passed in each case, but appear only in
        // the "night" and the requested texts. The time is inserted as given, so the Hindi
        // sentence shows "6:00 AM" too.
        EXPECT_EQ(cannotPostText(chat, u"6:00 AM"_s, u"Ravi"_s, Language::English), utf8(c.english));
        EXPECT_EQ(cannotPostText(chat, u"6:00 AM"_s, u"Ravi"_s, Language::Hindi), utf8(c.hindi));
    }
    // A default summary has no reason set and gets the same general sentence as an unknown one.
    EXPECT_EQ(cannotPostText(ChatSummary{}, u"6:00 AM"_s, {}, Language::English),
        u"Your coaching has turned this chat off."_s);
    ChatSummary waiting;
    waiting.status = ChatStatus::Requested;
    waiting.cannotPostReason = u"closed"_s;
    EXPECT_EQ(cannotPostText(waiting, {}, {}, Language::English), u"Waiting for  to accept your request."_s);
}

TEST(ChatTexts, PreviewTakesTheFirstRuleThatApplies)
{
    // Still has its attachment, so the case shows that deletion is looked at before the photo.
    ChatMessage deletedPhoto = chatPhoto(u"m1"_s, u"st-2"_s, chatMorning());
    deletedPhoto.deleted = true;
    // Has both a text and a file; the trimmed text must win over the file name.
    ChatMessage textAndPdf = chatText(u"m2"_s, u"st-2"_s, u"  see page 4 "_s, chatMorning());
    textAndPdf.attachment = ChatAttachment{
        .isImage = false, .fileName = u"notes.pdf"_s, .sizeBytes = 4096, .url = u"/media/chat/notes"_s};
    ChatMessage pdf = textAndPdf;
    // A body of spaces counts as no text, so the preview moves on to the file name.
    pdf.body = u"  "_s;
    ChatMessage nothing = chatText(u"m3"_s, u"st-2"_s, {}, chatMorning());
    // With neither body nor attachment no rule applies, and the preview is empty.
    nothing.body.reset();
    // The cases follow the order of the rules: system line, deletion, text, then the attachment,
    // where a photo shows a translated word and another file its name.
    const struct
    {
        const char *name;
        ChatMessage message;
        const char *english;
        const char *hindi;
    } cases[] = {
        {"system", chatSystem(u"s1"_s, u"closed"_s, {}, chatMorning()), "Chat closed", "चैट बंद हुई"},
        {"deleted photo", deletedPhoto, "This message was deleted", "यह संदेश हटा दिया गया"},
        {"text with a PDF", textAndPdf, "see page 4", "see page 4"},
        {"PDF alone", pdf, "notes.pdf", "notes.pdf"},
        {"photo", chatPhoto(u"m4"_s, u"st-2"_s, chatMorning()), "Photo", "फ़ोटो"},
        {"nothing", nothing, "", ""},
    };
    installHindiTexts();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messagePreview(c.message, Language::English), utf8(c.english));
        EXPECT_EQ(messagePreview(c.message, Language::Hindi), utf8(c.hindi));
    }
}

TEST(ChatTexts, FileSizesTurnToMegabytesAtOneMebibyte)
{
    // Kilobytes are rounded up: 1025 bytes are just over 1 KB and give "2 KB", and 1048575 bytes
    // still give "1024 KB". From 1048576 on the size is divided by 1024 * 1024 and shown with one
    // decimal, so 1572864 gives "1.5 MB".
    const struct
    {
        qint64 bytes;
        const char *text;
    } cases[] = {
        {0, "0 KB"},
        {1, "1 KB"},
        {1024, "1 KB"},
        {1025, "2 KB"},
        {1048575, "1024 KB"},
        {1048576, "1.0 MB"},
        {1572864, "1.5 MB"},
        {10485760, "10.0 MB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileSize(c.bytes), utf8(c.text)) << c.bytes;
}

TEST(ChatTexts, SenderColoursComeFromTheKeysHash)
{
    // These exact values tie a key to its colour. Changing the hash, or the order or length of the
    // colour list, would give people other colours and fail here.
    EXPECT_EQ(senderColor(u"abc"_s), 0xFF1F6FD1u);
    EXPECT_EQ(senderColor(QString()), 0xFFD84315u);
    // Long keys wrap the hash without leaving the list.
    const quint32 colour = senderColor(QString(500, u'z'));
    // Leaves the top byte, the opaque alpha that both colours above have as well.
    EXPECT_EQ(colour >> 24, 0xFFu);
}

TEST(ChatTexts, ClockTimesFollowTheLocale)
{
    // Minutes count from midnight: 810 is 13 * 60 + 30, so 1:30 PM, and 0 is 12:00 AM. The Hindi
    // form differs only in its lower-case am and pm.
    const struct
    {
        int minutes;
        const char *english;
        const char *hindi;
    } cases[] = {
        {360, "6:00 AM", "6:00 am"},
        {0, "12:00 AM", "12:00 am"},
        {810, "1:30 PM", "1:30 pm"},
        {1320, "10:00 PM", "10:00 pm"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(clockTime(c.minutes, Language::English), utf8(c.english)) << c.minutes;
        EXPECT_EQ(clockTime(c.minutes, Language::Hindi), utf8(c.hindi)) << c.minutes;
    }
    // clockOf() takes a date and time instead of minutes: 4 hours and 300 seconds after 10:00 is
    // 14:05.
    EXPECT_EQ(clockOf(chatMorning(4 * 3600 + 300), Language::English), u"2:05 PM"_s);
}

TEST(ChatTexts, DaysCountCalendarDaysFromNow)
{
    const QDateTime now = chatMorning(); // Saturday 14 March 2026, 10:00
    // The calendar date decides, not the hours passed. Nine hours back is 01:00 on the same date,
    // so "Today"; eleven hours back is 23:00 on the 13th, so "Yesterday", though less than a day
    // ago. A future day has no word of its own and shows its date.
    const struct
    {
        const char *name;
        QDateTime time;
        const char *english;
        const char *hindi;
    } cases[] = {
        {"earlier today", chatMorning(-9 * 3600), "Today", "आज"},
        {"last evening", chatMorning(-11 * 3600), "Yesterday", "कल"},
        {"two days back", chatMorning(-2 * 86400), "Mar 12, 2026", "12 मार्च 2026"},
        {"tomorrow", chatMorning(86400), "Mar 15, 2026", "15 मार्च 2026"},
    };
    installHindiTexts();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chatDay(c.time, now, Language::English), utf8(c.english));
        EXPECT_EQ(chatDay(c.time, now, Language::Hindi), utf8(c.hindi));
    }
}

TEST(ChatTexts, ListTimesAreClockWeekdayOrDate)
{
    const QDateTime now = chatMorning();
    // The weekday is used up to six days back. Seven days back is a Saturday like today, so its
    // name would be ambiguous and the date is shown instead. Tomorrow shows its weekday here,
    // where chatDay() gives a date.
    const struct
    {
        const char *name;
        QDateTime time;
        const char *english;
        const char *hindi;
    } cases[] = {
        {"earlier today", chatMorning(-45 * 60), "9:15 AM", "9:15 am"},
        {"yesterday", chatMorning(-86400), "Fri", "शुक्र"},
        {"six days back", chatMorning(-6 * 86400), "Sun", "रवि"},
        {"seven days back", chatMorning(-7 * 86400), "Mar 7", "7 मार्च"},
        {"tomorrow", chatMorning(86400), "Sun", "रवि"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chatTime(c.time, now, Language::English), utf8(c.english));
        EXPECT_EQ(chatTime(c.time, now, Language::Hindi), utf8(c.hindi));
    }
}

TEST(ChatTexts, FirstNameIsTheFirstWord)
{
    // Leading spaces are skipped and the run of spaces after the word ends it.
    EXPECT_EQ(firstName(u"  Asha   Verma "_s), u"Asha"_s);
    EXPECT_EQ(firstName(u"Ravi"_s), u"Ravi"_s);
    // Without any word the result is empty, so callers must cope with an empty name.
    EXPECT_EQ(firstName(u"   "_s), QString());
    EXPECT_EQ(firstName(QString()), QString());
}

TEST(ChatTexts, LastLineNamesWhoWroteIt)
{
    // Each chat gets a request reason, so the cases with a message also show that the last message
    // is preferred to it.
    const auto chatWith = [](ChatKind kind, std::optional<ChatMessage> last) {
        ChatSummary chat = chatOf(kind);
        chat.requestReason = u"Need help with optics"_s;
        chat.lastMessage = last;
        return chat;
    };
    ChatMessage own = chatText(u"m1"_s, u"st-1"_s, u" hi "_s, chatMorning());
    own.mine = true;
    // A deleted message drops the "You: " prefix, even when it is the user's own.
    ChatMessage ownDeleted = own;
    ownDeleted.deleted = true;
    ChatMessage nameless = chatText(u"m2"_s, u"st-2"_s, u"hi"_s, chatMorning());
    // A group message without a sender name shows the text alone, not a stray ": " before it.
    nameless.senderName.clear();
    const ChatMessage ravi = chatText(u"m3"_s, u"ravi"_s, u"hi"_s, chatMorning());
    // The same message from Ravi reads "RAVI: hi" in a group but "hi" in a direct chat, where the
    // sender is clear. System lines get no prefix even in a group, since they name the member
    // themselves.
    const struct
    {
        const char *name;
        ChatSummary chat;
        const char *english;
        const char *hindi;
    } cases[] = {
        {"no messages", chatWith(ChatKind::Direct, std::nullopt), "Need help with optics",
            "Need help with optics"},
        {"own", chatWith(ChatKind::Direct, own), "You: hi", "आप: hi"},
        {"own deleted", chatWith(ChatKind::Direct, ownDeleted), "This message was deleted",
            "यह संदेश हटा दिया गया"},
        {"group", chatWith(ChatKind::Group, ravi), "RAVI: hi", "RAVI: hi"},
        {"group nameless", chatWith(ChatKind::Group, nameless), "hi", "hi"},
        {"direct", chatWith(ChatKind::Direct, ravi), "hi", "hi"},
        {"system", chatWith(ChatKind::Group, chatSystem(u"s1"_s, u"left"_s, u"Ravi"_s, chatMorning())),
            "Ravi left", "Ravi ने ग्रुप छोड़ा"},
    };
    installHindiTexts();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lastLine(c.chat, Language::English), utf8(c.english));
        EXPECT_EQ(lastLine(c.chat, Language::Hindi), utf8(c.hindi));
    }
    // Neither a message nor a request reason: the line is empty.
    EXPECT_EQ(lastLine(ChatSummary{}, Language::English), QString());
}

TEST(ChatTexts, TimeLeftCountsWholeHoursOrAtLeastOneMinute)
{
    // Both units round down: 119 minutes give "1h" and 119 seconds give "1 min". Minutes are used
    // below one hour. Anything under a minute, including zero and a deadline already passed, shows
    // 1 minute, so the text never says 0 or a negative time.
    const struct
    {
        // Minutes and seconds convert to milliseconds without loss, so the table can mix the
        // units.
        std::chrono::milliseconds left;
        const char *english;
        const char *hindi;
    } cases[] = {
        {59min + 59s, "59 min left", "59 मिनट बाकी"},
        {60min, "1h left", "1 घंटे बाकी"},
        {119min, "1h left", "1 घंटे बाकी"},
        {120min, "2h left", "2 घंटे बाकी"},
        {2min, "2 min left", "2 मिनट बाकी"},
        {119s, "1 min left", "1 मिनट बाकी"},
        {30s, "1 min left", "1 मिनट बाकी"},
        {0ms, "1 min left", "1 मिनट बाकी"},
        {-5min, "1 min left", "1 मिनट बाकी"},
    };
    installHindiTexts();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.left.count());
        EXPECT_EQ(timeLeft(c.left, Language::English), utf8(c.english));
        EXPECT_EQ(timeLeft(c.left, Language::Hindi), utf8(c.hindi));
    }
}

TEST(ChatTexts, EmojiOnlyCountsWholeEmojiAndNothingElse)
{
    // Counts what a reader sees as one emoji, not code points. The family is four people linked by
    // three U+200D joiners, the flag is two regional indicators, and a keycap is a plain character
    // closed by U+20E3; each counts as 1. Spaces are ignored, but any other character makes the
    // whole count 0, as do a selector or a joiner with no emoji.
    const struct
    {
        const char *name;
        QString text;
        int count;
    } cases[] = {
        {"thumbs-up", u"👍"_s, 1},
        {"thumbs-up with a skin tone", u"👍🏽"_s, 1},
        {"padded", u"  😀 "_s, 1},
        {"ZWJ family", u"👨\u200D👩\u200D👧\u200D👦"_s, 1},
        {"flag", u"🇮🇳"_s, 1},
        {"subdivision flag", u"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"_s, 1},
        {"keycap", u"1\uFE0F\u20E3"_s, 1},
        {"keycap without the selector", u"#\u20E3"_s, 1},
        {"two with a space", u"👍 🎉"_s, 2},
        {"three together", u"😀😀😀"_s, 3},
        {"digit", u"1"_s, 0},
        {"letter", u"a"_s, 0},
        {"lone selector", u"\uFE0F"_s, 0},
        {"lone joiner", u"\u200D"_s, 0},
        {"emoji and a letter", u"😀a"_s, 0},
        {"emoji and a word", u"👍 ok"_s, 0},
        {"empty", QString(), 0},
        {"blank", u"  \n "_s, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(emojiOnlyCount(c.text), c.count) << c.name;
}

} // namespace
