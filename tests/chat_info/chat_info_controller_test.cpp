// Chat info's controller over a real room: a StudyApi and data providers
// against a loopback backend, the live service on a fake hub, and scripted
// answers to the room's questions.
#include "../chat/fake_chat_hub.h"
#include "api/graphql_client.h"
#include "chat/chat_live.h"
#include "data/data_providers.h"
#include "eventually.h"
#include "features/chat/chat_info_controller.h"
#include "features/chat/chat_media_controller.h"
#include "features/chat/chat_room_controller.h"
#include "print_qstring.h"
#include "root_field_backend.h"
#include "ui/record_list_model.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Runs the chat info controller against canned JSON from a local backend, keyed by GraphQL root
// field. The fixture's constructor sets default answers, a test replaces some of them, then
// openRoom loads a room and openInfo attaches a chat info controller to it. An answer has to be in
// place before the step that asks for it; one changed later needs a fresh request, as the blocked
// list test shows. The room and chat info share the fixture's api, while live updates and cached
// lists reach the room through the fixture's own services.
QString infoIso(qint64 seconds)
{
    return QDateTime(QDate(2025, 12, 5), QTime(10, 0), QTimeZone::utc())
        .addSecs(seconds)
        .toString(Qt::ISODate);
}

// Without an attachment the default is a null value, so the key is left out of the object rather
// than sent as null. The sender is always s2, never the student.
QJsonObject infoMessageJson(const QString &id, qint64 seconds, const QJsonValue &attachment = {})
{
    QJsonObject made{{u"id"_s, id}, {u"chatId"_s, u"c1"_s}, {u"senderKind"_s, u"STUDENT"_s},
        {u"senderId"_s, u"s2"_s}, {u"senderName"_s, u"Ravi"_s}, {u"body"_s, u"text "_s + id},
        {u"at"_s, infoIso(seconds)}};
    if (attachment.isObject())
        made.insert(u"attachment"_s, attachment);
    return made;
}

QJsonObject infoPdf(const QString &name)
{
    return {{u"kind"_s, u"PDF"_s}, {u"fileName"_s, name}, {u"sizeBytes"_s, 2048},
        {u"url"_s, u"/media/chat/"_s + name}};
}

// Only the status OPEN makes canPost true. The two members and the title suit a direct chat, so
// the group test overwrites title, members and memberCount.
QJsonObject infoChatJson(const QString &kind, const QString &status)
{
    return {{u"id"_s, u"c1"_s}, {u"kind"_s, kind}, {u"status"_s, status}, {u"title"_s, u"Ravi"_s},
        {u"members"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"me"_s}, {u"kind"_s, u"STUDENT"_s}, {u"name"_s, u"Asha"_s}},
                QJsonObject{{u"id"_s, u"s2"_s}, {u"kind"_s, u"STUDENT"_s}, {u"name"_s, u"Ravi"_s}}}},
        {u"memberCount"_s, 2}, {u"lastAt"_s, infoIso(0)}, {u"canPost"_s, status == u"OPEN"_s}};
}

// There is no co_await inside, so the task already holds its result when it is returned. The
// answer is taken by value and therefore lives in the coroutine's own frame.
QCoro::Task<std::optional<QString>> readyInfoAnswer(std::optional<QString> answer)
{
    co_return answer;
}

class ChatInfoControllerTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    ChatInfoControllerTest()
    {
        answer(u"Quorvel_tutorMyChats"_s, QJsonArray());
        answer(u"Quorvel_tutorMyChatSettings"_s, QJsonObject{{u"rulesAccepted"_s, true}});
        answer(u"Quorvel_tutorMyBlockedStudents"_s, QJsonArray());
        answer(u"Quorvel_tutorMyChatMembers"_s, QJsonArray());
        answer(u"Quorvel_tutorMyChatFiles"_s, QJsonArray());
        // Only m1 carries a file, so the opening messages alone give a file count of 1.
        page(infoChatJson(u"DIRECT"_s, u"OPEN"_s),
            {infoMessageJson(u"m1"_s, 10, infoPdf(u"a.pdf"_s)), infoMessageJson(u"m2"_s, 20)});

        ChatLive::Dependencies liveDeps;
        liveDeps.hub = &hub;
        liveDeps.activeSignIn = [] { return std::optional<SignIn>(); };
        liveDeps.refresh = [](const QString &) {};
        live = std::make_unique<ChatLive>(std::move(liveDeps));
        data = std::make_unique<DataProviders>([this] { return api; });
    }

    // Replaces the whole answer for the chat's messages, with hasMore false so that no older page
    // is on offer. Call it before openRoom, which loads this answer.
    void page(const QJsonObject &chat, const QJsonArray &messages)
    {
        answer(u"Quorvel_tutorMyChatMessages"_s,
            QJsonObject{{u"chat"_s, chat}, {u"messages"_s, messages}, {u"hasMore"_s, false}});
    }

    std::unique_ptr<ChatRoomController> openRoom()
    {
        ChatRoomController::Dependencies deps;
        deps.api = [this] { return api; };
        deps.live = live.get();
        deps.data = data.get();
        deps.me = [] { return u"me"_s; };
        // The reply is read when the question is asked, not when the room is built, so a test may
        // set it after openRoom.
        deps.ask = [this](ChatQuestion) { return readyInfoAnswer(reply); };
        deps.showMessage = [](const QString &) {};
        // A fixed clock one hour after infoIso(0), so the sample messages lie in the past whatever
        // the machine's date is.
        deps.now = [] { return QDateTime(QDate(2025, 12, 5), QTime(11, 0), QTimeZone::utc()); };
        auto room = std::make_unique<ChatRoomController>();
        room->use(std::move(deps));
        room->start(u"c1"_s);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        // A room that never loads is still returned and the failure is recorded.
        EXPECT_TRUE(qvtest::eventually([&] { return room->loaded(); }));
        // Waits until the first blocked list request has gone out, so a test that swaps that
        // answer afterwards is not racing it.
        EXPECT_TRUE(
            qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyBlockedStudents"_s) >= 1; }));
        return room;
    }

    // The dependencies go in before the room is set. The room is passed by address, so a test
    // declares it before the chat info, which is then destroyed first.
    std::unique_ptr<ChatInfoController> openInfo(ChatRoomController &room)
    {
        auto info = std::make_unique<ChatInfoController>();
        info->use({.api = [this] { return api; },
            .signIn =
                [] {
                    SignIn asha;
                    asha.studentId = u"me"_s;
                    asha.name = u"Asha"_s;
                    return std::optional<SignIn>(asha);
                },
            .resolve = [this](const QString &path) { return config.resolve(path); }});
        info->setRoom(&room);
        return info;
    }

    static QStringList rowKeys(const QVariantList &rows)
    {
        QStringList keys;
        // A variant that holds some other type converts to a default row, so a wrong type shows up
        // as a wrong key in the comparison.
        for (const QVariant &row : rows)
            keys.append(row.value<ChatInfoRow>().key);
        return keys;
    }

    // The order matters: config reads the server's address, api is built from config and network,
    // and live points at hub. Members are destroyed in reverse, so live goes before the hub it
    // uses.
    QNetworkAccessManager network;
    AppConfig config{server.baseUrl()};
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    qvtest::FakeChatHub hub;
    std::unique_ptr<ChatLive> live;
    std::unique_ptr<DataProviders> data;
    // The answer given to the room's questions; while it is unset, a question gets an empty
    // optional.
    std::optional<QString> reply;
};

} // namespace

TEST_F(ChatInfoControllerTest, FilesComeFromTheBackendNewestFirstElseFromTheOpeningMessages)
{
    // The backend lists newest first, at 30, 20 and 10 seconds, while files() is expected oldest
    // first. Only f2 is an image, which leaves two documents.
    answer(u"Quorvel_tutorMyChatFiles"_s,
        QJsonArray{infoMessageJson(u"f3"_s, 30, infoPdf(u"c.pdf"_s)),
            infoMessageJson(
                u"f2"_s, 20, QJsonObject{{u"kind"_s, u"IMAGE"_s}, {u"url"_s, u"/media/chat/p.jpg"_s}}),
            infoMessageJson(u"f1"_s, 10, infoPdf(u"a.pdf"_s))});
    auto room = openRoom();
    auto info = openInfo(*room);
    // The opening messages' file until the answer comes.
    EXPECT_EQ(info->fileCount(), 1);
    // The answer replaces the opening file instead of joining it: the count goes from 1 to 3 and
    // m1 is not among the ids.
    ASSERT_TRUE(qvtest::eventually([&] { return info->fileCount() == 3; }));
    QStringList ids;
    for (const ChatMessage &file : info->files())
        ids.append(file.id);
    EXPECT_EQ(ids, (QStringList{u"f1"_s, u"f2"_s, u"f3"_s}));
    EXPECT_EQ(info->thumbnails(), (QStringList{u"/media/chat/p.jpg"_s}));
    // Thumbnails keep the backend's path, while the media controller's addresses are resolved
    // against the server's base address.
    EXPECT_EQ(
        info->media()->photoAddresses(), (QStringList{config.resolve(u"/media/chat/p.jpg"_s).toString()}));
    EXPECT_EQ(info->media()->documents().size(), 2);

    // A failing request leaves the opening messages' files.
    answers.remove(u"Quorvel_tutorMyChatFiles"_s);
    auto failing = openInfo(*room);
    // The spy starts after setRoom has run, so only a change made later would be counted.
    QSignalSpy filesCame(failing.get(), &ChatInfoController::filesChanged);
    // The first chat info made request 1, so a count of 2 means this one has asked as well.
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyChatFiles"_s) == 2; }));
    EXPECT_EQ(failing->fileCount(), 1);
    EXPECT_TRUE(filesCame.isEmpty());
    EXPECT_FALSE(failing->media()->empty());
}

TEST_F(ChatInfoControllerTest, UnblockFollowsTheBlockedListNotTheNameThatClosedTheChat)
{
    // Closed by someone with the student's own name, but nobody blocked:
    // a namesake's close offers no unblock.
    QJsonObject closed = infoChatJson(u"DIRECT"_s, u"CLOSED"_s);
    closed.insert(u"closedBy"_s, u"Asha"_s);
    page(closed, {});
    auto room = openRoom();
    auto info = openInfo(*room);
    // With the chat closed and nobody blocked, neither block nor close is offered, which leaves
    // the report.
    EXPECT_EQ(rowKeys(info->safetyRows()), (QStringList{u"info-report"_s}));
    EXPECT_FALSE(info->offersMute());

    // The other student is on the blocked list under an old name: unblock.
    answer(u"Quorvel_tutorMyBlockedStudents"_s,
        QJsonArray{QJsonObject{{u"studentId"_s, u"s2"_s}, {u"name"_s, u"Ravi Old"_s}}});
    // The new answer counts only once it is requested again, which this prompts. The rows must
    // then follow without reopening the room or the chat info.
    data->invalidateBlockedStudents();
    ASSERT_TRUE(qvtest::eventually([&] {
        return rowKeys(info->safetyRows()) == QStringList{u"info-unblock"_s, u"info-report"_s};
    }));
    const ChatInfoRow unblock = info->safetyRows().at(0).value<ChatInfoRow>();
    // The person is matched by the id s2, and the label takes the name from the chat, not "Ravi
    // Old" from the blocked list.
    EXPECT_EQ(unblock.label, u"Unblock Ravi"_s);
    EXPECT_FALSE(unblock.danger);
}

TEST_F(ChatInfoControllerTest, AnOpenDirectChatShowsItsPersonAndItsActions)
{
    QJsonObject open = infoChatJson(u"DIRECT"_s, u"OPEN"_s);
    open.insert(u"requestReason"_s, u"  Chapter 4 numericals "_s);
    page(open, {});
    auto room = openRoom();
    auto info = openInfo(*room);
    EXPECT_EQ(info->kind(), u"direct"_s);
    EXPECT_EQ(info->title(), u"Ravi"_s);
    EXPECT_EQ(info->requestReason(), u"Chapter 4 numericals"_s);
    EXPECT_TRUE(info->offersMute());
    // Mute is offered but is not a safety row; it has its own flag, checked above.
    EXPECT_EQ(rowKeys(info->safetyRows()), (QStringList{u"info-block"_s, u"info-close"_s, u"info-report"_s}));
    EXPECT_EQ(info->safetyRows().at(2).value<ChatInfoRow>().label, u"Report Ravi"_s);
    EXPECT_TRUE(info->media()->empty());
}

TEST_F(ChatInfoControllerTest, GroupMembersAreListedAndSearchedAndLeavingFinishesWithLeft)
{
    QJsonObject group = infoChatJson(u"GROUP"_s, u"OPEN"_s);
    group.insert(u"title"_s, u"Study circle"_s);
    // Emptying the members and the count leaves the message senders as the only source of people.
    group.insert(u"members"_s, QJsonArray());
    group.insert(u"memberCount"_s, 0);
    group.insert(u"source"_s, u"CUSTOM"_s);
    page(group, {infoMessageJson(u"m1"_s, 10)});
    auto room = openRoom();
    auto info = openInfo(*room);
    // Nobody known but the sender of the loaded message: a partial guess.
    EXPECT_TRUE(info->partial());
    // Two people: Ravi, who sent m1, and the signed-in student, who sent nothing.
    EXPECT_EQ(info->people().size(), 2);
    EXPECT_EQ(info->memberHeading(), u"2 members"_s);
    EXPECT_EQ(info->subtitle(), u"Group"_s);
    EXPECT_EQ(rowKeys(info->settingsRows()), (QStringList{u"info-leave"_s, u"info-report"_s}));

    info->setMemberQuery(u"rav"_s);
    EXPECT_EQ(info->searchRows()->count(), 1);
    EXPECT_FALSE(info->noMatches());
    info->setMemberQuery(u"zz"_s);
    EXPECT_TRUE(info->noMatches());
    // The search line counts everyone given, whatever the query hides.
    EXPECT_EQ(info->searchCount(), u"2 members"_s);

    // Both the backend's answer and the reply are set before the run, which asks the question
    // first and finishes only after leaving has gone through.
    answer(u"Quorvel_tutorLeaveChatGroup"_s, true);
    reply = u"yes"_s;
    QSignalSpy finished(info.get(), &ChatInfoController::finished);
    // The action goes by its bare name here, without the "info-" prefix that its row key has.
    info->run(u"leave"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return finished.size() == 1; }));
    EXPECT_EQ(finished.at(0).at(0).toString(), u"left"_s);
}
