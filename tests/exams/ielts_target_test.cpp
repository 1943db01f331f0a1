// The IELTS target sheet's choices and save, and the trend chart's geometry.
#include "api/study_api.h"
#include "await_task.h"
#include "features/exams/ielts_target_controller.h"
#include "features/exams/trend_geometry.h"
#include "fixture_server.h"
#include "print_qstring.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The key of both the successful and the failing answer; it has to match the root field that the
// save asks for.
const QString targetField = u"Quorvel_setTutorMyIeltsTarget"_s;

class IeltsTarget : public ::testing::Test
{
protected:
    IeltsTarget()
    {
        // The setter's root field has no "Quorvel_tutor" prefix: one answer
        // for every request.
        server.setHandler([this](const FixtureServer::Request &) { return answer; });
        // Today is fixed at 2 March 2026, so the dates expected from the picker do not move with
        // the machine's clock.
        target.use(
            {.api = [this] { return StudyApi::create(GraphqlClient(AppConfig(server.baseUrl()), network)); },
                .data = nullptr,
                .today = [] { return QDate(2026, 3, 2); }});
    }

    // The variables of the latest request. Call it only after a save has reached the server, since
    // last() needs a non-empty list.
    QJsonObject sentVariables() const
    {
        return server.requests().last().json().value(u"variables").toObject();
    }

    FixtureServer server;
    // The handler reads this member at each request, so a test changes the backend's reply by
    // assigning it before the save.
    FixtureServer::Answer answer
        = FixtureServer::Answer::data({{targetField, QJsonObject{{u"modules"_s, QJsonArray()}}}});
    QNetworkAccessManager network;
    // Declared last and so destroyed first: its api callback reaches into the server and the
    // network manager above.
    IeltsTargetController target;
};

TEST_F(IeltsTarget, StartsFromTheProgressAndSavesOrClearsBandAndDate)
{
    IeltsProgress progress;
    progress.targetBand = 6.5;
    progress.examDate = u"2026-11-02"_s;
    target.start(progress);
    EXPECT_EQ(target.band(), u"6.5"_s);
    EXPECT_EQ(target.dateText(), u"2026-11-02"_s);
    EXPECT_EQ(target.pickerStart(), QDate(2026, 11, 2));

    QSignalSpy saved(&target, &IeltsTargetController::saved);
    target.chooseBand(u"7.0"_s);
    qvtest::awaitTask(target.saveNow());
    EXPECT_EQ(saved.size(), 1);
    // The band is chosen as text but travels as a JSON number; the date stays text.
    EXPECT_EQ(sentVariables(), (QJsonObject{{u"band"_s, 7.0}, {u"examDate"_s, u"2026-11-02"_s}}));

    // "No target" and "Clear" send neither.
    target.chooseBand(QString());
    target.clearDate();
    qvtest::awaitTask(target.saveNow());
    EXPECT_EQ(
        sentVariables(), (QJsonObject{{u"band"_s, QJsonValue::Null}, {u"examDate"_s, QJsonValue::Null}}));
    // Without a date the picker opens 60 days after today.
    EXPECT_EQ(target.pickerStart(), QDate(2026, 5, 1));
    // With today in 2026 the limits are 1 January of the year before and of three years later.
    EXPECT_EQ(target.earliest(), QDate(2025, 1, 1));
    EXPECT_EQ(target.latest(), QDate(2029, 1, 1));
}

TEST_F(IeltsTarget, AFailedSaveKeepsTheChoices)
{
    // Replaces the fixture's successful answer before the save is sent.
    answer = FixtureServer::Answer::businessError(u"Not now."_s, targetField);
    QSignalSpy failed(&target, &IeltsTargetController::failed);
    target.chooseBand(u"8.5"_s);
    target.setDate(QDate(2027, 1, 9));
    qvtest::awaitTask(target.saveNow());
    // ASSERT ends the test here if no signal came, because first() below must not run on an empty
    // list.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.first().first().value<ErrorInfo>().message(), u"Not now."_s);
    EXPECT_EQ(target.band(), u"8.5"_s);
    EXPECT_EQ(target.dateText(), u"2027-01-09"_s);
    // The saving state has ended although the save failed.
    EXPECT_FALSE(target.saving());
}

TEST(TrendGeometry, PointsSpreadAcrossThePlotAndPercentagesStayInIt)
{
    // In this frame the plot runs from 30 to 330 across and from 4 to 166 down. A single point
    // therefore sits at 30 + 300 / 2 = 180.
    const TrendFrame frame{336, 170};
    // One test: in the middle; two: at the plot's two edges.
    EXPECT_EQ(frame.x(0, 1), 30 + 150);
    EXPECT_EQ(frame.x(0, 2), 30);
    EXPECT_EQ(frame.x(1, 2), 330);
    // y grows downwards, so 100 percent is the smaller value; 120 and -5 are held at the edges.
    EXPECT_EQ(frame.y(100), 4);
    EXPECT_EQ(frame.y(0), 166);
    EXPECT_EQ(frame.y(120), frame.y(100));
    EXPECT_EQ(frame.y(-5), frame.y(0));
    // A dash of 4 and a gap of 4 repeat every 8, and the last dash is cut at the line's end:
    // length 10 leaves 8 to 10.
    EXPECT_EQ(dashesAlong(20), (QList<std::pair<double, double>>{{0, 4}, {8, 12}, {16, 20}}));
    EXPECT_EQ(dashesAlong(10), (QList<std::pair<double, double>>{{0, 4}, {8, 10}}));
}

} // namespace
