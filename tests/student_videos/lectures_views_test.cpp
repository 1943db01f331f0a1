// The lectures screen, its request sheet and the recorder's notice in the
// app's window against a loopback backend.
#include "../home/home_fixture.h"

#include "features/student_videos/lecture_request_controller.h"
#include "features/student_videos/lectures_controller.h"
#include "ui/palette.h"

#include <QJsonArray>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// canRecord is derived from the status, so it is true for APPROVED alone; the PENDING requests
// built in these tests come with recording off.
QJsonObject lecturesViewRequest(const QString &id, const QString &status)
{
    return {{u"id"_s, id}, {u"courseId"_s, u"course-phy"_s}, {u"courseTitle"_s, u"Physics"_s},
        {u"topic"_s, u"Topic "_s + id}, {u"status"_s, status}, {u"maxSeconds"_s, 900},
        {u"canRecord"_s, status == u"APPROVED"}, {u"createdAt"_s, qvtest::isoIn(-3600)}};
}

// The list holds the same waiting request whether or not asking is allowed, so a difference
// between two screens can only come from canRequest.
QJsonObject lecturesViewList(bool canRequest)
{
    return {{u"lecturesOn"_s, true}, {u"canRequest"_s, canRequest},
        {u"items"_s, QJsonArray{lecturesViewRequest(u"lec-wait"_s, u"PENDING"_s)}}};
}

} // namespace

class LecturesViewsTest : public HomeViewsTest
{
protected:
    LecturesViewsTest()
    {
        // These are the defaults: asking is allowed and there is one course. A test that needs
        // something else answers the same query again before it calls open.
        answer(u"Quorvel_tutorMyLectures"_s, lecturesViewList(true));
        answer(u"Quorvel_tutorMyCourses"_s,
            QJsonArray{qvtest::course(u"course-phy"_s, u"Physics"_s, u"Physics"_s)});
    }

    // Starts the app signed in to a single coaching, directly at the given location. Answers must
    // be set beforehand, because the screen needs its list as soon as it comes up.
    void open(const QString &location) { start({qvtest::signIn(u"ABC"_s, u"token-a"_s)}, location); }
};

TEST_F(LecturesViewsTest, TheRecorderNoticeClosesAtOnceEveryWay)
{
    enum class Way { BackButton, CloseButton, Escape, AltLeft };
    // Two ways are tried on each recorder route: the buttons on the lecture's, the keys on the
    // request's.
    const struct
    {
        QString route;
        Way way;
    } cases[] = {
        {u"/lectures/lec-wait/record"_s, Way::BackButton},
        {u"/lectures/lec-wait/record"_s, Way::CloseButton},
        {u"/video-requests/no-such-request/record"_s, Way::Escape},
        {u"/video-requests/no-such-request/record"_s, Way::AltLeft},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.route.toStdString() + " way " + std::to_string(int(c.way)));
        open(u"/lectures"_s);
        // The push has to land on top of a finished lectures page, as the check after leaving
        // expects to come back to exactly that location.
        ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/lectures"_s); }));
        app->router()->push(c.route);
        ASSERT_TRUE(qvtest::eventually([&] { return pageReady(c.route); }));
        // The title is the same for a listed lecture and for an id the tests give no request for,
        // so the notice must not depend on finding the request.
        EXPECT_EQ(text(u"emptyStateTitle"_s), u"Videos are recorded in the phone app."_s);
        switch (c.way) {
        case Way::BackButton:
            EXPECT_EQ(text(u"emptyStateAction"_s), u"Back"_s);
            tap(u"emptyStateAction"_s);
            break;
        case Way::CloseButton:
            tap(u"record-close"_s);
            break;
        case Way::Escape:
            QTest::keyClick(view.get(), Qt::Key_Escape);
            break;
        case Way::AltLeft:
            QTest::keyClick(view.get(), Qt::Key_Left, Qt::AltModifier);
            break;
        }
        EXPECT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/lectures"_s; }));
        EXPECT_FALSE(shown(u"confirm-no"_s)) << "no question on the way out";
    }
}

TEST_F(LecturesViewsTest, WithoutLeaveToAskThereIsNoButtonButALine)
{
    answer(u"Quorvel_tutorMyLectures"_s, lecturesViewList(false));
    open(u"/lectures?id=lec-wait"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"lecture-lec-wait"_s); }));
    EXPECT_TRUE(shown(u"lecture-cannot-request"_s));
    EXPECT_FALSE(shown(u"lecture-new"_s));
    // Cancelling a waiting request stays possible even when new ones may not be made.
    EXPECT_TRUE(shown(u"lecture-cancel-lec-wait"_s));
    // The id in the opened location names this request, and its card is expected in the soft
    // violet fill.
    EXPECT_EQ(find(u"lecture-lec-wait"_s)->property("color").value<QColor>(),
        QColor::fromRgba(palette::violetSoft));
}

TEST_F(LecturesViewsTest, TheSheetSendsAndClosesWithTheOnlyCourseChosen)
{
    // Closing the sheet depends on a successful reply, so the answer is in place before anything
    // is sent.
    answer(u"Quorvel_tutorRequestLecture"_s, lecturesViewRequest(u"lec-new"_s, u"PENDING"_s));
    open(u"/lectures"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"lecture-new"_s); }));
    EXPECT_FALSE(shown(u"lecture-cannot-request"_s));
    tap(u"lecture-new"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"lecture-sheet"_s) || shown(u"lecture-send"_s); }));
    // This pointer is used only while the sheet is open. After the tap the button is looked up by
    // name again, since closing may destroy it.
    QQuickItem *send = find(u"lecture-send"_s);
    ASSERT_TRUE(send);
    EXPECT_FALSE(send->isEnabled()) << "no topic yet";
    // Nothing was picked by hand: the one course from the constructor is preselected, which leaves
    // the topic as the only thing missing.
    EXPECT_EQ(find(u"lecture-course"_s)->property("currentText").toString(), u"Physics"_s);
    // The text is set as a property instead of typed, and the button is checked without waiting,
    // so its enabled state must follow the topic at once.
    find(u"lecture-topic"_s)->setProperty("text", u"Vectors"_s);
    EXPECT_TRUE(send->isEnabled());
    tap(u"lecture-send"_s);
    EXPECT_TRUE(qvtest::eventually([&] { return !shown(u"lecture-send"_s); })) << "the sheet closes";
    EXPECT_EQ(asked.value(u"Quorvel_tutorRequestLecture"_s), 1);
}

TEST_F(LecturesViewsTest, ClosedLecturesAndAnEmptyListHaveTheirOwnStates)
{
    // In the row with lectures off, the answer still allows requests and carries one. It shows
    // that lecturesOn outranks both: no button and no card appear.
    const struct
    {
        const char *what;
        std::optional<QJsonValue> answer;
        QString shownState;
        bool button;
    } cases[] = {
        // An older backend does not know the field.
        {"a backend without lectures", std::nullopt, u"lectures-closed"_s, false},
        {"lectures off",
            QJsonObject{{u"lecturesOn"_s, false}, {u"canRequest"_s, true},
                {u"items"_s, QJsonArray{lecturesViewRequest(u"lec-wait"_s, u"PENDING"_s)}}},
            u"lectures-closed"_s, false},
        {"no requests yet",
            QJsonObject{{u"lecturesOn"_s, true}, {u"canRequest"_s, true}, {u"items"_s, QJsonArray{}}},
            u"lectures-none"_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A row without an answer makes the query fail with a GraphQL error, which the screen must
        // show as closed lectures and not as a failed load.
        if (c.answer)
            answer(u"Quorvel_tutorMyLectures"_s, *c.answer);
        else
            answers.insert(u"Quorvel_tutorMyLectures"_s,
                Answer::graphqlError(
                    u"Cannot query field \"Quorvel_tutorMyLectures\": it does not exist."_s));
        open(u"/lectures"_s);
        ASSERT_TRUE(qvtest::eventually([&] { return shown(c.shownState); }));
        EXPECT_EQ(shown(u"lecture-new"_s), c.button);
        EXPECT_FALSE(shown(u"lecture-lec-wait"_s));
    }
}
