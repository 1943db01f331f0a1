// The chat screens in the app's window against a loopback backend: the chats
// list in each of its states, the chat rules and unavailable pages, and the
// new-chat page, whose search waits on a clock moved by hand.
#include "../home/home_fixture.h"
#include "../live_test/manual_live_clock.h"

#include "features/chat/chats_controller.h"
#include "features/chat/new_chat_controller.h"
#include "ui/record_list_model.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The student of these tests (qvtest::signIn("ABC")).
const QString chatsMe = u"s-ABC"_s;

// Has no staff case: the people in these chats are students.
QJsonObject chatsMember(const QString &id, const QString &name)
{
    return {{u"id"_s, id}, {u"name"_s, name}, {u"kind"_s, u"STUDENT"_s}, {u"courseTitle"_s, u"JEE 2027"_s}};
}

// The other member's id is "stu-" and the chat's id, and that member carries the chat's title as
// name. The chat "req" is thus shared with "stu-req", which the constructor relies on when it
// names who sent the request.
QJsonObject chatsChat(const QString &id, const QString &kind, const QString &title, int unread,
    const QString &lastAt, const QString &status = u"OPEN"_s)
{
    return {{u"id"_s, id}, {u"kind"_s, kind}, {u"status"_s, status}, {u"title"_s, title},
        {u"unread"_s, unread}, {u"lastAt"_s, lastAt},
        {u"members"_s, QJsonArray{chatsMember(chatsMe, u"Asha"_s), chatsMember(u"stu-"_s + id, title)}}};
}

QJsonObject chatsSettings(bool available, bool rulesAccepted)
{
    return {{u"available"_s, available}, {u"rulesAccepted"_s, rulesAccepted}, {u"doubtsOn"_s, true},
        {u"studentChatOn"_s, true}};
}

} // namespace

// Fixture for the screens around a chat. The constructor prepares a list with one chat of each
// sort that matters; a test replaces the answers it needs, then calls open(), since the first page
// asks for its data as it loads. Requests are counted in `asked` and can be read back with sent().
class ChatScreensViewsTest : public HomeViewsTest
{
protected:
    ChatScreensViewsTest()
    {
        for (const char *field : {"Quorvel_tutorMyCourses", "Quorvel_tutorMyConsents",
                 "Quorvel_tutorMyLiveClasses", "Quorvel_tutorMyLiveTestNow", "Quorvel_tutorMyTests"})
            answer(QString::fromLatin1(field), QJsonArray());
        answer(u"Quorvel_tutorMyChatSettings"_s, chatsSettings(true, true));
        // A chat still waiting for an answer, asked for by the other student, so it is up to the
        // signed-in student to accept it.
        QJsonObject request
            = chatsChat(u"req"_s, u"DIRECT"_s, u"Arjun Mehta"_s, 0, qvtest::isoIn(-300), u"REQUESTED"_s);
        request.insert(u"requestedById"_s, u"stu-req"_s);
        request.insert(u"requestReason"_s, u"Chapter 4 numericals"_s);
        QJsonObject muted = chatsChat(u"quiet"_s, u"GROUP"_s, u"Study circle"_s, 5, qvtest::isoIn(-7200));
        muted.insert(u"muted"_s, true);
        // The order here is not by time: the muted chat, two hours old, comes before the one with
        // Priya Nair, one hour old. The list has to sort them itself for the order test to pass.
        answer(u"Quorvel_tutorMyChats"_s,
            QJsonArray{chatsChat(u"batch"_s, u"GROUP"_s, u"Morning batch"_s, 150, qvtest::isoIn(-60)),
                request, muted,
                chatsChat(u"priya"_s, u"DIRECT"_s, u"Priya Nair"_s, 0, qvtest::isoIn(-3600))});
    }

    // The window on `location`, the new-chat search's wait on `clock`.
    void open(const QString &location, QSize size = {420, 800}, bool desktop = false)
    {
        // A test may call open() more than once, so the earlier window is taken down first, in the
        // reverse order of building, as the app refers to the scope.
        view.reset();
        app.reset();
        scope.reset();
        setDesktopBuild(desktop);
        AppScope::Overrides overrides = qvtest::appOverrides(
            store, sessionStore, Sessions{{qvtest::signIn(u"ABC"_s, u"token-a"_s)}, {}}, server.baseUrl());
        overrides.liveTestClock = &clock;
        scope = std::make_unique<AppScope>(std::move(overrides));
        app = std::make_unique<StudentApp>(*scope, location);
        view = qvtest::showApp(*app, size);
        if (QQuickItem *splash = find(u"brandSplash"_s))
            splash->setVisible(false);
    }
    // Null while no chats list is found. After another open() the controller is a new one, so a
    // pointer from before must not be kept.
    ChatsController *chats() const
    {
        QQuickItem *list = find(u"chatsList"_s);
        return list ? list->property("controller").value<ChatsController *>() : nullptr;
    }
    NewChatController *newChat() const
    {
        QQuickItem *page = find(u"newChatPage"_s);
        return page ? page->property("controller").value<NewChatController *>() : nullptr;
    }
    // -1 means that the new-chat page isn't there, which keeps it apart from a page with 0
    // results.
    int results() const { return newChat() ? newChat()->results()->count() : -1; }

    qvtest::ManualLiveClock clock;
};

TEST_F(ChatScreensViewsTest, TheListShowsRequestsBadgesAndFilters)
{
    open(u"/chats"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-row-batch"_s); }));
    EXPECT_TRUE(shown(u"chat-doubts"_s)) << "the doubts row before a doubts chat exists";
    EXPECT_TRUE(shown(u"chat-request-req"_s));
    EXPECT_FALSE(shown(u"chat-row-req"_s)) << "a request is a card, not a row";
    // Two colours of badge: green for the chat that isn't muted, grey for the muted one.
    EXPECT_EQ(find(u"chat-unread-batch"_s)->property("color").value<QColor>(), QColor(0xFF1DAA61));
    EXPECT_EQ(find(u"chat-unread-quiet"_s)->property("color").value<QColor>(), QColor(0xFFA19EB3));
    // Row 0 is the newest chat, with 150 unread, and its badge stops at "99+".
    EXPECT_EQ(chats()->rows()->get(0).value<ChatRowItem>().badge, u"99+"_s);
    // Unread counts the two unread chats and the request.
    EXPECT_EQ(chats()->unreadCount(), 3);
    // Newest first.
    QStringList order;
    // Three rows for four chats, because the request is kept out of the rows.
    for (int i = 0; i < chats()->rows()->count(); ++i)
        order.append(chats()->rows()->get(i).value<ChatRowItem>().chatId);
    EXPECT_EQ(order, (QStringList{u"batch"_s, u"priya"_s, u"quiet"_s}));
    screenshot(u"chats-list-narrow"_s);

    // Both group chats pass this filter. The direct chat, the request and the doubts row do not.
    tap(u"chats-filter-groups"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"chat-row-priya"_s); }));
    EXPECT_FALSE(shown(u"chat-request-req"_s));
    EXPECT_FALSE(shown(u"chat-doubts"_s));
    tap(u"chats-filter-doubts"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"chat-row-batch"_s); }));
    EXPECT_TRUE(shown(u"chat-doubts"_s));
    // Back to all chats before the search, so that the text alone empties the list.
    tap(u"chats-filter-all"_s);
    find(u"chats-search"_s)->setProperty("text", u"zzz"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chats-none"_s); }));
    EXPECT_EQ(text(u"chats-none"_s), u"No chats match your search."_s);
    setLanguage(u"hi"_s);
    EXPECT_EQ(text(u"chats-none"_s), u"आपकी खोज से कोई चैट नहीं मिली।"_s);
}

TEST_F(ChatScreensViewsTest, AnAcceptedRequestOpensItsChat)
{
    // The same id as the request, now with the default status OPEN. The id is what gives the route
    // "/chat/req".
    QJsonObject accepted = chatsChat(u"req"_s, u"DIRECT"_s, u"Arjun Mehta"_s, 0, qvtest::isoIn(-1));
    answer(u"Quorvel_tutorAnswerChatRequest"_s, accepted);
    open(u"/chats"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-accept-req"_s); }));
    // Opening the list has already asked for the chats, so the later check looks for a higher
    // count than this one, not for a fixed number.
    const int before = asked.value(u"Quorvel_tutorMyChats"_s);
    tap(u"chat-accept-req"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/chat/req"_s; }));
    EXPECT_EQ(asked.value(u"Quorvel_tutorAnswerChatRequest"_s), 1);
    EXPECT_TRUE(app->router()->canPop()) << "pushed over the list";
    EXPECT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyChats"_s) > before; }));
}

TEST_F(ChatScreensViewsTest, LoadingFailedAndEmptyLists)
{
    // The answer is held back, which keeps the list in its loading state long enough to look at.
    answers.insert(u"Quorvel_tutorMyChats"_s, Answer::stall());
    open(u"/chats"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chats-loading"_s); }));
    EXPECT_TRUE(shown(u"chat-new"_s)) << "the title, search and chips stay usable";
    EXPECT_TRUE(shown(u"chats-search"_s));

    // Changed before the app is built anew, so the new window meets the error on its first load.
    // The step after it keeps that window and goes through retry() instead.
    answers.insert(u"Quorvel_tutorMyChats"_s, Answer::graphqlError(u"down"_s));
    open(u"/chats"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chats-error"_s); }));
    EXPECT_FALSE(shown(u"chats-loading"_s));

    answer(u"Quorvel_tutorMyChats"_s, QJsonArray());
    chats()->retry();
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chats-empty"_s); }));
    EXPECT_TRUE(shown(u"chat-doubts"_s));
    EXPECT_FALSE(shown(u"chats-error"_s));
}

TEST_F(ChatScreensViewsTest, TheRulesPageAcceptsAndOpensTheList)
{
    answer(u"Quorvel_tutorMyChatSettings"_s, chatsSettings(true, false));
    answer(u"Quorvel_tutorAcceptChatRules"_s, true);
    open(u"/chats"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-rules-agree"_s); }));
    EXPECT_FALSE(shown(u"chatsList"_s));
    screenshot(u"chats-rules-narrow"_s);

    // The settings change before the tap, so that when they are read again after the rules are
    // accepted, they say so.
    answer(u"Quorvel_tutorMyChatSettings"_s, chatsSettings(true, true));
    tap(u"chat-rules-agree"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-row-batch"_s); }));
    EXPECT_EQ(asked.value(u"Quorvel_tutorAcceptChatRules"_s), 1);
    EXPECT_EQ(app->router()->location(), u"/chats"_s) << "nothing pushed or popped";
}

TEST_F(ChatScreensViewsTest, TheUnavailablePageGoesHomeWhenFirst)
{
    // Rohan's chat is paused, his rules not accepted: the unavailable page
    // wins over the rules, on every chat screen.
    answer(u"Quorvel_tutorMyChatSettings"_s, chatsSettings(false, false));
    // Each location gets a fresh app, so both are first pages. The screenshot after the loop shows
    // the last of them, "/chats/new".
    for (const QString &location : {u"/chats"_s, u"/chats/new"_s}) {
        SCOPED_TRACE(location.toStdString());
        open(location);
        ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-unavailable"_s); }));
        EXPECT_FALSE(shown(u"chat-rules"_s));
    }
    screenshot(u"chats-unavailable-narrow"_s);
    EXPECT_FALSE(app->router()->canPop());
    // Nothing lies under this page, so going back can't pop and has to lead to "/" instead.
    QMetaObject::invokeMethod(find(u"chat-unavailable"_s), "back");
    EXPECT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/"_s; }));
}

TEST_F(ChatScreensViewsTest, TwoLettersAndAThirdWithinTheWaitSearchOnce)
{
    answer(u"Quorvel_tutorFindChatStudents"_s,
        QJsonArray{QJsonObject{{u"studentId"_s, u"stu-priya"_s}, {u"name"_s, u"Priya Nair"_s},
            {u"courseTitle"_s, u"JEE 2027"_s}}});
    open(u"/chats/new"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return newChat() != nullptr && shown(u"chat-search-students"_s); }));
    QQuickItem *field = find(u"chat-search-students"_s);

    // One letter, or spaces, ask nothing.
    for (const QString &typed : {u"p"_s, u"   "_s, u" p "_s}) {
        // Spaces at the ends don't count, so " p " is still one letter. The controller reacts to
        // the text at once, which is why no waiting is needed before the check.
        field->setProperty("text", typed);
        EXPECT_FALSE(newChat()->searchPending()) << typed.toStdString();
    }
    // The third letter starts the wait of 350 ms again. "pr" is typed at 0 and "pri" at 200, so
    // nothing has been asked at 549 and the search goes out at 550. Had the first wait run on, it
    // would have ended at 350.
    field->setProperty("text", u"pr"_s);
    clock.advance(200ms);
    field->setProperty("text", u"pri"_s);
    clock.advance(349ms);
    EXPECT_EQ(asked.value(u"Quorvel_tutorFindChatStudents"_s), 0);
    clock.advance(1ms);
    ASSERT_TRUE(qvtest::eventually([&] { return results() == 1; }));
    EXPECT_EQ(asked.value(u"Quorvel_tutorFindChatStudents"_s), 1);
    // `this->` is needed because the new variable has the same name and already hides the function
    // within its own initialiser.
    const QList<FixtureServer::Request> sent = this->sent(u"Quorvel_tutorFindChatStudents"_s);
    ASSERT_EQ(sent.size(), 1);
    // The quotes are part of the match, so "pr" or a longer text would not pass for "pri".
    EXPECT_TRUE(QJsonDocument(sent[0].json()).toJson().contains("\"pri\""));
    EXPECT_TRUE(shown(u"chat-person-stu-priya"_s));
    screenshot(u"chats-new-search-narrow"_s);

    // An answer for a text no longer typed is dropped; the spinner stops.
    answer(u"Quorvel_tutorFindChatStudents"_s, QJsonArray());
    // The search for "priy" goes out after its 350 ms, and the text changes before its answer is
    // taken in. That answer is empty, so the one result still listed shows that it was dropped.
    // The clock then stands still, so "priya" isn't searched for.
    field->setProperty("text", u"priy"_s);
    clock.advance(350ms);
    field->setProperty("text", u"priya"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !newChat()->searching(); }));
    EXPECT_EQ(results(), 1);
    // Below two letters the results empty at once.
    field->setProperty("text", u"p"_s);
    EXPECT_EQ(results(), 0);
    // A text too short to search is not the same as a search that found nobody.
    EXPECT_FALSE(newChat()->noneFound());
}

TEST_F(ChatScreensViewsTest, TheRequestFormSendsAndGivesWayToTheChat)
{
    answer(u"Quorvel_tutorFindChatStudents"_s,
        QJsonArray{QJsonObject{{u"studentId"_s, u"stu-priya"_s}, {u"name"_s, u"Priya Nair"_s}}});
    // The new chat's id gives the route "/chat/new-chat" that the form has to lead to.
    answer(u"Quorvel_tutorRequestChat"_s,
        chatsChat(u"new-chat"_s, u"DIRECT"_s, u"Priya Nair"_s, 0, qvtest::isoIn(0), u"REQUESTED"_s));
    open(u"/chats"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-new"_s); }));
    tap(u"chat-new"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return newChat() != nullptr && pageReady(u"/chats/new"_s); }));
    find(u"chat-search-students"_s)->setProperty("text", u"priya"_s);
    clock.advance(350ms);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-person-stu-priya"_s); }));
    tap(u"chat-person-stu-priya"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-reason"_s); }));
    EXPECT_TRUE(shown(u"chat-person-change"_s));

    QQuickItem *reason = find(u"chat-reason"_s);
    reason->setProperty("text", u"   "_s);
    EXPECT_FALSE(find(u"chat-request-send"_s)->isEnabled()) << "spaces are no reason";
    // 250 letters are cut to 200 in the controller and in the field as well, so what the student
    // sees is what would be sent.
    reason->setProperty("text", QString(250, u'x'));
    EXPECT_EQ(newChat()->reason().size(), 200);
    EXPECT_EQ(reason->property("text").toString().size(), 200);
    // The spaces at both ends have to be gone from the request. The quotes in the later match
    // around the bare text prove it.
    reason->setProperty("text", u"  Chapter 4 numericals  "_s);
    screenshot(u"chats-new-request-narrow"_s);
    tap(u"chat-request-send"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/chat/new-chat"_s; }));
    const QList<FixtureServer::Request> sent = this->sent(u"Quorvel_tutorRequestChat"_s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(QJsonDocument(sent[0].json()).toJson().contains("\"Chapter 4 numericals\""));
    // The chat took the form's place: back leads to the list.
    app->router()->pop();
    EXPECT_EQ(app->router()->location(), u"/chats"_s);
}

TEST_F(ChatScreensViewsTest, APersonFromTheRouteCannotBeChanged)
{
    open(u"/chats"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-new"_s); }));
    ChatPerson person;
    person.studentId = u"stu-priya"_s;
    person.name = u"Priya Nair"_s;
    // The person travels with the route as its extra value, so the page opens straight on the
    // reason, with neither the search nor a way to choose someone else.
    app->router()->push(u"/chats/new"_s, QVariant::fromValue(person));
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"chat-reason"_s); }));
    EXPECT_TRUE(newChat()->chosen());
    EXPECT_EQ(newChat()->person().name, u"Priya Nair"_s);
    EXPECT_FALSE(shown(u"chat-person-change"_s));
    EXPECT_FALSE(shown(u"chat-search-students"_s));
}

TEST_F(ChatScreensViewsTest, TheDesktopPageHoldsTheListBesideTheRoom)
{
    open(u"/chats"_s, {1280, 800}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return pageReady(u"/chats"_s) && shown(u"chat-row-priya"_s); }));
    EXPECT_TRUE(shown(u"desk-chats-placeholder"_s));
    EXPECT_TRUE(shown(u"chat-request-req"_s));
    screenshot(u"chats-list-desk"_s);
    tap(u"chat-row-priya"_s);
    // Waits for the room's location and the row together, as the list has to stay in place while
    // the room changes beside it.
    ASSERT_TRUE(
        qvtest::eventually([&] { return pageReady(u"/chat/priya"_s) && shown(u"chat-row-priya"_s); }));
    EXPECT_FALSE(app->router()->canPop()) << "the page's location changes, nothing is pushed";
    EXPECT_EQ(chats()->chosenId(), u"priya"_s);
}
