/*
 * Compares the title and the one-line description of seven game kinds, in English and in Hindi,
 * with literal copies of the wording. The Hindi texts are installed first; then one loop walks a
 * table and asks for both languages of each row. A change to one of these strings has to be made
 * in the table too.
 */
#include "features/games/game_texts.h"

#include "hindi_texts.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

TEST(GameTexts, EveryKindIsNamedAndDescribedInBothLanguages)
{
    // Runs before the first lookup, since the Hindi rows are compared with what the installed
    // texts return.
    qvtest::installHindiTexts();
    struct Case
    {
        GameKind kind;
        QString title;
        QString hindiTitle;
        QString about;
        QString hindiAbout;
    };
    const Case cases[] = {
        {GameKind::MemoryMatch, u"Memory Match"_s, u"मेमोरी मैच"_s,
            u"Turn two cards at a time and find every pair."_s, u"एक बार में दो कार्ड पलटिए और सारे जोड़े ढूँढिए।"_s},
        {GameKind::Schulte, u"Schulte Grid"_s, u"शुल्टे ग्रिड"_s,
            u"Tap the numbers in order, as fast as you can."_s,
            u"संख्याएँ क्रम से, जितनी जल्दी हो सके, टैप कीजिए।"_s},
        {GameKind::QuickMath, u"Quick Math"_s, u"क्विक मैथ"_s,
            u"Solve as many sums as you can — keep a streak."_s,
            u"जितने हो सकें सवाल हल कीजिए — लगातार सही रखिए।"_s},
        {GameKind::PatternLogic, u"Pattern Logic"_s, u"पैटर्न लॉजिक"_s, u"What comes next in the sequence?"_s,
            u"क्रम में आगे क्या आएगा?"_s},
        {GameKind::OddOneOut, u"Odd One Out"_s, u"अलग कौन"_s, u"Spot the one that is different."_s,
            u"जो अलग है उसे पहचानिए।"_s},
        {GameKind::Breathing, u"Breathing"_s, u"सांस का अभ्यास"_s, u"Box breathing, 4-4-4-4, to calm down."_s,
            u"शांत होने के लिए 4-4-4-4 बॉक्स ब्रीदिंग।"_s},
        {GameKind::BubblePop, u"Bubble Pop"_s, u"बबल पॉप"_s, u"Pop floating bubbles. No score, just calm."_s,
            u"तैरते बुलबुले फोड़िए। स्कोर नहीं, बस सुकून।"_s},
    };
    // The loop knows just the kinds listed above, so a new kind needs a row of its own. EXPECT
    // rather than ASSERT lets the later rows run after a mismatch.
    for (const Case &c : cases) {
        EXPECT_EQ(GameTexts::title(c.kind, Language::English), c.title);
        EXPECT_EQ(GameTexts::title(c.kind, Language::Hindi), c.hindiTitle);
        EXPECT_EQ(GameTexts::about(c.kind, Language::English), c.about);
        EXPECT_EQ(GameTexts::about(c.kind, Language::Hindi), c.hindiAbout);
    }
}

} // namespace
