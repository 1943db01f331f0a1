/*
 * Checks the functions that turn a live test's state into what the question panel shows: the look
 * of the options, the status line, the countdown, the reading of typed numbers, badges and the
 * picture address. The tests are tables of input and expected output, with no hub, clock or window
 * involved. The option and status cases build their state through panelState(), so that the
 * question, what was ticked, what was sent and the reveal fit together.
 */
#include "live_test/live_test_panel_rules.h"
#include "live_test/live_test_panel_texts.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// A question "q1" with options a, b and c in `questionState`; `revealedFor`
// names the question a reveal is about ("" for no reveal), which held "a"
// right and "b" as the student's own.
LiveTestState panelState(const QString &questionState, const QStringList &selected, const QStringList &sent,
    const QString &revealedFor = {})
{
    LiveTestState state;
    LiveQuestion question;
    question.questionId = u"q1"_s;
    for (const QString &id : {u"a"_s, u"b"_s, u"c"_s})
        question.options.append(LiveOption{id, id});
    state.question = question;
    state.questionState = questionState;
    state.selected = selected;
    state.myOptionIds = sent;
    // Derived from the sent options, so a case cannot have sent something without counting as
    // submitted.
    state.submitted = !sent.isEmpty();
    if (!revealedFor.isEmpty()) {
        LiveRevealed revealed;
        revealed.questionId = revealedFor;
        revealed.correctOptionIds = {u"a"_s};
        revealed.yourOptionIds = sent;
        // Right means exactly the one option "a"; an empty list compares unequal and so gives
        // false.
        revealed.correct = sent == QStringList{u"a"_s};
        state.revealed = revealed;
    }
    return state;
}

TEST(LiveTestPanelRules, OptionLooksAndStatus)
{
    const QStringList none;
    const QStringList a{u"a"_s};
    const QStringList b{u"b"_s};
    // `selected` holds ticks not yet sent, `sent` what went to the hub, and either one makes an
    // option Picked. While the question is open, the unpicked options stay Idle until an answer is
    // sent and then turn Dim. A reveal judges only when its question id matches: with "q0" against
    // the shown "q1", b stays Picked and the status stays LockedIn, although the state says
    // REVEALED. An empty answer after a matching reveal is NoAnswer, not Wrong.
    const struct
    {
        const char *name;
        LiveTestState state;
        LiveLook lookA, lookB, lookC;
        LiveStatus status;
    } cases[] = {
        {"open, nothing chosen", panelState(u"OPEN"_s, none, none), LiveLook::Idle, LiveLook::Idle,
            LiveLook::Idle, LiveStatus::None},
        {"open, b ticked", panelState(u"OPEN"_s, b, none), LiveLook::Idle, LiveLook::Picked, LiveLook::Idle,
            LiveStatus::None},
        {"open, b sent", panelState(u"OPEN"_s, none, b), LiveLook::Dim, LiveLook::Picked, LiveLook::Dim,
            LiveStatus::LockedIn},
        {"locked, b sent", panelState(u"LOCKED"_s, none, b), LiveLook::Dim, LiveLook::Picked, LiveLook::Dim,
            LiveStatus::TimeUp},
        {"locked, nothing sent", panelState(u"LOCKED"_s, b, none), LiveLook::Dim, LiveLook::Picked,
            LiveLook::Dim, LiveStatus::TimeUp},
        {"revealed, b wrong", panelState(u"REVEALED"_s, none, b, u"q1"_s), LiveLook::Correct, LiveLook::Wrong,
            LiveLook::Dim, LiveStatus::Wrong},
        {"revealed, a right", panelState(u"REVEALED"_s, none, a, u"q1"_s), LiveLook::Correct, LiveLook::Dim,
            LiveLook::Dim, LiveStatus::Correct},
        {"revealed, no answer", panelState(u"REVEALED"_s, none, none, u"q1"_s), LiveLook::Correct,
            LiveLook::Dim, LiveLook::Dim, LiveStatus::NoAnswer},
        {"a reveal of another question", panelState(u"REVEALED"_s, none, b, u"q0"_s), LiveLook::Dim,
            LiveLook::Picked, LiveLook::Dim, LiveStatus::LockedIn},
        {"no question state, nothing sent", panelState(u"NONE"_s, none, none), LiveLook::Dim, LiveLook::Dim,
            LiveLook::Dim, LiveStatus::TimeUp},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(liveOptionLook(c.state, u"a"_s), c.lookA);
        EXPECT_EQ(liveOptionLook(c.state, u"b"_s), c.lookB);
        EXPECT_EQ(liveOptionLook(c.state, u"c"_s), c.lookC);
        EXPECT_EQ(liveStatusOf(c.state), c.status);
    }

    // Sent options count as the student's own even when the server's record
    // of them is empty.
    LiveTestState lost = panelState(u"REVEALED"_s, none, b, u"q1"_s);
    // `myOptionIds` still holds "b" here; without falling back to it the tile would be Dim and the
    // status NoAnswer.
    lost.revealed->yourOptionIds.clear();
    EXPECT_EQ(liveOptionLook(lost, u"b"_s), LiveLook::Wrong);
    EXPECT_EQ(liveStatusOf(lost), LiveStatus::Wrong);
}

TEST(LiveTestPanelRules, Countdown)
{
    LiveQuestion own;
    own.timeLimitMs = 12'000;
    const LiveQuestion plain;
    // The question's own limit of 12 s beats the test's 30 s. Without one the seconds are turned
    // into milliseconds, and 0 s gives 1 ms, so that dividing by the full time stays defined.
    EXPECT_EQ(liveFullTimeMs(own, 30), 12'000);
    EXPECT_EQ(liveFullTimeMs(plain, 30), 30'000);
    EXPECT_EQ(liveFullTimeMs(plain, 0), 1);
    // The fraction is the time left over the full time, kept within 0 and 1: 40 s of 30 s gives
    // 1.0, and a negative time left gives 0.0.
    EXPECT_DOUBLE_EQ(liveTimerFraction(15'000, 30'000), 0.5);
    EXPECT_DOUBLE_EQ(liveTimerFraction(40'000, 30'000), 1.0);
    EXPECT_DOUBLE_EQ(liveTimerFraction(-5, 30'000), 0.0);

    // Seconds round up, so 0 appears only when no time is left: 0.51 of 30 s is 15.3 and shows 16,
    // and 0.001 of it is 0.03 and shows 1. The tone changes on the boundary itself: exactly 0.5 is
    // already Amber and exactly 0.2 already Coral.
    const struct
    {
        double fraction;
        qint64 full;
        int seconds;
        LiveTimerTone tone;
    } cases[] = {
        {1.0, 30'000, 30, LiveTimerTone::Teal},
        {0.51, 30'000, 16, LiveTimerTone::Teal},
        {0.5, 30'000, 15, LiveTimerTone::Amber},
        {0.21, 30'000, 7, LiveTimerTone::Amber},
        {0.2, 30'000, 6, LiveTimerTone::Coral},
        {0.001, 30'000, 1, LiveTimerTone::Coral},
        {0.0, 30'000, 0, LiveTimerTone::Coral},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(liveTimerSeconds(c.fraction, c.full), c.seconds);
        EXPECT_EQ(liveTimerTone(c.fraction), c.tone);
    }
    EXPECT_EQ(liveSecondsLabel(16, Language::English), u"16s"_s);
}

TEST(LiveTestPanelRules, NumbersTypedAndShown)
{
    // A lone comma that cannot group digits is a decimal comma, so "2,5" is 2.5, while commas that
    // group in threes, or as in "1,00,000", are dropped. The reading appears when a comma made the
    // number differ from what was typed. Among the inputs that give no number, "1,2,3" gets a
    // hint, but "-", the empty field and "1.2.3" stay silent.
    const struct
    {
        const char *typed;
        std::optional<double> sent;
        const char *reading;
    } cases[] = {
        {"2,5", 2.5, "Will be sent as 2.5"},
        // Commas that group digits keep the number whole: not 1, locked in.
        {"1,000", 1000.0, "Will be sent as 1000"},
        {"1,00,000", 100'000.0, "Will be sent as 100000"},
        {"-12.5", -12.5, ""},
        {" 7 ", 7.0, ""},
        {"-", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"1,2,3", std::nullopt, "This does not read as a number yet."},
        {"1.2.3", std::nullopt, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(liveNumberToSend(QString::fromUtf8(c.typed)), c.sent);
        EXPECT_EQ(
            liveNumberReading(QString::fromUtf8(c.typed), Language::English), QString::fromUtf8(c.reading));
    }

    // Numbers are written without an exponent and without a trailing ".0": 1e-7 becomes
    // "0.0000001" and 12 stays "12".
    const struct
    {
        double value;
        const char *text;
    } plain[] = {{12, "12"}, {-3, "-3"}, {2.5, "2.5"}, {0.1, "0.1"}, {1e-7, "0.0000001"}};
    for (const auto &c : plain)
        EXPECT_EQ(livePlain(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(LiveTestPanelRules, BadgesAndPicture)
{
    // A badge name that is not known, here "PLATINUM", falls back to the whole bronze look, and
    // its label follows because it is taken from the look's kind.
    const struct
    {
        const char *badge;
        LiveBadgeLook look;
        const char *name;
    } badges[] = {
        {"GOLD", {LiveBadgeKind::Gold, 0xFFFFD54F, 0xFFB8860B}, "Gold badge"},
        {"SILVER", {LiveBadgeKind::Silver, 0xFFE3E8EC, 0xFF8A97A0}, "Silver badge"},
        {"BRONZE", {LiveBadgeKind::Bronze, 0xFFE0A872, 0xFF8C5A2B}, "Bronze badge"},
        {"PLATINUM", {LiveBadgeKind::Bronze, 0xFFE0A872, 0xFF8C5A2B}, "Bronze badge"},
    };
    for (const auto &c : badges) {
        SCOPED_TRACE(c.badge);
        const LiveBadgeLook look = liveBadgeLook(QString::fromUtf8(c.badge));
        EXPECT_EQ(look, c.look);
        EXPECT_EQ(liveBadgeName(look.kind, Language::English), QString::fromUtf8(c.name));
    }

    // QUrl::resolved() completes a relative address but returns one with its own scheme unchanged,
    // and turns an empty one into the base address. The empty results expected for "file:",
    // "data:" and "" must therefore come from livePictureAddress() itself.
    const auto resolve
        = [](const QString &address) { return QUrl(u"http://backend.test/"_s).resolved(QUrl(address)); };
    // An empty `shown` means no picture. The video case has an address that would resolve well, so
    // its kind alone rules it out.
    const struct
    {
        const char *kind;
        const char *url;
        const char *shown;
    } pictures[] = {
        {"IMAGE", "media/a.png", "http://backend.test/media/a.png"},
        {"IMAGE", "https://cdn.test/b.png", "https://cdn.test/b.png"},
        {"IMAGE", "file:///etc/passwd", ""},
        {"IMAGE", "data:image/png;base64,AAAA", ""},
        {"IMAGE", "", ""},
        {"VIDEO", "media/a.mp4", ""},
    };
    for (const auto &c : pictures) {
        SCOPED_TRACE(c.url);
        LiveQuestion question;
        question.mediaKind = QString::fromUtf8(c.kind);
        question.mediaUrl = QString::fromUtf8(c.url);
        EXPECT_EQ(livePictureAddress(question, resolve).toString(), QString::fromUtf8(c.shown));
    }
}

} // namespace
