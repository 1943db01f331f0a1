// The rooms beside the live classes: the documents the app sends, answered
// from the sample rooms, and the room hub's pushes as the app's own hub client
// receives them, with the teacher acting through the rooms or the control.
#include "backend_fixture.h"

#include "eventually.h"
#include "live/room_teacher.h"
#include "signalr/hub_connection.h"
#include "signalr/hub_exception.h"

#include <QJsonArray>
#include <QNetworkReply>

using namespace sampletest;

namespace {

// One class for each stage the tests need: on air, idle and ended. Most tests use the one on air.
const QString kNewton = QStringLiteral("mat-phy-newton-live");
const QString kFriction = QStringLiteral("mat-phy-friction-live");
const QString kProjectile = QStringLiteral("mat-phy-proj-live");
const QString kRoomHub = QStringLiteral("/hubs/study/live");

// Shared by the documents that ask for a message, so a field added here is requested by the room,
// the earlier pages and the reply to a post alike.
const QString kMessageFields = QStringLiteral("{ id kind name text doubt at answeredAt masked mine }");
const QString kPollFields = QStringLiteral("{ id question multiple status showResults voters createdAt "
                                           "myOptionIds options { id text votes percent } }");
const QString kTalkFields
    = QStringLiteral("{ id state muted inviteExpiresAt endsAt endedReason teacherName }");
// Constants at namespace scope are initialised from top to bottom within a file. The field lists
// must therefore stay above the documents that append them, or they would be read before they are
// initialised.
const QString kRoom = QStringLiteral("query ($materialId: String!) {\n"
                                     "Quorvel_tutorMyLiveRoom(materialId: $materialId) {\n"
                                     "materialId stage settings { chatOn slowSeconds } pinned ")
    + kMessageFields + QStringLiteral(" messages ") + kMessageFields + QStringLiteral(" polls ") + kPollFields
    + QStringLiteral("\nhandRaised blocked blockedUntil viewers talk ") + kTalkFields
    + QStringLiteral(" speakerName\n}\n}");
const QString kEarlier
    = QStringLiteral(
          "query ($materialId: String!, $before: DateTime, $take: Int!) {\n"
          "Quorvel_tutorMyLiveRoomMessages(materialId: $materialId, before: $before, take: $take) ")
    + kMessageFields + QStringLiteral("\n}");
const QString kPost
    = QStringLiteral("mutation ($materialId: String!, $text: String!, $doubt: Boolean!) {\n"
                     "Quorvel_tutorMyLiveRoomPost(materialId: $materialId, text: $text, doubt: $doubt) ")
    + kMessageFields + QStringLiteral("\n}");
const QString kHand
    = QStringLiteral("mutation ($materialId: String!, $raised: Boolean!) { "
                     "Quorvel_tutorMyLiveRoomHand(materialId: $materialId, raised: $raised) }");
const QString kVote
    = QStringLiteral("mutation ($materialId: String!, $pollId: String!, $optionIds: [String!]!) {\n"
                     "Quorvel_tutorMyLiveRoomVote(materialId: $materialId, pollId: $pollId, "
                     "optionIds: $optionIds) ")
    + kPollFields + QStringLiteral("\n}");
// Spells out the talk's fields instead of appending kTalkFields, because media has to stand inside
// the same braces.
const QString kAnswerTalk = QStringLiteral(
    "mutation ($materialId: String!, $talkId: String!, $accept: Boolean!) {\n"
    "Quorvel_tutorMyLiveTalkAnswer(materialId: $materialId, talkId: $talkId, accept: $accept) { "
    "id state muted inviteExpiresAt endsAt endedReason teacherName media { publishUrl listenUrl "
    "iceServers { urls username credential } expiresAt } }\n}");
const QString kTalkLive
    = QStringLiteral("mutation ($materialId: String!, $talkId: String!) { "
                     "Quorvel_tutorMyLiveTalkLive(materialId: $materialId, talkId: $talkId) ")
    + kTalkFields + QStringLiteral(" }");
const QString kTalkMedia = QStringLiteral(
    "query ($materialId: String!, $talkId: String!) { Quorvel_tutorMyLiveTalkMedia(materialId: $materialId, "
    "talkId: $talkId) { publishUrl listenUrl iceServers { urls username credential } expiresAt } }");
const QString kEndTalk
    = QStringLiteral("mutation ($materialId: String!, $talkId: String!, $failed: Boolean!) {\n"
                     "Quorvel_tutorMyLiveTalkEnd(materialId: $materialId, talkId: $talkId, failed: $failed) ")
    + kTalkFields + QStringLiteral("\n}");

// What one connection of the room hub was sent, in order.
struct RoomPushes
{
    // The two lists run in parallel: the entry at one index in both belongs to the same push. They
    // must grow together, or last would return the arguments of another push.
    QStringList targets;
    QList<QJsonObject> arguments;

    // Searches from the end, so the newest push of a target wins. Without one the result is an
    // empty object, whose values read as undefined, so a check on them fails without an index out
    // of range.
    QJsonObject last(const QString &target) const
    {
        const qsizetype at = targets.lastIndexOf(target);
        return at < 0 ? QJsonObject() : arguments.at(at);
    }
};

// Gives each test two signed-in students and three ways to act: field and its wrappers send the
// app's documents, joinRoom listens to the hub, and rooms() plays the teacher directly on the
// backend.
class LiveRoomTest : public BackendFixture
{
protected:
    QJsonValue field(const QString &document, const QString &root, QJsonObject variables,
        const QString &token, const QString &materialId = kNewton)
    {
        // variables is passed by value, so adding the class changes only this copy and a caller
        // can use its own object for several calls, as the talk test does.
        variables.insert(QStringLiteral("materialId"), materialId);
        return ask(document, variables, token).value(root);
    }

    QJsonObject room(const QString &token, const QString &materialId = kNewton)
    {
        return field(kRoom, QStringLiteral("Quorvel_tutorMyLiveRoom"), {}, token, materialId).toObject();
    }

    QString postRefusal(const QString &text, const QString &materialId = kNewton)
    {
        // Goes around field because a refusal is wanted here, not a result, and so has to add
        // materialId itself.
        return failure<GraphqlException>(kPost,
            {{QStringLiteral("materialId"), materialId}, {QStringLiteral("text"), text},
                {QStringLiteral("doubt"), false}},
            asha);
    }

    QJsonObject post(const QString &text, bool doubt = false)
    {
        return field(kPost, QStringLiteral("Quorvel_tutorMyLiveRoomPost"),
            {{QStringLiteral("text"), text}, {QStringLiteral("doubt"), doubt}}, asha)
            .toObject();
    }

    // A started connection of the app's hub client to the room hub, joined
    // to `materialId`, recording every push.
    std::unique_ptr<HubConnection> joinRoom(
        const QString &token, RoomPushes &pushes, const QString &materialId = kNewton)
    {
        HubConnection::Options options;
        // Captures a copy of the token, so the callback does not depend on the caller's string
        // living as long as the connection.
        options.accessToken = [token] { return token; };
        auto connection = std::make_unique<HubConnection>(config->resolve(kRoomHub), network, options);
        // The handlers are registered before the connection starts, so a push sent right after
        // joining already finds its handler.
        for (const char *target : {"message", "deleted", "pinned", "settings", "poll", "hand", "stage",
                 "talk", "speaker", "blocked"}) {
            // pushes is captured by reference and must outlive the connection. The tests declare
            // it before the connection, so it is destroyed after it. target may be copied as a
            // pointer because it points to a string literal.
            connection->on(QString::fromLatin1(target), [&pushes, target](const QJsonArray &arguments) {
                pushes.targets.append(QString::fromLatin1(target));
                // Keeps just the first argument. A push without one adds an empty object, so both
                // lists still have the same length.
                pushes.arguments.append(arguments.at(0).toObject());
            });
        }
        qvtest::awaitTask(connection->start());
        // Waiting for the reply to Join means the student is in the room before the teacher acts.
        // This is an EXPECT because the fatal ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_EQ(qvtest::awaitTask(connection->invoke(QStringLiteral("Join"), {materialId})).toString(),
            materialId);
        return connection;
    }

    // Waits for at least this many pushes, so extra ones do not make it time out. A test that
    // cares about the exact sequence has to compare the list afterwards.
    static bool arrived(const RoomPushes &pushes, qsizetype count)
    {
        return qvtest::eventually([&] { return pushes.targets.size() >= count; });
    }

    LiveRooms &rooms() { return backend->liveRooms(); }

    // These run while the fixture is being constructed, so signIn has to work before SetUp is
    // called. GoogleTest builds a new fixture for each test, so each test signs in afresh.
    QString asha = signIn(QStringLiteral("device-asha"));
    QString rohan = signIn(QStringLiteral("device-rohan"), kRohan);
};

TEST_F(LiveRoomTest, TheRoomOfEachSampleClassAnswersTheAppsDocument)
{
    struct Case
    {
        QString materialId;
        QString stage;
        qsizetype messages;
        // Empty when nothing is pinned. The same goes for pollStatus when the class has no poll.
        QString pinnedId;
        qint64 viewers;
        QString pollStatus;
    };
    // The class on air holds more messages than one page, so its room answers with just the first
    // page, while the ended class shows all five of its own.
    const Case cases[] = {
        {kNewton, QStringLiteral("LIVE"), LiveRooms::firstPage, QStringLiteral("lm-newton-06"), 37,
            QStringLiteral("CLOSED")},
        {kFriction, QStringLiteral("IDLE"), 0, QString(), 0, QString()},
        {kProjectile, QStringLiteral("ENDED"), 5, QStringLiteral("lm-proj-05"), 52, QStringLiteral("CLOSED")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.materialId.toStdString());
        const QJsonObject read = room(asha, c.materialId);
        EXPECT_EQ(read.value(QStringLiteral("materialId")).toString(), c.materialId);
        EXPECT_EQ(read.value(QStringLiteral("stage")).toString(), c.stage);
        EXPECT_EQ(read.value(QStringLiteral("settings")).toObject(),
            (QJsonObject{{QStringLiteral("chatOn"), true}, {QStringLiteral("slowSeconds"), 0}}));
        EXPECT_EQ(read.value(QStringLiteral("messages")).toArray().size(), c.messages);
        // Without a pin the null turns into an empty object and its id into an empty string, which
        // equals the QString() in the table.
        EXPECT_EQ(read.value(QStringLiteral("pinned")).toObject().value(QStringLiteral("id")).toString(),
            c.pinnedId);
        EXPECT_EQ(read.value(QStringLiteral("viewers")).toInteger(), c.viewers);
        // at(0) on an empty array gives an undefined value and no error, so a class without polls
        // reads as an empty status.
        EXPECT_EQ(read.value(QStringLiteral("polls"))
                      .toArray()
                      .at(0)
                      .toObject()
                      .value(QStringLiteral("status"))
                      .toString(),
            c.pollStatus);
        EXPECT_FALSE(read.value(QStringLiteral("handRaised")).toBool());
        EXPECT_FALSE(read.value(QStringLiteral("blocked")).toBool());
        // isNull is true for an explicit null but not for a missing key, so the field has to be
        // present in the answer.
        EXPECT_TRUE(read.value(QStringLiteral("talk")).isNull());
        EXPECT_TRUE(read.value(QStringLiteral("speakerName")).isNull());
    }

    // Asha's own messages are hers alone; the closed poll shows its results.
    const QJsonObject newton = room(asha);
    for (const QJsonValue &entry : newton.value(QStringLiteral("messages")).toArray()) {
        const QJsonObject message = entry.toObject();
        // Checked both ways: a message of hers must be marked as mine, and one by another name
        // must not be.
        EXPECT_EQ(message.value(QStringLiteral("mine")).toBool(),
            message.value(QStringLiteral("name")).toString() == u"Asha Verma");
    }
    const QJsonArray options = newton.value(QStringLiteral("polls"))
                                   .toArray()
                                   .at(0)
                                   .toObject()
                                   .value(QStringLiteral("options"))
                                   .toArray();
    EXPECT_EQ(options.at(2).toObject().value(QStringLiteral("percent")).toInteger(), 77);
    // A class of a course Rohan's coaching does not hold is not found.
    EXPECT_FALSE(failure<GraphqlException>(
        kRoom, {{QStringLiteral("materialId"), QStringLiteral("n1-mat-lungs-live")}}, asha)
                     .isEmpty());
}

TEST_F(LiveRoomTest, EarlierMessagesComeInPagesBeforeTheOldestShown)
{
    // Messages come oldest first, so the entry at index 0 marks where the earlier pages end.
    const QJsonArray first = room(asha).value(QStringLiteral("messages")).toArray();
    const QString oldest = first.at(0).toObject().value(QStringLiteral("at")).toString();
    // Takes a QJsonValue so that a null can be passed, which asks for the newest messages without
    // an upper limit in time.
    const auto page = [&](const QJsonValue &before, qint64 take) {
        QStringList ids;
        for (const QJsonValue &entry : field(kEarlier, QStringLiteral("Quorvel_tutorMyLiveRoomMessages"),
                 {{QStringLiteral("before"), before}, {QStringLiteral("take"), take}}, asha)
                                           .toArray())
            ids.append(entry.toObject().value(QStringLiteral("id")).toString());
        return ids;
    };
    // The class has 26 messages, and the limit itself is left out: what comes back is exactly the
    // part the first page did not show, with no message repeated.
    EXPECT_EQ(page(oldest, 50).size(), 26 - LiveRooms::firstPage);
    // A short page takes the messages closest to the limit, not the oldest of the room, and still
    // lists them oldest first: 05, then 06.
    EXPECT_EQ(page(oldest, 2), (QStringList{QStringLiteral("lm-newton-05"), QStringLiteral("lm-newton-06")}));
    EXPECT_EQ(page(QJsonValue::Null, 50).size(), 26);
    // A time before the first message gives an empty page and no error.
    EXPECT_TRUE(page(QStringLiteral("2000-01-01T00:00:00.000Z"), 50).isEmpty());
}

TEST_F(LiveRoomTest, WritingFollowsTheRoomsSettings)
{
    // This post also sets up the table below: it is the message that slow mode counts its ten
    // seconds from.
    const QJsonObject written = post(QStringLiteral("Why is mg cos θ the normal force?"), true);
    EXPECT_EQ(written.value(QStringLiteral("kind")).toString(), u"STUDENT");
    EXPECT_EQ(written.value(QStringLiteral("name")).toString(), u"Asha Verma");
    EXPECT_TRUE(written.value(QStringLiteral("mine")).toBool());
    EXPECT_TRUE(written.value(QStringLiteral("doubt")).toBool());
    EXPECT_TRUE(written.value(QStringLiteral("answeredAt")).isNull());

    struct Case
    {
        const char *name;
        std::function<void()> teacher;
        QString refusal; // empty: the post goes through
    };
    // The cases change one room in turn and must keep their order. Slow mode refuses a post at the
    // same moment as the one above, and ten seconds later the next goes through. Chat is then
    // turned off, and after that Asha is blocked until a further 60 seconds have passed.
    const Case cases[] = {
        {"slow mode", [&] { rooms().setSlowSeconds(kCoaching, kNewton, 10); },
            QStringLiteral("Slow mode is on")},
        {"slow mode, ten seconds later", [&] { now = now.addSecs(10); }, QString()},
        {"chat off", [&] { rooms().setChatOn(kCoaching, kNewton, false); },
            QStringLiteral("The teacher has turned the chat off.")},
        {"chat on, blocked for a minute",
            [&] {
                // Chat is turned on again and slow mode off, so that the block is the one thing
                // left that can refuse the post.
                rooms().setChatOn(kCoaching, kNewton, true);
                rooms().setSlowSeconds(kCoaching, kNewton, 0);
                rooms().block(kCoaching, kNewton, QStringLiteral("stu-asha"), 60);
            },
            QStringLiteral("blocked you")},
        {"the minute is up",
            [&] {
                // The clock moves before the tick, so the backend sees the full minute gone when
                // it looks for blocks that have run out.
                now = now.addSecs(60);
                backend->tick();
            },
            QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.teacher();
        // In the refusal branch the streamed text posts a second time, but GoogleTest evaluates it
        // only when the check has failed, so a passing case sends one post.
        if (c.refusal.isEmpty())
            EXPECT_EQ(post(QStringLiteral("ok")).value(QStringLiteral("text")).toString(), u"ok");
        else
            EXPECT_TRUE(postRefusal(QStringLiteral("ok")).contains(c.refusal))
                << postRefusal(QStringLiteral("ok")).toStdString();
    }
    // Blanks alone count as no text. This is asked after the block has ended, so the refusal is
    // about the text itself.
    EXPECT_TRUE(postRefusal(QStringLiteral("   ")).contains(u"Write something"));
    EXPECT_TRUE(postRefusal(QStringLiteral("late"), kProjectile).contains(u"not on air"));
}

TEST_F(LiveRoomTest, HandsAndVotesAnswerAsTheAppReadsThem)
{
    // The mutation answers with a plain boolean, which is why kHand has no selection of fields.
    EXPECT_EQ(
        field(kHand, QStringLiteral("Quorvel_tutorMyLiveRoomHand"), {{QStringLiteral("raised"), true}}, asha),
        QJsonValue(true));
    EXPECT_TRUE(room(asha).value(QStringLiteral("handRaised")).toBool());
    // A raised hand belongs to the student who raised it; the same room read by Rohan does not
    // show it.
    EXPECT_FALSE(room(rohan).value(QStringLiteral("handRaised")).toBool());

    // The last argument allows several options. The options get the ids a, b and c in the order
    // given, and the votes below refer to those.
    const QString pollId = rooms().openPoll(kCoaching, kNewton, QStringLiteral("Which forces act?"),
        {QStringLiteral("Weight"), QStringLiteral("Normal"), QStringLiteral("Friction")}, true);
    const auto vote = [&](const QString &token, const QStringList &ids) {
        return field(kVote, QStringLiteral("Quorvel_tutorMyLiveRoomVote"),
            {{QStringLiteral("pollId"), pollId},
                {QStringLiteral("optionIds"), QJsonArray::fromStringList(ids)}},
            token)
            .toObject();
    };
    const QJsonObject voted = vote(asha, {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(voted.value(QStringLiteral("status")).toString(), u"OPEN");
    // Counts people, not ticks: one student with two options is one voter.
    EXPECT_EQ(voted.value(QStringLiteral("voters")).toInteger(), 1);
    EXPECT_EQ(voted.value(QStringLiteral("myOptionIds")).toArray(),
        QJsonArray({QStringLiteral("a"), QStringLiteral("b")}));
    // Results stay hidden while the poll is open.
    EXPECT_TRUE(voted.value(QStringLiteral("options"))
                    .toArray()
                    .at(0)
                    .toObject()
                    .value(QStringLiteral("percent"))
                    .isNull());
    vote(rohan, {QStringLiteral("a")});
    rooms().closePoll(kCoaching, kNewton);
    // The room already has a closed poll from the sample data, so the one opened here is the last
    // in the list.
    const QJsonObject closed = room(asha).value(QStringLiteral("polls")).toArray().last().toObject();
    EXPECT_EQ(closed.value(QStringLiteral("status")).toString(), u"CLOSED");
    // The share is of the votes cast, not of the voters. Asha chose a and b and Rohan chose a, so
    // a has 2 of 3 votes, which is 66.7 and rounds to 67. Measured by voters it would be 100.
    EXPECT_EQ(closed.value(QStringLiteral("options"))
                  .toArray()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("percent"))
                  .toInteger(),
        67);
    EXPECT_TRUE(failure<GraphqlException>(kVote,
        {{QStringLiteral("materialId"), kNewton}, {QStringLiteral("pollId"), pollId},
            {QStringLiteral("optionIds"), QJsonArray{QStringLiteral("a")}}},
        asha)
                    .contains(u"closed"));
}

TEST_F(LiveRoomTest, AJoinedStudentGetsTheTeachersPushes)
{
    // Declared before the connections, whose handlers write into them, so that they are destroyed
    // last.
    RoomPushes ashaPushes, rohanPushes;
    const auto ashaRoom = joinRoom(asha, ashaPushes);
    const auto rohanRoom = joinRoom(rohan, rohanPushes);
    // The sample class starts with 37 viewers, and the two joined connections bring it to 39.
    EXPECT_EQ(room(asha).value(QStringLiteral("viewers")).toInteger(), 39);

    struct Case
    {
        const char *name;
        std::function<void()> teacher;
        QString target;
        // True for pushes that go to the whole room, false for those meant for Asha alone.
        bool toRohan;
        std::function<bool(const QJsonObject &)> holds;
    };
    // All cases act on the same room in this order. The block has to come before its end, and the
    // end of the class comes last because it also closes the invitation made just before it.
    const Case cases[] = {
        {"a message", [&] { rooms().say(kCoaching, kNewton, QStringLiteral("Hello")); },
            QStringLiteral("message"), true,
            [](const QJsonObject &a) {
                return a.value(QStringLiteral("kind")).toString() == u"STAFF"
                    && a.value(QStringLiteral("text")).toString() == u"Hello";
            }},
        {"a deleted message", [&] { rooms().remove(kCoaching, kNewton, QStringLiteral("lm-newton-02")); },
            QStringLiteral("deleted"), true,
            [](const QJsonObject &a) {
                return a.value(QStringLiteral("messageId")).toString() == u"lm-newton-02";
            }},
        {"a pin", [&] { rooms().pin(kCoaching, kNewton, QStringLiteral("lm-newton-04")); },
            QStringLiteral("pinned"), true,
            [](const QJsonObject &a) {
                return a.value(QStringLiteral("message")).toObject().value(QStringLiteral("id")).toString()
                    == u"lm-newton-04";
            }},
        {"slow mode", [&] { rooms().setSlowSeconds(kCoaching, kNewton, 15); }, QStringLiteral("settings"),
            true,
            [](const QJsonObject &a) {
                return a.value(QStringLiteral("slowSeconds")).toInteger() == 15
                    && a.value(QStringLiteral("chatOn")).toBool();
            }},
        {"a poll",
            [&] {
                rooms().openPoll(kCoaching, kNewton, QStringLiteral("Q?"),
                    {QStringLiteral("x"), QStringLiteral("y")}, false);
            },
            QStringLiteral("poll"), true,
            [](const QJsonObject &a) { return a.value(QStringLiteral("status")).toString() == u"OPEN"; }},
        {"lowered hands",
            [&] {
                // A hand has to be up before it can be lowered. Raising it may bring a push of its
                // own, so the case looks at the newest one and wants raised to be false.
                field(kHand, QStringLiteral("Quorvel_tutorMyLiveRoomHand"),
                    {{QStringLiteral("raised"), true}}, asha);
                rooms().lowerHands(kCoaching, kNewton);
            },
            QStringLiteral("hand"), false,
            [](const QJsonObject &a) { return a.value(QStringLiteral("raised")) == false; }},
        {"a block", [&] { rooms().block(kCoaching, kNewton, QStringLiteral("stu-asha"), 60); },
            QStringLiteral("blocked"), false,
            [](const QJsonObject &a) {
                // until must be a string here: a block that will run out tells the app when it
                // does.
                return a.value(QStringLiteral("blocked")).toBool()
                    && a.value(QStringLiteral("until")).isString();
            }},
        {"the block runs out",
            [&] {
                // Moves the clock by the same 60 seconds the block was given, then lets the
                // backend notice.
                now = now.addSecs(60);
                backend->tick();
            },
            QStringLiteral("blocked"), false,
            [](const QJsonObject &a) { return a.value(QStringLiteral("blocked")) == false; }},
        {"an invitation", [&] { rooms().invite(kCoaching, kNewton, QStringLiteral("stu-asha")); },
            QStringLiteral("talk"), false,
            [](const QJsonObject &a) {
                return a.value(QStringLiteral("state")).toString() == u"INVITED"
                    && a.value(QStringLiteral("teacherName")).toString() == u"Dr. Meera Iyer";
            }},
        {"the class ends", [&] { rooms().endClass(kCoaching, kNewton); }, QStringLiteral("stage"), true,
            [](const QJsonObject &a) { return a.value(QStringLiteral("stage")).toString() == u"ENDED"; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Rohan's pushes are counted and not cleared, because the check after the loop needs
        // everything he received. Asha's are cleared for each case, so that a push from an earlier
        // step cannot satisfy a later one.
        const qsizetype rohanBefore = rohanPushes.targets.size();
        ashaPushes = {};
        c.teacher();
        // Earlier pushes of the same target may come first.
        EXPECT_TRUE(qvtest::eventually([&] { return c.holds(ashaPushes.last(c.target)); }));
        if (c.toRohan) {
            // Has to be an ASSERT: the next line calls last(), which must not be called on an
            // empty list.
            ASSERT_TRUE(qvtest::eventually([&] { return rohanPushes.targets.size() > rohanBefore; }));
            EXPECT_EQ(rohanPushes.targets.last(), c.target);
        }
    }
    // Pushes for Asha alone never reached Rohan.
    for (const char *own : {"hand", "blocked", "talk"})
        EXPECT_FALSE(rohanPushes.targets.contains(QString::fromLatin1(own))) << own;
    // The invitation ended with the class.
    EXPECT_EQ(ashaPushes.last(QStringLiteral("talk")).value(QStringLiteral("endedReason")).toString(),
        u"CLASS_ENDED");
}

TEST_F(LiveRoomTest, ATalkGoesFromInvitationToVoiceAndEnd)
{
    // Both students listen, since a talk shows differently to each: Asha gets its states, Rohan
    // only learns who is speaking.
    RoomPushes ashaPushes, rohanPushes;
    const auto ashaRoom = joinRoom(asha, ashaPushes);
    const auto rohanRoom = joinRoom(rohan, rohanPushes);
    const QString talkId = rooms().invite(kCoaching, kNewton, QStringLiteral("stu-asha"));
    const QJsonObject invited = room(asha).value(QStringLiteral("talk")).toObject();
    EXPECT_EQ(invited.value(QStringLiteral("id")).toString(), talkId);
    EXPECT_EQ(invited.value(QStringLiteral("state")).toString(), u"INVITED");
    // An invitation is private: the same room read by another student has no talk.
    EXPECT_TRUE(room(rohan).value(QStringLiteral("talk")).isNull());

    // Holds the variables that all the talk calls share. accept and end are copies with one more
    // key, so talk itself can be sent unchanged to the calls that take nothing else.
    const QJsonObject talk{{QStringLiteral("talkId"), talkId}};
    QJsonObject accept = talk;
    accept.insert(QStringLiteral("accept"), true);
    const QJsonObject accepted
        = field(kAnswerTalk, QStringLiteral("Quorvel_tutorMyLiveTalkAnswer"), accept, asha).toObject();
    EXPECT_EQ(accepted.value(QStringLiteral("state")).toString(), u"ACCEPTED");
    const QJsonObject media = accepted.value(QStringLiteral("media")).toObject();
    EXPECT_TRUE(media.value(QStringLiteral("publishUrl"))
                    .toString()
                    .endsWith(QStringLiteral("/live/talks/") + talkId + QStringLiteral("/publish")));
    EXPECT_TRUE(media.value(QStringLiteral("listenUrl")).toString().endsWith(u"/listen"));
    // Asking for the media again gives the same object as accepting did, so the app can fetch it
    // anew without a change of address or credentials.
    EXPECT_EQ(
        field(kTalkMedia, QStringLiteral("Quorvel_tutorMyLiveTalkMedia"), talk, asha).toObject(), media);
    // Rohan was not invited, so the addresses are refused to him although he is in the room.
    EXPECT_FALSE(failure<GraphqlException>(
        kTalkMedia, {{QStringLiteral("materialId"), kNewton}, {QStringLiteral("talkId"), talkId}}, rohan)
                     .isEmpty());

    // Accepting is not enough to be heard as the speaker: the talk becomes LIVE when the student's
    // app reports it, and that is what the room is told about.
    EXPECT_EQ(field(kTalkLive, QStringLiteral("Quorvel_tutorMyLiveTalkLive"), talk, asha)
                  .toObject()
                  .value(QStringLiteral("state"))
                  .toString(),
        u"LIVE");
    // The push travels over Rohan's own connection, apart from the reply to Asha's call, so it has
    // to be waited for.
    ASSERT_TRUE(qvtest::eventually([&] { return rohanPushes.targets.contains(u"speaker"); }));
    EXPECT_EQ(
        rohanPushes.last(QStringLiteral("speaker")).value(QStringLiteral("name")).toString(), u"Asha Verma");
    EXPECT_EQ(room(rohan).value(QStringLiteral("speakerName")).toString(), u"Asha Verma");

    QJsonObject end = talk;
    // With failed set to false the end counts as the student's own choice, hence the reason
    // STUDENT below.
    end.insert(QStringLiteral("failed"), false);
    const QJsonObject ended
        = field(kEndTalk, QStringLiteral("Quorvel_tutorMyLiveTalkEnd"), end, asha).toObject();
    EXPECT_EQ(ended.value(QStringLiteral("state")).toString(), u"ENDED");
    EXPECT_EQ(ended.value(QStringLiteral("endedReason")).toString(), u"STUDENT");
    // Two speaker pushes are expected, one with the name when the talk went live and one with a
    // null name when it ended. Waiting for the second keeps last from returning the first.
    ASSERT_TRUE(qvtest::eventually([&] { return rohanPushes.targets.count(u"speaker") == 2; }));
    EXPECT_TRUE(rohanPushes.last(QStringLiteral("speaker")).value(QStringLiteral("name")).isNull());
    EXPECT_EQ(ashaPushes.last(QStringLiteral("talk")).value(QStringLiteral("state")).toString(), u"ENDED");
}

TEST_F(LiveRoomTest, AnUnansweredInvitationIsMissed)
{
    const QString talkId = rooms().invite(kCoaching, kNewton, QStringLiteral("stu-asha"));
    // Moves the clock by exactly the time an invitation lasts: it is already missed at that
    // moment, not a second later.
    now = now.addSecs(LiveRooms::inviteSeconds);
    backend->tick();
    EXPECT_TRUE(room(asha).value(QStringLiteral("talk")).isNull());
    // The id is still the right one, but accepting it after the time is up is refused.
    EXPECT_TRUE(failure<GraphqlException>(kAnswerTalk,
        {{QStringLiteral("materialId"), kNewton}, {QStringLiteral("talkId"), talkId},
            {QStringLiteral("accept"), true}},
        asha)
                    .contains(u"no longer open"));
}

TEST_F(LiveRoomTest, TheScriptedTeacherRunsTheRoomByTheClock)
{
    RoomPushes pushes;
    const auto connection = joinRoom(asha, pushes);
    // Kept because the steps are offsets from this moment and not from the step before.
    const QDateTime start = now;
    backend->tick(); // the teacher sees the class on air
    // Sets the clock to an absolute offset and ticks once, so nothing happens between two calls
    // and the pushes come in a fixed order.
    const auto at = [&](qint64 seconds) {
        now = start.addSecs(seconds);
        backend->tick();
    };
    for (const ScriptedRoomTeacher::Step &step : ScriptedRoomTeacher::script())
        at(step.afterSeconds);
    // Gives the invitation time to run out unanswered, which brings the second talk push with the
    // reason MISSED.
    at(ScriptedRoomTeacher::script().last().afterSeconds + LiveRooms::inviteSeconds);
    // The class ends 70 minutes, or 4200 seconds, after the start. This tick at 4140 brings the
    // last message, and the one at 4200 brings the stage push.
    at(70 * 60 - 60); // a minute before the class's end
    at(70 * 60);
    // The order is part of the check, and the indexes used below count into this list: 1 is the
    // second message, 13 the second talk push. A change to the script needs both adjusted.
    const QStringList expected{QStringLiteral("message"), QStringLiteral("message"),
        QStringLiteral("message"), QStringLiteral("pinned"), QStringLiteral("poll"), QStringLiteral("poll"),
        QStringLiteral("settings"), QStringLiteral("settings"), QStringLiteral("settings"),
        QStringLiteral("settings"), QStringLiteral("blocked"), QStringLiteral("blocked"),
        QStringLiteral("talk"), QStringLiteral("talk"), QStringLiteral("message"), QStringLiteral("stage")};
    // Waits for all sixteen before comparing. On a timeout the targets received so far are
    // printed, and the ASSERT ends the test before the indexes below are used.
    ASSERT_TRUE(arrived(pushes, expected.size())) << pushes.targets.join(u' ').toStdString();
    EXPECT_EQ(pushes.targets, expected);
    // The answered doubt is Asha's own, seeded unanswered.
    EXPECT_EQ(pushes.arguments.at(1).value(QStringLiteral("id")).toString(), u"lm-newton-21");
    EXPECT_TRUE(pushes.arguments.at(1).value(QStringLiteral("answeredAt")).isString());
    EXPECT_EQ(pushes.arguments.at(13).value(QStringLiteral("endedReason")).toString(), u"MISSED");
}

TEST_F(LiveRoomTest, TheTeacherControlAnswersThisMachineAndRefusesAnUnknownStep)
{
    // Posts a step with its settings in the address and an empty body, and returns the HTTP status
    // together with the body as an object, which is empty if the body is not JSON.
    const auto call = [&](const QString &step, const QString &query) {
        QUrl address(backend->baseUrl() + QStringLiteral("/teacher/live-room/") + step);
        address.setQuery(query);
        QNetworkRequest request(address);
        // Qt warns about a POST without a content type and falls back to one for forms, so a plain
        // one is set.
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
        // The caller owns the reply that post returns, and the unique_ptr deletes it on leaving
        // the lambda.
        std::unique_ptr<QNetworkReply> reply(network.post(request, QByteArray()));
        EXPECT_TRUE(qvtest::eventually([&] { return reply->isFinished(); }));
        return std::pair{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            QJsonDocument::fromJson(reply->readAll()).object()};
    };
    struct Case
    {
        QString step;
        QString query;
        int status;
    };
    // An unknown step gives 404, while a known step that cannot be carried out, here for a class
    // without messages or an unknown class, gives 400. Steps without a materialId are accepted
    // too.
    const Case cases[] = {
        {QStringLiteral("say"), QStringLiteral("text=Hi"), 200},
        {QStringLiteral("chat"), QStringLiteral("on=false"), 200},
        {QStringLiteral("answer"), QStringLiteral("materialId=mat-phy-friction-live"), 400},
        {QStringLiteral("say"), QStringLiteral("materialId=nope"), 400},
        {QStringLiteral("dance"), QString(), 404},
    };
    for (const Case &c : cases)
        EXPECT_EQ(call(c.step, c.query).first, c.status) << c.step.toStdString();
    // Each step answers with the state of the room. chatOn is false because of the chat case in
    // the loop above, so this check relies on the loop having run first and shows that a step
    // leaves the other settings alone.
    const QJsonObject state = call(QStringLiteral("slow"), QStringLiteral("seconds=5")).second;
    EXPECT_EQ(state.value(QStringLiteral("settings")).toObject(),
        (QJsonObject{{QStringLiteral("chatOn"), false}, {QStringLiteral("slowSeconds"), 5}}));
}

} // namespace
