// The sample backend's hubs as the app reaches them: the app's own hub client
// at the hubs' paths on the backend's address, over loopback, with the
// teacher control driving the test.
#include "study_api_fixture.h"

#include "api/live_models.h"
#include "eventually.h"
#include "live/teacher_control.h"
#include "signalr/hub_connection.h"
#include "signalr/hub_exception.h"

#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>

using namespace sampletest;

namespace {

// Hub paths are kept relative here; connect() resolves them against the backend's address through
// the app's config.
const QString kChat = QStringLiteral("/hubs/study/chat");
const QString kLiveTest = QStringLiteral("/hubs/study/livetest");

// What one student's connection was sent, in order.
struct Pushes
{
    // Entry i here and entry i of `arguments` describe the same push, so both lists must always
    // grow together.
    QStringList targets;
    // Holds only the first argument of each push; a push whose first argument is missing or not an
    // object is stored as an empty object.
    QList<QJsonObject> arguments;

    // Gives the newest push of that target. With none recorded it gives an empty object, so a
    // check on a field fails in the test instead of reading out of range.
    QJsonObject last(const QString &target) const
    {
        const qsizetype at = targets.lastIndexOf(target);
        return at < 0 ? QJsonObject() : arguments.at(at);
    }
};

// Each test gets its own fixture, with two students signed in before its body runs. Connections
// are locals of the test body, so they are destroyed before the fixture's `network`, which they
// use.
class LiveTestHubsTest : public StudyApiFixture
{
protected:
    // A started connection of the app's hub client to the hub at `path`,
    // found as the app finds it, recording every push.
    std::unique_ptr<HubConnection> connect(const QString &path, const QString &token, Pushes &pushes)
    {
        HubConnection::Options options;
        // The token is captured by value because the connection may ask for it after `token`, a
        // reference parameter, has gone.
        options.accessToken = [token] { return token; };
        auto connection = std::make_unique<HubConnection>(config->resolve(path), network, options);
        // Handlers are registered before start(), so a push sent as soon as the connection opens
        // is still recorded. Only these six targets are counted; a new target has to be added here
        // before a test can see it.
        for (const char *target :
            {"liveTestInvite", "question", "locked", "revealed", "finished", "cancelled"}) {
            // `pushes` is held by reference and must outlive the connection. The tests ensure this
            // by declaring Pushes before the connections, since locals are destroyed in reverse
            // order. `target` points to a string literal, so copying the pointer is enough.
            connection->on(QString::fromLatin1(target), [&pushes, target](const QJsonArray &arguments) {
                pushes.targets.append(QString::fromLatin1(target));
                pushes.arguments.append(arguments.at(0).toObject());
            });
        }
        // A refused start leaves here as a HubException, and the half-made connection is destroyed
        // on the way out. The token test depends on this.
        qvtest::awaitTask(connection->start());
        return connection;
    }

    // Waits for the hub's answer and returns it. A call the hub rejects throws HubException, which
    // failure() turns into text.
    static QJsonValue call(HubConnection &connection, const QString &method, const QJsonArray &arguments)
    {
        return qvtest::awaitTask(connection.invoke(method, arguments));
    }

    // The hub's error text of a call that fails.
    static QString failure(HubConnection &connection, const QString &method, const QJsonArray &arguments)
    {
        try {
            call(connection, method, arguments);
        } catch (const HubException &error) {
            return error.message();
        }
        // Reached only when the call succeeded. The failure is recorded without ending the test,
        // and the empty text then fails the caller's own check as well.
        ADD_FAILURE() << method.toStdString() << " did not fail";
        return {};
    }

    // One call of the teacher control: the status and the JSON answer.
    std::pair<int, QJsonObject> teacher(
        const QString &step, const QString &query = {}, const QString &base = QString())
    {
        // An empty step addresses the control itself and is sent as GET; any other step is
        // appended to the path and sent as POST. A given `base` replaces the fixture's backend,
        // which the last test uses to reach a second one.
        QUrl address((base.isEmpty() ? backend->baseUrl() : base) + QStringLiteral("/teacher/live-test")
            + (step.isEmpty() ? QString() : u'/' + step));
        address.setQuery(query);
        QNetworkRequest request(address);
        // Qt assumes a form-encoded body when a POST names no content type.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
        std::unique_ptr<QNetworkReply> reply(
            step.isEmpty() ? network.get(request) : network.post(request, QByteArray()));
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(qvtest::eventually([&] { return reply->isFinished(); }));
        // Without an HTTP response the status is 0, and a body that is not a JSON object gives an
        // empty object, so callers can compare both without checking first.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            QJsonDocument::fromJson(reply->readAll()).object()};
    }

    // Starts a test with no query and returns its session id, which is empty if the start was
    // refused; the control's error text is then printed with the failed status.
    QString start()
    {
        const auto [status, state] = teacher(QStringLiteral("start"));
        EXPECT_EQ(status, 200) << state.value(QStringLiteral("error")).toString().toStdString();
        return state.value(QStringLiteral("sessionId")).toString();
    }

    // These initialisers run after the base constructor but before SetUp(), so whatever signIn()
    // needs must already be ready by then.
    QString asha = signIn(QStringLiteral("device-asha"));
    QString rohan = signIn(QStringLiteral("device-rohan"), kRohan);
};

// Tries each token at both hubs, then moves the clock to show that a token accepted before is
// refused later.
TEST_F(LiveTestHubsTest, BothHubsTakeOnlyTokensThatSignInAccepts)
{
    // A token whose claims were changed after it was signed.
    QString forged = asha;
    // Five past the first dot is the fifth character of the token's second part: with the dot at
    // 36, index 41 is changed.
    const qsizetype claim = asha.indexOf(u'.') + 5;
    // Swapping A for B, and anything else for A, guarantees a different character that is still
    // valid in the token's alphabet.
    forged[claim] = forged[claim] == u'A' ? u'B' : u'A';
    struct Case
    {
        const char *name;
        QString token;
        bool accepted;
    };
    const Case cases[] = {
        {"a signed-in student's token", asha, true},
        {"no token", QString(), false},
        {"not a token", QStringLiteral("not-a-token"), false},
        {"a forged token", forged, false},
    };
    for (const QString &path : {kChat, kLiveTest}) {
        for (const Case &c : cases) {
            Pushes pushes;
            QString refusal;
            try {
                // The temporary connection lives until the end of the full statement, so stop()
                // finishes before it is destroyed.
                qvtest::awaitTask(connect(path, c.token, pushes)->stop());
            } catch (const HubException &error) {
                refusal = error.message();
            }
            // Two checks are needed: a refusal for another reason, such as a wrong path, would
            // pass this one but fail the search for status 401 below.
            EXPECT_EQ(refusal.isEmpty(), c.accepted)
                << path.toStdString() << ": " << c.name << ": " << refusal.toStdString();
            EXPECT_EQ(refusal.contains(u"status code 401"), !c.accepted)
                << path.toStdString() << ": " << c.name << ": " << refusal.toStdString();
        }
    }
    // A token whose time ran out.
    now = now.addDays(31);
    Pushes pushes;
    // The loop above accepted this very token, so the 31 days added to `now` are what make it
    // fail.
    EXPECT_THROW(connect(kLiveTest, asha, pushes), HubException);
}

// Three students listen on the chat hub, two of the class and one of another coaching. The test
// follows one invite through the push, the GraphQL query, a repeat and the cancel.
TEST_F(LiveTestHubsTest, TheChatHubInvitesTheStudentsOfTheClassWhenATestStarts)
{
    const QString otherCoaching = signIn(QStringLiteral("device-neet"), kPhone, QStringLiteral("NEET1"));
    Pushes ashaPushes, rohanPushes, otherPushes;
    // The chats are connected before start(), because the invite is pushed at that moment.
    const auto ashaChat = connect(kChat, asha, ashaPushes);
    const auto rohanChat = connect(kChat, rohan, rohanPushes);
    const auto otherChat = connect(kChat, otherCoaching, otherPushes);

    const QString sessionId = start();
    // ASSERT stops the test here if an invite is missing, since at(0) below would abort on an
    // empty list.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return ashaPushes.targets.size() == 1 && rohanPushes.targets.size() == 1; }));
    // Compared as a whole object, so a missing, extra or changed field fails.
    const QJsonObject invite{{QStringLiteral("sessionId"), sessionId},
        {QStringLiteral("title"), QStringLiteral("Live quiz: friction")},
        {QStringLiteral("status"), QStringLiteral("LOBBY")}, {QStringLiteral("questionCount"), 4},
        {QStringLiteral("secondsPerQuestion"), 20},
        {QStringLiteral("materialId"), QStringLiteral("mat-phy-newton-live")}};
    EXPECT_EQ(ashaPushes.targets, QStringList{QStringLiteral("liveTestInvite")});
    EXPECT_EQ(ashaPushes.arguments.at(0), invite);
    EXPECT_EQ(rohanPushes.arguments.at(0), invite);
    // The typing signal is taken, and its answer comes after anything sent
    // before it: the other coaching's student was not invited.
    EXPECT_EQ(call(*otherChat, QStringLiteral("Typing"), {QStringLiteral("chat-1")}),
        QJsonValue(QJsonValue::Undefined));
    // An absent push cannot be waited for; the finished Typing call marks the point by which an
    // invite would have been recorded.
    EXPECT_TRUE(otherPushes.targets.isEmpty());

    // GraphQL offers the running test to the same students, as the app reads it.
    const QList<LiveTestInvite> open = run(api(asha)->myLiveTestNow());
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].sessionId, sessionId);
    EXPECT_EQ(open[0].title, QStringLiteral("Live quiz: friction"));
    EXPECT_EQ(open[0].questionCount, 4);
    EXPECT_EQ(open[0].secondsPerQuestion, 20);
    EXPECT_EQ(open[0].materialId, QStringLiteral("mat-phy-newton-live"));
    EXPECT_TRUE(run(api(otherCoaching)->myLiveTestNow()).isEmpty());

    // The teacher invites again; a cancelled test is no longer offered.
    EXPECT_EQ(teacher(QStringLiteral("invite")).first, 200);
    ASSERT_TRUE(qvtest::eventually([&] { return ashaPushes.targets.size() == 2; }));
    // The repeat equals the first invite, so inviting again keeps the session id and leaves the
    // test in the lobby.
    EXPECT_EQ(ashaPushes.arguments.at(1), invite);
    EXPECT_EQ(teacher(QStringLiteral("cancel")).second.value(QStringLiteral("status")),
        QStringLiteral("CANCELLED"));
    EXPECT_TRUE(run(api(asha)->myLiveTestNow()).isEmpty());
}

// Runs one test of four questions from lobby to result. The expected push counts are running
// totals: each question brings three pushes (question, locked, revealed) and the end brings one,
// so 4 x 3 + 1 = 13.
TEST_F(LiveTestHubsTest, TwoStudentsJoinAnswerAndAreRankedToTheEnd)
{
    const QString id = start();
    Pushes ashaPushes, rohanPushes;
    const auto ashaHub = connect(kLiveTest, asha, ashaPushes);
    const auto rohanHub = connect(kLiveTest, rohan, rohanPushes);
    const QJsonObject snapshot = call(*ashaHub, QStringLiteral("Join"), {id}).toObject();
    EXPECT_EQ(snapshot.value(QStringLiteral("status")), QStringLiteral("LOBBY"));
    EXPECT_EQ(snapshot.value(QStringLiteral("title")), QStringLiteral("Live quiz: friction"));
    EXPECT_EQ(snapshot.value(QStringLiteral("questionCount")), 4);
    EXPECT_EQ(snapshot.value(QStringLiteral("serverNow")).toInteger(), now.toMSecsSinceEpoch());
    // Both students join before the first advance, so their push lists grow in step and one count
    // serves for both.
    call(*rohanHub, QStringLiteral("Join"), {id});

    // Waits until each student has exactly `count` pushes since connecting, not `count` new ones.
    // A surplus push makes this wait, or the next one, fail.
    const auto both = [&](qsizetype count) {
        return qvtest::eventually(
            [&] { return ashaPushes.targets.size() == count && rohanPushes.targets.size() == count; });
    };
    // A choice question fills `options` and a numeric one `number`; the other is passed as null.
    // The last argument, 3000, is the same for every answer.
    const auto answer = [&](HubConnection &hub, const QString &question, const QJsonValue &options,
                            const QJsonValue &number) {
        return call(hub, QStringLiteral("AnswerWithLag"), {id, question, options, number, 3000}).toObject();
    };
    const QJsonObject accepted{
        {QStringLiteral("accepted"), true}, {QStringLiteral("reason"), QJsonValue::Null}};

    // A question, pushed to both, with its time on the backend's clock.
    EXPECT_EQ(teacher(QStringLiteral("advance")).first, 200);
    ASSERT_TRUE(both(1));
    const QJsonObject question = ashaPushes.last(QStringLiteral("question"));
    // The question is identical for both students; only the reveal and the result differ between
    // them.
    EXPECT_EQ(question, rohanPushes.last(QStringLiteral("question")));
    EXPECT_EQ(question.value(QStringLiteral("index")), 0);
    EXPECT_EQ(question.value(QStringLiteral("total")), 4);
    EXPECT_EQ(question.value(QStringLiteral("questionId")), QStringLiteral("q1"));
    EXPECT_EQ(question.value(QStringLiteral("type")), QStringLiteral("MCQ_SINGLE"));
    EXPECT_EQ(question.value(QStringLiteral("options")).toArray().size(), 4);
    EXPECT_EQ(question.value(QStringLiteral("options")).toArray().at(1),
        QJsonObject({{QStringLiteral("id"), QStringLiteral("b")},
            {QStringLiteral("text"), QStringLiteral("against the relative motion")}}));
    EXPECT_EQ(question.value(QStringLiteral("timeLimitMs")), 20'000);
    EXPECT_EQ(question.value(QStringLiteral("serverNow")).toInteger(), now.toMSecsSinceEpoch());
    // The deadline is the backend's own time plus the limit: 20 seconds per question is 20'000 ms.
    // The equality is exact because the test holds the clock still.
    EXPECT_EQ(question.value(QStringLiteral("deadlineTs")).toInteger(), now.toMSecsSinceEpoch() + 20'000);
    // The question must not carry its solution while answers are still being taken.
    EXPECT_FALSE(question.contains(QStringLiteral("correctOptionIds")));

    // Answers, scored at the reveal; each student hears their own standing.
    EXPECT_EQ(
        answer(*ashaHub, QStringLiteral("q1"), QJsonArray{QStringLiteral("b")}, QJsonValue::Null), accepted);
    EXPECT_EQ(
        answer(*rohanHub, QStringLiteral("q1"), QJsonArray{QStringLiteral("a")}, QJsonValue::Null), accepted);
    // One answer per question: the second is turned down with a reason in the result, not with a
    // hub error, and the reveal below still shows "b" as hers.
    EXPECT_EQ(answer(*ashaHub, QStringLiteral("q1"), QJsonArray{QStringLiteral("c")}, QJsonValue::Null),
        QJsonObject({{QStringLiteral("accepted"), false},
            {QStringLiteral("reason"), QStringLiteral("You have already answered this question.")}}));
    EXPECT_EQ(teacher(QStringLiteral("reveal")).first, 200);
    // Revealing an open question locks it first, so one call adds two pushes: 1 + 2 = 3.
    ASSERT_TRUE(both(3));
    EXPECT_EQ(ashaPushes.last(QStringLiteral("locked")),
        QJsonObject({{QStringLiteral("questionId"), QStringLiteral("q1")}}));
    const QJsonObject right = ashaPushes.last(QStringLiteral("revealed"));
    EXPECT_EQ(right.value(QStringLiteral("correctOptionIds")), QJsonArray{QStringLiteral("b")});
    EXPECT_EQ(right.value(QStringLiteral("yourOptionIds")), QJsonArray{QStringLiteral("b")});
    EXPECT_EQ(right.value(QStringLiteral("correct")), true);
    EXPECT_EQ(right.value(QStringLiteral("points")), 4);
    EXPECT_EQ(right.value(QStringLiteral("score")), 4);
    EXPECT_EQ(right.value(QStringLiteral("rank")), 1);
    EXPECT_EQ(right.value(QStringLiteral("of")), 2);
    const QJsonObject wrong = rohanPushes.last(QStringLiteral("revealed"));
    EXPECT_EQ(wrong.value(QStringLiteral("correct")), false);
    // A wrong answer scores 0 here; nothing is deducted.
    EXPECT_EQ(wrong.value(QStringLiteral("points")), 0);
    EXPECT_EQ(wrong.value(QStringLiteral("rank")), 2);
    EXPECT_EQ(wrong.value(QStringLiteral("of")), 2);

    // Several options; then a number asked about a picture this backend serves.
    EXPECT_EQ(teacher(QStringLiteral("advance")).first, 200);
    // The first question was already revealed, so this advance adds only the new question: 3 + 1 =
    // 4.
    ASSERT_TRUE(both(4));
    EXPECT_EQ(ashaPushes.last(QStringLiteral("question")).value(QStringLiteral("type")),
        QStringLiteral("MCQ_MULTI"));
    EXPECT_EQ(teacher(QStringLiteral("advance")).first, 200);
    // The second question was still open, so advancing closes it first: locked, revealed, then the
    // third question, 4 + 3 = 7. No reveal step is needed in between.
    ASSERT_TRUE(both(7));
    const QJsonObject numeric = ashaPushes.last(QStringLiteral("question"));
    EXPECT_EQ(numeric.value(QStringLiteral("type")), QStringLiteral("NUMERIC"));
    EXPECT_EQ(numeric.value(QStringLiteral("mediaKind")), QStringLiteral("IMAGE"));
    const QString picture = numeric.value(QStringLiteral("mediaUrl")).toString();
    EXPECT_EQ(picture, backend->baseUrl() + QStringLiteral("/media/live-tests/friction-block.jpg"));
    // The picture is requested without a token, by the full address the question gave.
    std::unique_ptr<QNetworkReply> fetched(network.get(QNetworkRequest(QUrl(picture))));
    ASSERT_TRUE(qvtest::eventually([&] { return fetched->isFinished(); }));
    EXPECT_EQ(fetched->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_TRUE(fetched->readAll().startsWith("\xFF\xD8")); // a JPEG
    EXPECT_EQ(answer(*ashaHub, QStringLiteral("q3"), QJsonValue::Null, 20), accepted);

    // A passage to read; then the end, with each student's result and badge.
    EXPECT_EQ(teacher(QStringLiteral("advance")).first, 200);
    // Advancing from the open third question again adds three pushes: 7 + 3 = 10.
    ASSERT_TRUE(both(10));
    EXPECT_FALSE(
        ashaPushes.last(QStringLiteral("question")).value(QStringLiteral("passage")).toString().isEmpty());
    EXPECT_EQ(
        answer(*rohanHub, QStringLiteral("q4"), QJsonArray{QStringLiteral("a")}, QJsonValue::Null), accepted);
    EXPECT_EQ(
        teacher(QStringLiteral("finish")).second.value(QStringLiteral("status")), QStringLiteral("FINISHED"));
    // Finishing closes the open fourth question before ending the test: locked, revealed,
    // finished, 10 + 3 = 13.
    ASSERT_TRUE(both(13));
    QStringList order;
    for (int question = 0; question < 4; ++question)
        order << QStringLiteral("question") << QStringLiteral("locked") << QStringLiteral("revealed");
    order << QStringLiteral("finished");
    EXPECT_EQ(ashaPushes.targets, order);
    EXPECT_EQ(rohanPushes.targets, order);
    // Asha was right on q1 and q3, 4 points each, which makes 8. The q2 and q4 she left out do not
    // count as wrong, and neither does her refused second answer to q1.
    EXPECT_EQ(ashaPushes.last(QStringLiteral("finished")),
        QJsonObject({{QStringLiteral("points"), 8}, {QStringLiteral("rank"), 1}, {QStringLiteral("of"), 2},
            {QStringLiteral("badge"), QStringLiteral("SILVER")}, {QStringLiteral("correct"), 2},
            {QStringLiteral("wrong"), 0}}));
    // Rohan answered q1 and q4 wrongly and left out the others, so he has two wrong and no points,
    // yet still gets a rank and a badge.
    EXPECT_EQ(rohanPushes.last(QStringLiteral("finished")),
        QJsonObject({{QStringLiteral("points"), 0}, {QStringLiteral("rank"), 2}, {QStringLiteral("of"), 2},
            {QStringLiteral("badge"), QStringLiteral("BRONZE")}, {QStringLiteral("correct"), 0},
            {QStringLiteral("wrong"), 2}}));
}

TEST_F(LiveTestHubsTest, JoinRefusesATestThatIsNotTheStudents)
{
    const QString id = start();
    const QString otherCoaching = signIn(QStringLiteral("device-neet"), kPhone, QStringLiteral("NEET1"));
    // One record serves both connections because this test reads only the answers to its calls,
    // never the pushes.
    Pushes pushes;
    const auto other = connect(kLiveTest, otherCoaching, pushes);
    const auto mine = connect(kLiveTest, asha, pushes);
    // First a real session with a student of another coaching, then a student of the class with an
    // unknown session. Both get the same text, so the answer does not tell whether a session
    // exists.
    for (const auto &[hub, session] :
        {std::pair{other.get(), id}, std::pair{mine.get(), QStringLiteral("live-test-99")}}) {
        const QString error = failure(*hub, QStringLiteral("Join"), {session});
        EXPECT_TRUE(error.endsWith(u"HubException: This live test is not running.")) << error.toStdString();
    }
    // The id is valid this time, but her only Join was for another session, so she has not joined
    // this one and cannot answer in it.
    const QString error = failure(
        *mine, QStringLiteral("Answer"), {id, QStringLiteral("q1"), QJsonArray(), QJsonValue::Null});
    EXPECT_TRUE(error.endsWith(u"HubException: Join the live test first.")) << error.toStdString();
}

// One connection stays open through the whole test, which shows that the switch acts on connected
// clients without a reconnect.
TEST_F(LiveTestHubsTest, TheSwitchTakesAwayTheLagMethodsAndGivesThemBack)
{
    const QString id = start();
    Pushes pushes;
    const auto hub = connect(kLiveTest, asha, pushes);
    call(*hub, QStringLiteral("Join"), {id});
    EXPECT_EQ(teacher(QStringLiteral("advance")).first, 200);
    // Succeeds with a null result while the methods are on, which gives the failures below
    // something to differ from.
    EXPECT_EQ(call(*hub, QStringLiteral("ReportLag"), {id, 4000}), QJsonValue(QJsonValue::Null));

    const auto [status, state] = teacher(QStringLiteral("lag-methods"), QStringLiteral("on=false"));
    EXPECT_EQ(status, 200);
    EXPECT_EQ(state.value(QStringLiteral("lagMethods")), false);
    // The arguments fit a joined student and an open question, so the switch is what makes these
    // calls fail.
    for (const auto &[method, arguments] :
        {std::pair{QStringLiteral("AnswerWithLag"),
             QJsonArray{id, QStringLiteral("q1"), QJsonArray{QStringLiteral("b")}, QJsonValue::Null, 0}},
            std::pair{QStringLiteral("ReportLag"), QJsonArray{id, 0}}}) {
        // As a hub answers a method it does not have: the client's sign to fall back.
        const QString error = failure(*hub, method, arguments);
        EXPECT_TRUE(error.contains(u"Method does not exist"))
            << method.toStdString() << ": " << error.toStdString();
    }
    // Being accepted also proves that the failed AnswerWithLag stored nothing; otherwise this
    // would be refused as a second answer to q1.
    EXPECT_EQ(call(*hub, QStringLiteral("Answer"),
                  {id, QStringLiteral("q1"), QJsonArray{QStringLiteral("b")}, QJsonValue::Null})
                  .toObject()
                  .value(QStringLiteral("accepted")),
        true);

    EXPECT_EQ(teacher(QStringLiteral("lag-methods"), QStringLiteral("on=true"))
                  .second.value(QStringLiteral("lagMethods")),
        true);
    EXPECT_EQ(call(*hub, QStringLiteral("ReportLag"), {id, 1000}), QJsonValue(QJsonValue::Null));
}

// Checks the address rule by itself first, then the control over loopback, then a second backend
// called from an address outside loopback.
TEST_F(LiveTestHubsTest, TheTeacherControlAnswersOnlyThisMachine)
{
    struct Case
    {
        const char *address;
        bool here;
    };
    // The whole 127.x.x.x range counts as loopback, and an IPv4 address written in IPv6 form is
    // judged by the IPv4 address inside it.
    for (const Case &c :
        {Case{"127.0.0.1", true}, Case{"127.4.5.6", true}, Case{"::1", true}, Case{"::ffff:127.0.0.1", true},
            Case{"192.168.1.20", false}, Case{"::ffff:10.0.0.5", false}, Case{"2001:db8::1", false}}) {
        EXPECT_EQ(isLoopbackCaller(QHostAddress(QString::fromLatin1(c.address))), c.here) << c.address;
    }

    EXPECT_EQ(teacher({}).first, 200);
    EXPECT_EQ(teacher(QStringLiteral("dance")).first, 404);
    EXPECT_EQ(teacher(QStringLiteral("start"), QStringLiteral("materialId=mat-none")).second,
        QJsonObject({{QStringLiteral("error"), QStringLiteral("No live class has the id \"mat-none\".")}}));

    // Called over an address of this machine that is not loopback, the
    // caller is not loopback either.
    QHostAddress outside;
    // The loop does not stop at the first match, so the last suitable IPv4 address is used; one is
    // enough.
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            outside = address;
    }
    // Skipping ends the test here, but the checks made above still count.
    if (outside.isNull())
        GTEST_SKIP() << "this machine has no address but loopback";
    SampleBackend::Options options;
    // The clock reads the fixture's `now` through `this`; the backend is a local, so it is gone
    // before the fixture is.
    options.world.clock = [this] { return now; };
    SampleBackend reachable(SampleData::load(QStringLiteral(QV_SAMPLE_DATA)), options);
    // Port 0 lets the system pick a free port; listen() returning 0 means it could not listen.
    ASSERT_NE(reachable.listen(outside, 0), 0);
    // With a proxy in between, the backend could see the proxy's address as the caller's.
    network.setProxy(QNetworkProxy::NoProxy);
    // Covers both the reading call (GET) and one that changes state (POST).
    for (const QString &step : {QString(), QStringLiteral("start")}) {
        const auto [status, answer] = teacher(step, {}, reachable.baseUrl());
        EXPECT_EQ(status, 403) << step.toStdString();
        EXPECT_EQ(answer.value(QStringLiteral("error")),
            QStringLiteral("The teacher control answers callers on this machine only."));
    }
    // The refused start must also leave no test behind, not merely answer 403.
    EXPECT_EQ(reachable.liveTests().latest(), nullptr);
}

} // namespace
