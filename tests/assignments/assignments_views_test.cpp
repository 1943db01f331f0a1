/*
 * Runs the due card's and the list's controllers against a loopback backend, and checks the state
 * colours and the displayed markup on their own. In the fixture, load sets the backend's answer,
 * refreshes the shared data and waits. Both controllers read the same DataProviders, given to them
 * through use before the first load, and what they open shows up as the router's location.
 */
#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "data/data_providers.h"
#include "fake_clock.h"
#include "features/assignments/assignment_look.h"
#include "features/assignments/assignments_controller.h"
#include "features/assignments/assignments_due_controller.h"
#include "print_qstring.h"
#include "root_field_backend.h"
#include "router.h"
#include "session/session_controller.h"

#include "await_task.h"
#include "eventually.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The list's and the due card's controllers over the student's assignments from a loopback
// backend, on a clock standing at the fake start.
class AssignmentsControllersTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // Waits in the destructor's body, while the members and the base's server still exist, until
    // the manager has no replies left as children. Otherwise a reply could still be running as
    // they go away.
    ~AssignmentsControllersTest() override
    {
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    // The hours count from the fake start and may be negative: -30 is a due time thirty hours
    // past. The title follows from the id, so a gives "Sheet a".
    static QJsonObject dueIn(const QString &id, qint64 hours)
    {
        return {{u"id"_s, id}, {u"title"_s, u"Sheet "_s + id}, {u"state"_s, u"PENDING"_s},
            {u"canSubmit"_s, true},
            {u"dueAt"_s, qvtest::fakeDateStart().addSecs(hours * 3600).toString(Qt::ISODateWithMs)}};
    }
    void load(const QJsonArray &assignments)
    {
        // The answer has to be set before the refresh, or the request could meet the previous one.
        answer(u"Quorvel_tutorMyAssignments"_s, assignments);
        data.myAssignments().refresh();
        qvtest::eventually([this] { return !data.myAssignments().loading(); });
    }

    // Members are built in this order and destroyed in reverse: api needs config and network,
    // router needs sessions, and card goes before the data and router it is given.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    DataProviders data{[this] { return api; }};
    SignedOutNotices notices;
    SessionController sessions{Sessions{{qvtest::signIn(u"ABC123"_s)}, {}}, nullptr, nullptr, notices};
    Router router{sessions, u"/"_s};
    AssignmentsDueController card;
};

TEST_F(AssignmentsControllersTest, NamesTheTwoEarliestAndOpensTheListOrTheOneDue)
{
    card.use({.data = &data, .router = &router, .clock = &qvtest::fakeDateStart});
    // Sent out of due order. The hours 2, 20 and 40 fall in the card's window and 72 does not, so
    // the count is 3 while the lines stop at the two earliest.
    load({dueIn(u"c"_s, 40), dueIn(u"later"_s, 72), dueIn(u"a"_s, 2), dueIn(u"b"_s, 20)});
    EXPECT_EQ(card.count(), 3);
    EXPECT_EQ(card.caption(), u"3 assignments due soon"_s);
    ASSERT_EQ(card.lines().size(), 2);
    EXPECT_EQ(card.lines().at(0).assignmentId, u"a"_s);
    EXPECT_EQ(card.lines().at(1).assignmentId, u"b"_s);
    EXPECT_TRUE(card.lines().at(0).text.startsWith(u"Sheet a · "_s)) << card.lines().at(0).text.toStdString();
    card.open();
    EXPECT_EQ(router.location(), u"/assignments"_s);

    load({dueIn(u"only"_s, 10), dueIn(u"later"_s, 72)});
    EXPECT_EQ(card.caption(), u"Assignment due soon"_s);
    card.open();
    EXPECT_EQ(router.location(), u"/assignments/only"_s);

    // Nothing due: the card has nothing to show.
    load({dueIn(u"later"_s, 72)});
    EXPECT_EQ(card.count(), 0);
}

TEST_F(AssignmentsControllersTest, TheListShowsOneCourseTabByTabWithStateAndMarks)
{
    AssignmentsController list;
    list.use({.data = &data, .router = &router});
    QJsonObject checked = dueIn(u"marked"_s, -30);
    checked.insert(u"state"_s, u"CHECKED"_s);
    checked.insert(u"courseId"_s, u"c1"_s);
    checked.insert(u"courseTitle"_s, u"Physics"_s);
    checked.insert(u"marks"_s, 8);
    checked.insert(u"maxMarks"_s, 10);
    QJsonObject undated = dueIn(u"undated"_s, 0);
    // dueIn always writes a due time, so it is taken out again and the 0 hours have no effect.
    undated.remove(u"dueAt"_s);
    undated.insert(u"courseId"_s, u"c1"_s);
    undated.insert(u"courseTitle"_s, u"Physics"_s);
    QJsonObject other = dueIn(u"other"_s, 5);
    other.insert(u"courseId"_s, u"c2"_s);
    load({checked, undated, other});
    ASSERT_TRUE(list.hasValue());

    list.setCourse(u"c1"_s);
    // To do, submitted, checked: undated, nothing, marked. Course c2 is left out, otherwise the
    // first count would be 2.
    EXPECT_EQ(list.counts(), (QList<int>{1, 0, 1}));
    ASSERT_EQ(list.rows().size(), 1);
    // No date for a due time the server did not give.
    EXPECT_EQ(list.rows().at(0).dueLine, u"Physics"_s);
    list.setTab(2);
    ASSERT_EQ(list.rows().size(), 1);
    EXPECT_EQ(list.rows().at(0).stateLabel, u"Checked"_s);
    EXPECT_EQ(list.rows().at(0).marks, u"8 / 10"_s);
    list.open(list.rows().at(0).assignmentId);
    EXPECT_EQ(router.location(), u"/assignments/marked"_s);
}

TEST(AssignmentLookColours, EachStateHasItsColour)
{
    // rgba() includes the alpha byte, so the FF at the front also checks that the colour is
    // opaque.
    const std::pair<SubmissionState, QRgb> cases[] = {
        {SubmissionState::Pending, 0xFF6A5ACD},
        {SubmissionState::Missing, 0xFFC4342A},
        {SubmissionState::Submitted, 0xFF1B9BC0},
        {SubmissionState::Checked, 0xFF17795C},
        {SubmissionState::Redo, 0xFFF4B740},
    };
    for (const auto &[state, colour] : cases)
        EXPECT_EQ(AssignmentLook::colorOf(state).rgba(), colour) << int(state);
}

TEST(MarkupTextView, NumbersItemsItselfAndStylesOnlyTheMarkedRuns)
{
    // The raw string passes its backslash escapes on unchanged, and QML turns them into line
    // breaks and quotes. The two numbered lines form block 0, and the paragraph after the blank
    // line is block 1.
    auto view = qvtest::showScene(R"(
        import QtQuick
        import Quorvel
        MarkupText {
            width: 400
            text: "3) first\n7. second\n\na * b * c <a href=\"https://x\">link</a>"
        }
    )",
        {420, 300});
    QQuickItem *root = view->contentItem();
    QQuickItem *first = qvtest::findItem(root, u"markup-marker-0"_s);
    QQuickItem *second = qvtest::findItem(root, u"markup-marker-1"_s);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->property("text").toString(), u"1."_s);
    EXPECT_EQ(second->property("text").toString(), u"2."_s);
    QQuickItem *paragraph = qvtest::findItem(qvtest::findItem(root, u"markup-block-1"_s), u"markup-text"_s);
    ASSERT_TRUE(paragraph);
    // This is the markup given to the text item, not the text as drawn, so tags and escapes can be
    // seen in it.
    const QString shown = paragraph->property("text").toString();
    EXPECT_TRUE(shown.contains(u"<i> b </i>"_s)) << shown.toStdString();
    // The source's own tags show as written: nothing becomes a link.
    EXPECT_TRUE(shown.contains(u"&lt;a href="_s)) << shown.toStdString();
    EXPECT_FALSE(shown.contains(u"<a "_s)) << shown.toStdString();
}

} // namespace
