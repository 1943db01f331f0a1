/*
 * Checks the rules that decide where a live test is shown, which keys act on it and what its pill
 * says, with no window and no hub. Each test walks a table: a row describes a situation, the loop
 * builds the matching state from scratch, and one call's result is compared with the row. Because
 * no state passes from one row to the next, rows can be added or reordered freely. SCOPED_TRACE
 * puts the row's name or values into a failure's message.
 */
#include "live_test/live_test_layer_rules.h"
#include "live_test/live_test_layer_texts.h"
#include "live_test/live_test_texts.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The route decides first, and by its path: "/live/x" inside a course page's query still gives
// "page", as does "/live" with nothing after it. On a class route a width of 1000 or more gives
// "desk" whatever the height. Below that the shape decides: 999x998 is wider than tall and gives
// "band", while the square 700x700 already gives "dock".
TEST(LiveTestLayerRules, ModeFollowsTheRouteAndTheWindow)
{
    const struct
    {
        const char *location;
        double width;
        double height;
        const char *mode;
    } cases[] = {
        {"/?tab=2", 1280, 800, "page"},
        {"/live", 1280, 800, "page"},
        {"/course/c1?from=/live/x", 360, 640, "page"},
        {"/live/mat-1", 1000, 700, "desk"},
        {"/live/mat-1?t=3", 1000, 1400, "desk"},
        {"/live/mat-1", 999, 700, "band"},
        {"/live/mat-1", 999, 998, "band"},
        {"/live/mat-1", 700, 700, "dock"},
        {"/live/mat-1", 360, 640, "dock"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(
            std::string(c.location) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(liveTestModeName(
                      liveTestMode(onLiveClassRoute(QString::fromLatin1(c.location)), c.width, c.height)),
            QString::fromLatin1(c.mode));
    }
}

// Ids run o1, o2, o3 in list order, and the key table's expected ids depend on that. With
// `options` 0 the list stays empty, as the numeric row needs.
LiveQuestion optionsQuestion(const QString &type, int options)
{
    LiveQuestion question;
    question.questionId = u"q1"_s;
    question.type = type;
    for (int i = 0; i < options; ++i) {
        LiveOption option;
        option.id = u"o"_s + QString::number(i + 1);
        question.options.append(option);
    }
    return question;
}

// Digits 1 to 4 and letters A to D pick an option by position, provided the question has one
// there: B with a single option passes. 5 and E pass even with six options. Enter acts only on a
// multi-choice question with at least one tick.
TEST(LiveTestLayerRules, KeysActOnlyOnAnOpenUnsentChoice)
{
    using Kind = LiveKeyAction::Kind;
    const struct
    {
        const char *name;
        const char *type;
        int options;
        int key;
        Kind kind;
        const char *optionId;
        // Rows are filled by position, so the defaulted members come last and a row spells out
        // values only up to the one it changes. A new member belongs at the end, or the later
        // values of existing rows shift.
        QStringList selected = {};
        const char *questionState = "OPEN";
        bool submitted = false;
        bool autoRepeat = false;
        bool editingText = false;
        bool noQuestion = false;
    } cases[] = {
        {"2 on three options sends the second", "MCQ_SINGLE", 3, Qt::Key_2, Kind::Answer, "o2"},
        {"keypad 1 sends the first", "MCQ_SINGLE", 3, Qt::Key_1, Kind::Answer, "o1"},
        {"D on four options sends the fourth", "MCQ_SINGLE", 4, Qt::Key_D, Kind::Answer, "o4"},
        {"B with one option passes", "MCQ_SINGLE", 1, Qt::Key_B, Kind::Pass, ""},
        {"5 is no option key", "MCQ_SINGLE", 6, Qt::Key_5, Kind::Pass, ""},
        {"E is no option key", "MCQ_SINGLE", 6, Qt::Key_E, Kind::Pass, ""},
        {"C on multi-choice ticks", "MCQ_MULTI", 3, Qt::Key_C, Kind::Toggle, "o3"},
        {"Enter on single choice passes", "MCQ_SINGLE", 3, Qt::Key_Return, Kind::Pass, ""},
        {"Enter on multi-choice without a tick passes", "MCQ_MULTI", 3, Qt::Key_Return, Kind::Pass, ""},
        {"Enter sends the ticks", "MCQ_MULTI", 3, Qt::Key_Return, Kind::SendSelection, "", {u"o1"_s}},
        {"keypad Enter sends the ticks", "MCQ_MULTI", 3, Qt::Key_Enter, Kind::SendSelection, "", {u"o2"_s}},
        {"numeric passes", "NUMERIC", 0, Qt::Key_1, Kind::Pass, ""},
        {"numeric with options passes", "NUMERIC", 3, Qt::Key_A, Kind::Pass, ""},
        {"auto-repeat is ignored", "MCQ_SINGLE", 3, Qt::Key_1, Kind::Pass, "", {}, "OPEN", false, true},
        {"a text field's focus passes", "MCQ_SINGLE", 3, Qt::Key_1, Kind::Pass, "", {}, "OPEN", false, false,
            true},
        {"after sending passes", "MCQ_SINGLE", 3, Qt::Key_1, Kind::Pass, "", {}, "OPEN", true},
        {"locked passes", "MCQ_SINGLE", 3, Qt::Key_1, Kind::Pass, "", {}, "LOCKED"},
        {"revealed passes", "MCQ_MULTI", 3, Qt::Key_Return, Kind::Pass, "", {u"o1"_s}, "REVEALED"},
        {"no question passes", "MCQ_SINGLE", 3, Qt::Key_1, Kind::Pass, "", {}, "OPEN", false, false, false,
            true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LiveTestState state;
        state.sessionId = u"s1"_s;
        state.questionState = QString::fromLatin1(c.questionState);
        // Without a question the state still says OPEN and unsent, so the row shows that the
        // missing question alone makes the key pass.
        if (!c.noQuestion)
            state.question = optionsQuestion(QString::fromLatin1(c.type), c.options);
        state.selected = c.selected;
        state.submitted = c.submitted;
        const LiveKeyAction action = liveTestKeyAction(state, c.key, c.autoRepeat, c.editingText);
        EXPECT_EQ(action.kind, c.kind);
        EXPECT_EQ(action.optionId, QString::fromLatin1(c.optionId));
    }
}

TEST(LiveTestLayerRules, PillStatus)
{
    LiveQuestion third;
    // The index counts from zero, so index 2 of 5 reads "Question 3 of 5".
    third.index = 2;
    third.total = 5;
    const struct
    {
        const char *name;
        bool joining;
        bool question;
        bool revealed;
        bool canOpen;
        const char *status;
    } cases[] = {
        {"joining", true, false, false, false, "Joining…"},
        {"before the first question", false, false, false, false,
            "You're in! Waiting for your teacher to show the first question"},
        {"between questions", false, true, true, false, "You're in! Waiting for the next question"},
        {"folded", false, true, true, true, "Question 3 of 5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LiveTestState state;
        state.sessionId = u"s1"_s;
        state.joining = c.joining;
        if (c.question)
            state.question = third;
        // An empty reveal is enough, since only its presence counts here. The last two rows have
        // the same question and reveal and differ in `canOpen` alone: true names the question,
        // false says to wait for the next one.
        if (c.revealed)
            state.revealed = LiveRevealed();
        // The joining text holds a non-ASCII ellipsis, so the expected text is read as UTF-8.
        EXPECT_EQ(liveTestPillStatus(state, c.canOpen, Language::English), QString::fromUtf8(c.status));
    }
    EXPECT_EQ(liveTestFacts(10, 20, Language::English), u"10 questions · 20 seconds each"_s);
}

} // namespace
