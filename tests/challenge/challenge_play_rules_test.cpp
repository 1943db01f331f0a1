// The rules of a challenge play: the deadline from the server's seconds, the
// looks of an answered question, the countdown ring, the written weights and
// the result view's lines, in both languages.
#include "../ui/hindi_texts.h"
#include "features/challenge/challenge_play_rules.h"
#include "features/challenge/challenge_play_texts.h"

#include "fake_clock.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::challengePlay;
using namespace Qt::StringLiterals;

namespace {

// The right option is fixed to b, so the cases below name their options against it: b is the right
// one, a and c are wrong. The correct flag is stored as given and not derived from a pick, so a
// caller has to pass a value that fits the option it treats as picked.
ChallengeAnswer rulesAnswer(bool correct, bool timedOut = false)
{
    ChallengeAnswer answer;
    answer.questionId = u"q1"_s;
    answer.correct = correct;
    answer.timedOut = timedOut;
    answer.correctOptionId = u"b"_s;
    return answer;
}

} // namespace

TEST(ChallengePlayRulesTest, TheDeadlineIsTheServersSecondsToTheMillisecond)
{
    // A full epoch value serves as the base, so the rounding is checked at the size of real
    // timestamps. Each result is then read as an offset from it.
    const qint64 now = std::chrono::milliseconds(qvtest::fakeClockStart).count();
    // 12.3456 s is 12345.6 ms, which rounds up to 12346; cutting off the fraction would give
    // 12345.
    EXPECT_EQ(deadlineOf(now, 12.3456) - now, 12346);
    EXPECT_EQ(deadlineOf(now, 0.0005) - now, 1) << "halves round away from zero";
    EXPECT_EQ(deadlineOf(now, 0) - now, 0);
    EXPECT_DOUBLE_EQ(secondsLeftUntil(now + 3200, now), 3.2);
    // 3200 − 3500 is −300 ms, so a passed deadline gives a negative count. It is not clamped here:
    // ringShare and ringSeconds turn −0.3 into 0 themselves, as the ring cases show.
    EXPECT_DOUBLE_EQ(secondsLeftUntil(now + 3200, now + 3500), -0.3);
    EXPECT_DOUBLE_EQ(secondsLeftUntil(std::nullopt, now), 0);
    EXPECT_EQ(revealPause(true).count(), 1300);
    EXPECT_EQ(revealPause(false).count(), 1900);
}

TEST(ChallengePlayRulesTest, MediaLoadsOnlyOverTheWeb)
{
    // QUrl::resolved puts a relative path on the host but hands an absolute address back as it is,
    // whatever its scheme. The resolver therefore lets file: and javascript: through, and the
    // refusal has to come from mediaAddressOf.
    const auto resolve
        = [](const QString &path) { return QUrl(u"https://api.example.com/"_s).resolved(QUrl(path)); };
    // Each pair holds the path sent and the address expected, where an empty text means no
    // address. The empty path needs its own case: resolving it against the host gives the host's
    // own address, which would then pass as a web address.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {u"/media/q1.jpg"_s, u"https://api.example.com/media/q1.jpg"_s},
        {u"http://cdn.example.com/v.m3u8"_s, u"http://cdn.example.com/v.m3u8"_s},
        {u"file:///etc/passwd"_s, u""_s},
        {u"javascript:alert(1)"_s, u""_s},
        {u"data:image/png;base64,AAAA"_s, u""_s},
        {u""_s, u""_s},
        {std::nullopt, u""_s},
    };
    for (const auto &[path, address] : cases) {
        ChallengeQuestion question;
        question.mediaUrl = path;
        EXPECT_EQ(mediaAddressOf(question, resolve).toString(), address)
            << path.value_or(u"none"_s).toStdString();
    }
}

TEST(ChallengePlayRulesTest, OptionLooks)
{
    // The pick and the answer are separate optionals because they arrive separately: neither while
    // the question is open, the pick alone while the answer is on its way, and an answer without a
    // pick when the time ran out.
    struct Case
    {
        const char *name;
        QString option;
        std::optional<QString> picked;
        std::optional<ChallengeAnswer> answer;
        TileState look;
    };
    // Without an answer only the picked option stands out. Once there is one, b is Right whether
    // it was picked or not, a pick other than b is Wrong, and the rest are Dim. The order matters
    // for a right pick, which has to end as Right and not keep its Picked look.
    const Case cases[] = {
        {"open", u"a"_s, std::nullopt, std::nullopt, TileState::Idle},
        {"tapped, on its way", u"a"_s, u"a"_s, std::nullopt, TileState::Picked},
        {"another was tapped", u"c"_s, u"a"_s, std::nullopt, TileState::Idle},
        {"the right one", u"b"_s, u"a"_s, rulesAnswer(false), TileState::Right},
        {"picked and wrong", u"a"_s, u"a"_s, rulesAnswer(false), TileState::Wrong},
        {"neither", u"c"_s, u"a"_s, rulesAnswer(false), TileState::Dim},
        {"picked and right", u"b"_s, u"b"_s, rulesAnswer(true), TileState::Right},
        {"time ran out: the right one", u"b"_s, std::nullopt, rulesAnswer(false, true), TileState::Right},
        {"time ran out: the rest dim", u"a"_s, std::nullopt, rulesAnswer(false, true), TileState::Dim},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tileStateOf(c.option, c.picked, c.answer), c.look) << c.name;
    // Option positions count from zero, so 0 is A and 3 is D.
    EXPECT_EQ(optionLetter(0), u"A"_s);
    EXPECT_EQ(optionLetter(3), u"D"_s);
}

TEST(ChallengePlayRulesTest, TheRingAndTheBar)
{
    struct Case
    {
        double secondsLeft;
        qint64 questionSeconds;
        bool answered;
        double share;
        bool warns;
        int seconds;
    };
    // The share is the seconds left over the question's seconds, kept within 0 and 1: 3.2 / 20 is
    // 0.16, and 30 / 20 is cut to 1. A question length of 0 is treated like 20, so 10 s gives 0.5.
    // The warning starts at exactly 5 s, and 5.01 s is still calm. The written seconds round up,
    // 3.2 to 4 and 5.01 to 6, and stay between 0 and 999. An answer empties the ring and stops the
    // warning, but ringSeconds takes no such flag and still gives 4.
    const Case cases[] = {
        {10, 20, false, 0.5, false, 10},
        {4, 20, false, 0.2, true, 4},
        {3.2, 20, false, 0.16, true, 4},
        {5, 20, false, 0.25, true, 5},
        {5.01, 20, false, 0.2505, false, 6},
        {10, 0, false, 0.5, false, 10},
        {30, 20, false, 1, false, 30},
        {-0.3, 20, false, 0, true, 0},
        {4, 20, true, 0, false, 4},
        {1200, 0, false, 1, false, 999},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.secondsLeft << " s of " << c.questionSeconds);
        EXPECT_DOUBLE_EQ(ringShare(c.secondsLeft, c.questionSeconds, c.answered), c.share);
        EXPECT_EQ(ringWarns(c.secondsLeft, c.answered), c.warns);
        EXPECT_EQ(ringSeconds(c.secondsLeft), c.seconds);
    }
    // The index counts from zero and an answered question counts as done: index 1 of 4 gives 1/4
    // before the answer and 2/4 after it. A total of 0 gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(progressOf(1, 4, false), 0.25);
    EXPECT_DOUBLE_EQ(progressOf(1, 4, true), 0.5);
    EXPECT_DOUBLE_EQ(progressOf(0, 0, true), 0);
}

TEST(ChallengePlayRulesTest, StreakMultipliersAsWritten)
{
    // A whole multiplier is written bare, any other here with two decimals, so 1.5 becomes 1.50.
    // weightText differs: it writes the same value as 1.5.
    const std::pair<double, QString> multipliers[] = {{2, u"2"_s}, {1.5, u"1.50"_s}, {1.25, u"1.25"_s}};
    for (const auto &[multiplier, text] : multipliers)
        EXPECT_EQ(multiplierText(multiplier), text) << multiplier;
}

TEST(ChallengePlayRulesTest, TheVerdictsWords)
{
    // Installed before the cases run, because they compare Hindi wording as well as English.
    qvtest::installHindiTexts();
    struct Case
    {
        bool correct;
        bool timedOut;
        qint64 speedBonus;
        double multiplier;
        QString headline;
        QString detail;
        QString hindiDetail;
    };
    // The detail joins only the parts that apply. A bonus of 4 and a multiplier of 1.5 give both,
    // with a dot between them; a bonus of 0 and a multiplier of 1 each drop out, and with both
    // gone the detail is empty. Both of the last two rows are incorrect, so only timedOut tells
    // their headlines apart.
    const Case cases[] = {
        {true, false, 4, 1.5, u"Correct!"_s, u"Speed bonus +4 · Streak ×1.50"_s,
            u"तेज़ी का बोनस +4 · लय ×1.50"_s},
        {true, false, 0, 2, u"Correct!"_s, u"Streak ×2"_s, u"लय ×2"_s},
        {true, false, 0, 1, u"Correct!"_s, u""_s, u""_s},
        {false, true, 0, 1, u"Time's up!"_s, u""_s, u""_s},
        {false, false, 0, 1, u"Not quite"_s, u""_s, u""_s},
    };
    for (const Case &c : cases) {
        ChallengeAnswer answer = rulesAnswer(c.correct, c.timedOut);
        answer.speedBonus = c.speedBonus;
        answer.multiplier = c.multiplier;
        EXPECT_EQ(challengePlayTexts::verdictHeadline(answer, Language::English), c.headline);
        EXPECT_EQ(challengePlayTexts::verdictDetail(answer, Language::English), c.detail);
        EXPECT_EQ(challengePlayTexts::verdictDetail(answer, Language::Hindi), c.hindiDetail);
    }
    // The index 1 counts from zero and is shown as 2, while the total is shown as it is.
    EXPECT_EQ(challengePlayTexts::questionLabel(1, 5, Language::English), u"Question 2 of 5"_s);
    EXPECT_EQ(challengePlayTexts::questionLabel(1, 5, Language::Hindi), u"प्रश्न 2 / 5"_s);
    EXPECT_EQ(challengePlayTexts::streakFlame(3, Language::Hindi), u"🔥 लगातार 3"_s);
}

TEST(ChallengePlayRulesTest, TheResultLine)
{
    qvtest::installHindiTexts();
    const auto summaryOf = [](qint64 score, std::optional<qint64> gameScore, std::optional<double> weight,
                               std::optional<QString> rejected = std::nullopt) {
        ChallengeSummary summary;
        summary.score = score;
        summary.gameScore = gameScore;
        summary.gameWeight = weight;
        summary.gameRejected = rejected;
        summary.total = 1;
        return summary;
    };
    struct Case
    {
        const char *name;
        std::optional<ChallengeSummary> summary;
        bool hasLeft;
        QString line;
        QString hindi;
    };
    // Without a summary the line counts the play's own answers, 2 of 5. With a game score and a
    // weight it writes the product, such as 10 × 0.5 = 5. The two relax rows hold the same summary
    // and differ only in hasLeft: a finished round gets the friendly line, one left early the
    // plain 0 × 1 = 0. A refusal wins over a game score of 30, and its reason is shown as received
    // in both languages. A weight without a score gives the line about leaving the app.
    const Case cases[] = {
        {"questions, from the play itself", std::nullopt, true, u"2 of 5 right"_s, u"5 में से 2 सही"_s},
        {"a game that counted", summaryOf(40, 20, 2), false, u"Game score 20 × 2 = 40 points"_s,
            u"खेल स्कोर 20 × 2 = 40 अंक"_s},
        {"a half-weight game", summaryOf(5, 10, 0.5), false, u"Game score 10 × 0.5 = 5 points"_s,
            u"खेल स्कोर 10 × 0.5 = 5 अंक"_s},
        {"a relax game", summaryOf(0, 0, 1), false, u"A relax game — no points, just a fresh mind."_s,
            u"आराम का खेल — अंक नहीं, बस ताज़ा दिमाग़।"_s},
        {"a relax game left early", summaryOf(0, 0, 1), true, u"Game score 0 × 1 = 0 points"_s,
            u"खेल स्कोर 0 × 1 = 0 अंक"_s},
        {"a refused round", summaryOf(0, 30, 2, u"too fast"_s), false,
            u"This round could not be counted: too fast"_s, u"यह राउंड गिना नहीं जा सका: too fast"_s},
        {"a game without its score", summaryOf(0, std::nullopt, 2), true,
            u"You left the app, so this challenge ended here. What you answered counts."_s,
            u"आपने ऐप छोड़ा, इसलिए यह चैलेंज यहीं ख़त्म हो गया। आपके दिए जवाब गिने गए।"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ChallengePlay play;
        play.total = 5;
        play.correctCount = 2;
        play.summary = c.summary;
        // The outcome holds no language; one outcome is worded twice, so both texts must come from
        // the same decision.
        const Outcome outcome = outcomeOf(play, c.hasLeft);
        EXPECT_EQ(challengePlayTexts::resultLine(outcome, Language::English), c.line);
        EXPECT_EQ(challengePlayTexts::resultLine(outcome, Language::Hindi), c.hindi);
    }
}

TEST(ChallengePlayRulesTest, EndedScoreRankAndTheNextDrop)
{
    ChallengePlay play;
    play.playId = u"p"_s;
    play.dropId = u"d1"_s;
    play.total = 5;
    play.index = 2;
    play.score = 120;
    play.correctCount = 1;
    play.streak = 2;
    // Ending a play moves the index from 2 to the total of 5 and clears the streak, but keeps the
    // points already earned.
    const ChallengePlay ended = endedHere(play);
    EXPECT_TRUE(ended.finished);
    EXPECT_EQ(ended.index, 5);
    EXPECT_EQ(ended.streak, 0);
    EXPECT_EQ(ended.score, 120);
    const Outcome left = outcomeOf(ended, true);
    EXPECT_TRUE(left.ended);
    EXPECT_EQ(left.score, 120);

    ChallengeSummary summary;
    summary.score = 300;
    summary.endedEarly = true;
    summary.rank = 3;
    summary.previousRank = 7;
    play.summary = summary;
    // The student has not left according to the second argument, so ended has to come from the
    // summary's endedEarly. The summary's score of 300 also replaces the play's own 120.
    const Outcome outcome = outcomeOf(play, false);
    EXPECT_TRUE(outcome.ended) << "the server says it ended early";
    EXPECT_EQ(outcome.score, 300) << "the summary's score";
    EXPECT_EQ(outcome.rank, 3);
    EXPECT_EQ(outcome.previousRank, 7);

    const auto drop = [](const QString &id, bool inProgress) {
        ChallengeDrop made;
        made.dropId = id;
        made.inProgress = inProgress;
        return made;
    };
    // After d1, the next entry d2 is already in progress and is passed over, so d3 is the answer.
    // A queue that holds only the drop just played gives nothing.
    const QList<ChallengeDrop> queue{drop(u"d1"_s, false), drop(u"d2"_s, true), drop(u"d3"_s, false)};
    EXPECT_EQ(nextDropAfter(queue, u"d1"_s)->dropId, u"d3"_s);
    EXPECT_FALSE(nextDropAfter({drop(u"d1"_s, false)}, u"d1"_s));
}
