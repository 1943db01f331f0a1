// The attempt's pure rules: numeric answers, restored values, highlight
// ranges and spans, the two clocks.
#include "features/exams/attempt_rules.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Each row pairs a typed text with the number to send and whether its reading is unclear. One
// comma followed by exactly three digits groups thousands, so "1,000" is 1000, unless the number
// starts with a zero: "0,500" is 0.5.
TEST(AttemptRules, NumericAnswersReadCommasAsDecimalOrGrouping)
{
    const struct
    {
        QString typed;
        std::optional<double> sent;
        // True in each row with a comma, even where no number can be read ("1,2,3"), and false in
        // the rest.
        bool unclear;
    } cases[] = {
        {u"3,5"_s, 3.5, true},
        {u"-3,5"_s, -3.5, true},
        {u"0,500"_s, 0.5, true},
        {u"1,000"_s, 1000, true},
        {u"1,00,000"_s, 100000, true},
        {u"12,34,567"_s, 1234567, true},
        {u"12,345.5"_s, 12345.5, true},
        {u"1,234,567"_s, 1234567, true},
        {u"1,2,3"_s, std::nullopt, true},
        {u"1,5.2"_s, std::nullopt, true},
        {u" 42 "_s, 42, false},
        {u"2.5"_s, 2.5, false},
        {u".5"_s, 0.5, false},
        {u"-"_s, std::nullopt, false},
        {u""_s, std::nullopt, false},
        {u"1-2"_s, std::nullopt, false},
        {u"1.2.3"_s, std::nullopt, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(numericValueOf(c.typed), c.sent) << c.typed.toStdString();
        EXPECT_EQ(numericReadingUnclear(c.typed), c.unclear) << c.typed.toStdString();
    }
}

TEST(AttemptRules, SavedNumbersAndAnswersReadBack)
{
    EXPECT_EQ(numericTextOf(12.0), u"12"_s);
    EXPECT_EQ(numericTextOf(2.5), u"2.5"_s);
    EXPECT_EQ(numericTextOf(-0.1), u"-0.1"_s);
    // QString compares null and empty as equal, so either passes here.
    EXPECT_EQ(numericTextOf(std::nullopt), QString());

    // Spaces alone do not count as an answer, while one filled blank among empty ones does.
    EXPECT_FALSE((AnswerState{{}, u"   "_s, {u" "_s, u""_s}}).isAnswered());
    EXPECT_TRUE((AnswerState{{}, {}, {u""_s, u"x"_s, u""_s}}).isAnswered());
    EXPECT_TRUE((AnswerState{{u"a"_s}, {}, {}}).isAnswered());
}

TEST(AttemptRules, HighlightsMergeAndCutThePassageIntoRuns)
{
    // Ends are exclusive, so ranges that only touch at 10 become one.
    EXPECT_EQ(mergeRanges({{5, 10}, {10, 14}}), (QList<CharRange>{{5, 14}}));
    EXPECT_EQ(mergeRanges({{14, 5}}), (QList<CharRange>{{5, 14}}));
    // The empty 3..3 and the negative -1..4 are dropped whole; clamping the latter to 0..4 would
    // make the first range start at 0.
    EXPECT_EQ(mergeRanges({{3, 3}, {-1, 4}, {20, 30}, {2, 6}, {4, 8}}), (QList<CharRange>{{2, 8}, {20, 30}}));

    // Unmerged 2..5 and 4..9 over ten letters: the second starts inside
    // the first and is skipped.
    EXPECT_EQ(
        highlightSpans(10, {{2, 5}, {4, 9}}), (QList<TextSpan>{{0, 2, false}, {2, 5, true}, {5, 10, false}}));
    // The end at 40 is cut to the passage's length of 10, and the empty range adds no span.
    EXPECT_EQ(highlightSpans(10, {{8, 40}, {3, 3}}), (QList<TextSpan>{{0, 8, false}, {8, 10, true}}));
    EXPECT_EQ(highlightSpans(10, {}), (QList<TextSpan>{{0, 10, false}}));
    EXPECT_TRUE(highlightSpans(0, {{0, 2}}).isEmpty());
}

TEST(AttemptRules, ClocksReadAsTheyShow)
{
    // Below an hour the countdown pads its minutes to two digits and the listening clock does not.
    // From 3600 seconds both read alike: 3723 is 1 hour, 2 minutes and 3 seconds.
    const struct
    {
        qint64 seconds;
        QString countdown;
        QString listening;
    } cases[] = {
        {7, u"00:07"_s, u"0:07"_s},
        {61, u"01:01"_s, u"1:01"_s},
        {65, u"01:05"_s, u"1:05"_s},
        {3599, u"59:59"_s, u"59:59"_s},
        {3600, u"1:00:00"_s, u"1:00:00"_s},
        {3723, u"1:02:03"_s, u"1:02:03"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(countdownText(c.seconds), c.countdown) << c.seconds;
        EXPECT_EQ(listeningClockText(std::chrono::seconds(c.seconds)), c.listening) << c.seconds;
    }
}

} // namespace
