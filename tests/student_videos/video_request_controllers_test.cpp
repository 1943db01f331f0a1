/*
 * Drives the controllers of a single video request and of the home card against prepared backend
 * answers. Both read through the same data providers, which ask for the current API through a
 * function. The page also sends actions and reports each outcome by a message, while the home card
 * only follows the list. A test changes an answer, refreshes the query and lets it settle before
 * it looks at the card.
 */
#include "../services/services_fixture.h"
#include "data/data_providers.h"
#include "features/student_videos/video_request_controller.h"
#include "features/student_videos/video_request_home_controller.h"

#include <QSignalSpy>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Deadlines are counted in days from one fixed moment, so the order among the requests does not
// depend on the day the test runs.
QJsonObject controllersRequest(const QString &id, int dueInDays, bool canSend = true)
{
    return {{u"id"_s, id}, {u"title"_s, u"Request "_s + id},
        {u"deadline"_s,
            QDateTime::fromSecsSinceEpoch(1'000'000'000, Qt::UTC).addDays(dueInDays).toString(Qt::ISODate)},
        {u"maxSeconds"_s, 120}, {u"open"_s, true}, {u"canSend"_s, canSend}, {u"triesLeft"_s, 1}};
}

class VideoRequestControllersTest : public ServicesTest
{
protected:
    template<typename T>
    void settle(QueryOf<T> &query)
    {
        try {
            qvtest::awaitTask(query.get());
        } catch (const std::exception &) { }
    }

    // Declared before the providers, which read it through their function, so it is set up first
    // and destroyed last.
    std::shared_ptr<StudyApi> active = api();
    DataProviders data{[this] { return active; }};
    int refreshes = 0;
};

// An action raises the busy flag until the backend answered, asks every
// list again only when it worked, and says how it went.
TEST_F(VideoRequestControllersTest, ActionsSayTheirOutcomeAndRefreshOnlyWhenDone)
{
    QJsonObject request = controllersRequest(u"vr-1"_s, 2, false);
    // The request already has a video handed in and pending, which is what makes withdrawing
    // possible.
    request.insert(u"mine"_s,
        QJsonObject{{u"id"_s, u"sv-1"_s}, {u"kind"_s, u"REQUEST"_s}, {u"state"_s, u"READY"_s},
            {u"review"_s, u"PENDING"_s}, {u"submittedAt"_s, u"2026-01-02T10:00:00Z"_s}});
    answer(u"Quorvel_tutorMyVideoRequest"_s, request);
    answer(u"Quorvel_tutorWithdrawMyVideo"_s, true);

    VideoRequestController page;
    page.use({.data = &data,
        .api = [this] { return active; },
        .refreshAll = [this] { ++refreshes; },
        .errorText = [](const std::exception_ptr &) { return u"failed"_s; }});
    page.setRequestId(u"vr-1"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return page.hasValue(); }));
    EXPECT_FALSE(page.error().failed());
    EXPECT_TRUE(page.detail().hasVideo);
    EXPECT_TRUE(page.detail().video.canWithdraw);
    EXPECT_EQ(page.detail().ending, QString());

    QSignalSpy messages(&page, &VideoRequestController::message);
    page.withdraw();
    // The flag must be up as soon as withdraw returns; the reply can only come in during the wait
    // below.
    EXPECT_TRUE(page.busy());
    ASSERT_TRUE(qvtest::eventually([&] { return messages.size() == 1; }));
    EXPECT_FALSE(page.busy());
    EXPECT_EQ(messages.at(0).at(0).toString(), VideoRequestController::withdrawnText());
    EXPECT_EQ(refreshes, 1);

    // With no answer left for it, taking back the consent fails. The message is then the one from
    // errorText, and the refresh count stays at 1.
    answers.remove(u"Quorvel_tutorWithdrawVideoConsent"_s);
    page.takeBack();
    ASSERT_TRUE(qvtest::eventually([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages.at(1).at(0).toString(), u"failed"_s);
    EXPECT_FALSE(page.busy());
    EXPECT_EQ(refreshes, 1);
}

TEST_F(VideoRequestControllersTest, HomeCardShowsTheSoonestWithTheOthersCounted)
{
    QJsonObject undated = controllersRequest(u"undated"_s, 0);
    undated.remove(u"deadline"_s);
    // The closed request cannot be sent to and is not counted. With "soon" on the card, "undated"
    // and "later" remain, hence 2 more.
    answer(u"Quorvel_tutorMyVideoRequests"_s,
        QJsonArray{undated, controllersRequest(u"later"_s, 5), controllersRequest(u"soon"_s, 1),
            controllersRequest(u"closed"_s, 1, false)});
    VideoRequestHomeController home;
    home.use({.data = &data});
    EXPECT_FALSE(home.shown());
    settle(data.myVideoRequests());
    ASSERT_TRUE(home.shown());
    // The request without a deadline waits behind every dated one.
    EXPECT_EQ(home.item().requestId, u"soon"_s);
    EXPECT_TRUE(home.item().line.endsWith(u" · 2 more"_s)) << home.item().line.toStdString();

    answer(u"Quorvel_tutorMyVideoRequests"_s, QJsonArray{undated, controllersRequest(u"soon"_s, 1)});
    // The new answer counts only once the list is asked for again, so the refresh comes before the
    // wait.
    data.myVideoRequests().refresh();
    settle(data.myVideoRequests());
    EXPECT_TRUE(home.item().line.endsWith(u" · 1 more"_s)) << home.item().line.toStdString();

    // A failed reload keeps what the card showed.
    answers.remove(u"Quorvel_tutorMyVideoRequests"_s);
    data.myVideoRequests().refresh();
    settle(data.myVideoRequests());
    EXPECT_TRUE(home.shown());
    EXPECT_EQ(home.item().requestId, u"soon"_s);

    answer(u"Quorvel_tutorMyVideoRequests"_s, QJsonArray{undated});
    data.myVideoRequests().refresh();
    settle(data.myVideoRequests());
    EXPECT_EQ(home.item().requestId, u"undated"_s);
    // Without a deadline or other requests, only the length limit is left to say: 120 s is 2:00.
    EXPECT_EQ(home.item().line, u"Up to 2:00"_s);
}

} // namespace
