/*
 * Shows small QML pages one after another and compares what `accessibilityProblems` reports with
 * what each page should give. A page either has to come back with no problem at all or with
 * exactly one, recognised by a piece of its text. The pages without a fault matter as much as the
 * others: they keep the check from reporting things a reader does not miss.
 */
#include "accessibility_check.h"
#include "quick_scene.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct PageCase
{
    const char *what;
    QByteArray body;
    // A part of the one problem the check reports; none when empty.
    QString problem;
};

// The check on small pages, each with one fault or none: the screen walk
// runs it on every page of the app, so each fault it misses is missed
// everywhere.
TEST(AccessibilityCheckTest, FindsWhatAReaderWouldMissOrMisread)
{
    // Most faults have a faultless counterpart, such as two "Continue" buttons with and without a
    // description each. Keep a faulty page to a single fault, as a second report fails the case.
    const QList<PageCase> cases{
        {"named controls and said texts",
            R"(Button { text: "Start" }
               Text { text: "Chapter one"; Accessible.role: Accessible.StaticText; Accessible.name: text }
               Button { text: "Open"; Accessible.name: "Open the notes"; contentItem: Text { text: "Open the notes" } })",
            {}},
        {"a button with only an icon", R"(Button { width: 40; height: 40 })", u"has no name"_s},
        {"markup in a name",
            R"(Button { text: "Tests taken"; Accessible.name: "Tests taken 6<font color=\"#A19EB3\">/ 14</font>" })",
            u"carries markup"_s},
        {"two buttons of one list alike", R"(Repeater { model: 2; Button { text: "Continue" } })",
            u"both called \"Continue\""_s},
        {"two buttons of one list told apart",
            R"(Repeater { model: ["Physics", "Chemistry"]
                          Button { text: "Continue"; Accessible.description: modelData } })",
            {}},
        {"a text outside the tree", R"(Text { text: "20 of 46 covered" })", u"\"20 of 46 covered\""_s},
        {"a text the element around it says",
            R"(Column { Accessible.role: Accessible.StaticText; Accessible.name: "Tests taken: 6 of 14"
                        Text { text: "6" } Text { text: "/ 14" } })",
            {}},
        {"a glyph, a hidden text and a watermark",
            R"(Text { text: "\u2022" }  Text { text: "Later"; visible: false }
               Text { text: "Asha Verma 3210"; Accessible.ignored: true })",
            {}},
        {"a text clipped away",
            R"(Item { width: 100; height: 20; clip: true; Text { y: 40; text: "Under the fold" } })", {}},
    };
    for (const PageCase &page : cases) {
        SCOPED_TRACE(page.what);
        // The body goes inside a `Column`, so it can hold several items side by side without a
        // root of its own.
        const auto view = qvtest::showScene(
            "import QtQuick\nimport QtQuick.Controls\nColumn {\n" + page.body + "\n}", QSize(400, 300));
        const QStringList problems = qvtest::accessibilityProblems(*view);
        if (page.problem.isEmpty()) {
            EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        } else {
            // Has to be an ASSERT, because `first` below needs a non-empty list. It ends the whole
            // test, so the cases after a wrong count do not run.
            ASSERT_EQ(problems.size(), 1) << problems.join(u'\n').toStdString();
            EXPECT_TRUE(problems.first().contains(page.problem)) << problems.first().toStdString();
        }
    }
}

} // namespace
