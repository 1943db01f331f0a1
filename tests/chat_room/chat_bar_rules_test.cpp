// The chat room bars' rules: which button ends the composer's row and how
// long its text may grow.
#include "features/chat/chat_bar_rules.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

// Camera is the answer only when all three inputs are blank: no text beyond whitespace, no file
// and no send in progress. Any one of them gives Send, as the last three cases show one at a time.
TEST(ChatBarRules, TheCameraStandsInForSendWhileNothingWouldBeSent)
{
    const struct
    {
        const char *name;
        QString input;
        bool file;
        bool sending;
        ComposerEnd end;
    } cases[] = {
        {"empty", u""_s, false, false, ComposerEnd::Camera},
        {"spaces and new lines", u"  \n\t "_s, false, false, ComposerEnd::Camera},
        {"text", u" hi "_s, false, false, ComposerEnd::Send},
        {"a file alone", u""_s, true, false, ComposerEnd::Send},
        {"a send under way, field emptied", u""_s, false, true, ComposerEnd::Send},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(composerEnd(c.input, c.file, c.sending), c.end);
    }
}

TEST(ChatBarRules, TheInputHoldsTwoThousandCharactersAsAReaderCountsThem)
{
    // The letters fill the limit exactly, so the "one over" case loses just its final b.
    const QString letters(chatInputLimit, u'a');
    // A family emoji is several code points joined: one character.
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
    // An e and a combining accent are two code units but one character. The family above is eight
    // units, so the kept emoji case is seven units longer than chatInputLimit by QString::size().
    // Clipping by code units would cut it apart.
    const QString accented = u"e\u0301"_s;
    const struct
    {
        const char *name;
        QString text;
        QString kept;
    } cases[] = {
        {"at the limit", letters, letters},
        {"one over", letters + u"b"_s, letters},
        {"emoji count once", QString(chatInputLimit - 1, u'a') + family + family,
            QString(chatInputLimit - 1, u'a') + family},
        {"a mark stays with its letter", QString(chatInputLimit - 1, u'a') + accented + u"x"_s,
            QString(chatInputLimit - 1, u'a') + accented},
        {"short", u"hello"_s, u"hello"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clippedChatInput(c.text), c.kept);
    }
}
