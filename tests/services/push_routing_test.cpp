/*
 * Follows a push from its data to what the app does. The first tests check the pure table that
 * turns a target into an action with a route, a link or lists to refresh, and that ids survive the
 * way into a route and back. The controller tests then open targets, inbox items and messages, and
 * read the outcome from signals, the tab requests and the opened links. The last group runs the
 * controller with a fake push service and checks device registration, the permission question and
 * the banner, mostly by polling the server's requests.
 */
#include "push/home_tab_requests.h"
#include "push/push_actions.h"
#include "push/push_controller.h"
#include "routing/route_table.h"
#include "services_fixture.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"

#include "session/store_keys.h"

#include "eventually.h"

#include <QSignalSpy>

using namespace qv;
using qvtest::awaitTask;
using T = PushActionType;
using Act = PushAction::Kind;
using R = PushRefresh;

namespace {

// Most targets need only a type, so id and address may be left out.
PushTarget target(T type, std::optional<QString> id = std::nullopt, std::optional<QString> url = std::nullopt)
{
    return PushTarget{type, std::move(id), std::move(url)};
}

TEST(PushActionTableTest, EveryTypeWithAndWithoutAnId)
{
    struct Case
    {
        PushTarget target;
        // Whether the target is live at this moment; in this table it turns a lesson's route from
        // /material into /live.
        bool live;
        Act kind;
        QString route;
        QList<R> refresh;
    };
    // Holds a space and a slash, the two characters that would break a path: they must appear as
    // %20 and %2F, so that the id stays one path segment.
    const QString id = QStringLiteral("a b/c");
    // The rules to keep when adding a type: without an id, a type with a list page opens that
    // list, and one without goes to the home tab. An id in a path is percent-encoded, while in a
    // query a space becomes a plus and & becomes %26. Lists that the push makes stale are named
    // for refresh, with or without an id. Links other than https, or with a user part, end at
    // home.
    const Case cases[] = {
        {target(T::Home, id), false, Act::Tab, QStringLiteral("/"), {}},
        {target(T::Course, id), false, Act::Course, QStringLiteral("/course/a%20b%2Fc"), {}},
        {target(T::Course), false, Act::Tab, QStringLiteral("/"), {}},
        {target(T::Lesson, id), false, Act::Push, QStringLiteral("/material/a%20b%2Fc"), {}},
        {target(T::Lesson, id), true, Act::Push, QStringLiteral("/live/a%20b%2Fc"), {}},
        {target(T::Lesson), false, Act::Tab, QStringLiteral("/"), {}},
        {target(T::Tests, id), false, Act::Tab, QStringLiteral("/?tab=2"), {}},
        {target(T::Store, id), false, Act::Tab, QStringLiteral("/"), {}},
        {target(T::Notifications), false, Act::Push, QStringLiteral("/notifications"), {}},
        {target(T::Chat, id), false, Act::Push, QStringLiteral("/chat/a%20b%2Fc"), {}},
        {target(T::Chat), false, Act::Push, QStringLiteral("/chats"), {}},
        {target(T::Challenge, id), false, Act::Push, QStringLiteral("/challenge/a%20b%2Fc"), {}},
        {target(T::Challenge), false, Act::Tab, QStringLiteral("/"), {}},
        {target(T::Leaderboard, id), false, Act::Push, QStringLiteral("/challenges/a%20b%2Fc"), {}},
        {target(T::Leaderboard), false, Act::Push, QStringLiteral("/challenges"), {}},
        {target(T::Rewards, id), false, Act::Push, QStringLiteral("/rewards"), {}},
        {target(T::Assignment, id), false, Act::Push, QStringLiteral("/assignments/a%20b%2Fc"), {}},
        {target(T::Assignment), false, Act::Push, QStringLiteral("/assignments"), {}},
        {target(T::Coupons), false, Act::Push, QStringLiteral("/coupons"), {}},
        {target(T::Certificate, QStringLiteral("a b")), false, Act::Push,
            QStringLiteral("/certificates?id=a+b&open=1"), {R::Certificates}},
        {target(T::Certificate), false, Act::Push, QStringLiteral("/certificates"), {R::Certificates}},
        {target(T::News, id), false, Act::Push, QStringLiteral("/news/a%20b%2Fc"), {R::News}},
        {target(T::News), false, Act::Push, QStringLiteral("/news"), {R::News}},
        {target(T::Gallery, id), false, Act::Push, QStringLiteral("/gallery/a%20b%2Fc"), {R::Gallery}},
        {target(T::Gallery), false, Act::Push, QStringLiteral("/gallery"), {R::Gallery}},
        {target(T::Short, id), false, Act::Push, QStringLiteral("/shorts/a%20b%2Fc"), {R::Shorts}},
        {target(T::Short), false, Act::Push, QStringLiteral("/shorts"), {R::Shorts}},
        {target(T::VideoRequest, id), false, Act::Push, QStringLiteral("/video-requests/a%20b%2Fc"),
            {R::VideoRequests}},
        {target(T::VideoRequest), false, Act::Push, QStringLiteral("/video-requests"), {R::VideoRequests}},
        {target(T::Lecture, QStringLiteral("l&1")), false, Act::Push, QStringLiteral("/lectures?id=l%261"),
            {R::Lectures}},
        {target(T::Lecture), false, Act::Push, QStringLiteral("/lectures"), {R::Lectures}},
        {target(T::LiveTest), false, Act::Tab, QStringLiteral("/?tab=2"), {}},
        {target(T::Link, std::nullopt, QStringLiteral("http://example.com")), false, Act::Tab,
            QStringLiteral("/"), {}},
        {target(T::Link, std::nullopt, QStringLiteral("javascript:alert(1)")), false, Act::Tab,
            QStringLiteral("/"), {}},
        // A user part disguises the host that would open.
        {target(T::Link, std::nullopt, QStringLiteral("https://bank.example@evil.example/")), false, Act::Tab,
            QStringLiteral("/"), {}},
        {target(T::Link, std::nullopt, QStringLiteral("https://bank.example:pw@evil.example/")), false,
            Act::Tab, QStringLiteral("/"), {}},
        {target(T::Link), false, Act::Tab, QStringLiteral("/"), {}},
    };
    for (const Case &c : cases) {
        const PushAction action = pushAction(c.target, c.live);
        // Names the failing row by its type and route, since the rows share one loop.
        const QString label = PushTarget::serverName(c.target.type) + QLatin1Char(' ') + c.route;
        EXPECT_EQ(action.kind, c.kind) << label.toStdString();
        EXPECT_EQ(action.route, c.route) << label.toStdString();
        EXPECT_EQ(action.refresh, c.refresh) << label.toStdString();
    }

    // An https address without a user part is the accepted case, and it comes through whole, query
    // included.
    const PushAction link
        = pushAction(target(T::Link, std::nullopt, QStringLiteral("https://example.com/a?b=1")));
    EXPECT_EQ(link.kind, Act::Link);
    EXPECT_EQ(link.link, QUrl(QStringLiteral("https://example.com/a?b=1")));
    // With an id a live test gets its own kind of action, which carries the id instead of a route;
    // without one it is the tests tab, as in the table above.
    const PushAction liveTest = pushAction(target(T::LiveTest, QStringLiteral("lt1")));
    EXPECT_EQ(liveTest.kind, Act::LiveTest);
    EXPECT_EQ(liveTest.id, QStringLiteral("lt1"));
}

// Whatever an id holds, the page the route opens is given that id back,
// whether it travels in the path or in the query.
TEST(PushActionTableTest, IdsComeBackUnchangedFromTheRoutes)
{
    // Each id holds something with a meaning of its own in an address: a separator, a fragment
    // mark, a plus that could be read as a space, text that already looks encoded, or letters
    // outside ASCII. The last one mixes them with outer spaces, which must not be trimmed.
    const QString ids[] = {QStringLiteral("a b"), QStringLiteral("a+b"), QStringLiteral("a&open=0"),
        QStringLiteral("#top"), QStringLiteral("a/b"), QStringLiteral("why?"), QStringLiteral("%20"),
        QStringLiteral("गणित अध्याय २"), QStringLiteral(" +&#/?क ")};
    for (const QString &id : ids) {
        SCOPED_TRACE(id.toStdString());
        for (const T type : {T::Certificate, T::Lecture}) {
            // matchRoute does the decoding, so this checks both ends together: whatever the action
            // encodes, the page must get back.
            const auto match = matchRoute(pushAction(target(type, id)).route);
            ASSERT_TRUE(match);
            EXPECT_EQ(match->queryValue(QStringLiteral("id")), id);
        }
        // For the id "a&open=0" this is the crucial check: an unescaped & would add a second
        // "open" to the query.
        const auto certificate = matchRoute(pushAction(target(T::Certificate, id)).route);
        EXPECT_EQ(certificate->queryValue(QStringLiteral("open")), QStringLiteral("1"));

        // The same ids in a path. Here "a/b" has to stay one segment, or the route would match
        // another page or none.
        const auto course = matchRoute(pushAction(target(T::Course, id)).route);
        ASSERT_TRUE(course);
        EXPECT_EQ(course->route.page, QStringLiteral("CourseScreen"));
        EXPECT_EQ(course->param(QStringLiteral("courseId")), id);
    }
}

// The token names the coaching, so the requests below show whose sign-in they used.
SignIn pushSignIn(const QString &code)
{
    SignIn result;
    result.coachingCode = code;
    result.studentId = QStringLiteral("s-") + code;
    result.token = QStringLiteral("token-") + code;
    return result;
}

// Sets up a controller without a push service, for tests that open targets directly. It is
// declared last and so destroyed first, before the sessions, tabs and store it refers to.
class PushControllerTest : public ServicesTest
{
protected:
    PushControllerTest()
    {
        PushController::Dependencies deps;
        deps.sessions = &sessions;
        // Builds the API from the sign-in passed in, not from the active one, so each request
        // carries the token of the coaching it is about.
        deps.api = [this](const SignIn &who, bool) { return api(who.token); };
        // The student's own courses: a single one with the id "mine", or a network failure when
        // the test sets the flag. The flag is read at each call, so it can change in the middle of
        // a test.
        deps.courses = [this]() -> QCoro::Task<QList<MyCourse>> {
            if (coursesFail)
                throw NetworkException(QStringLiteral("offline"));
            QList<MyCourse> list;
            MyCourse course;
            course.id = QStringLiteral("mine");
            list.append(course);
            co_return list;
        };
        // Records the address instead of opening it, and reports success.
        deps.linkOpener = [this](QUrl address) -> QCoro::Task<bool> {
            opened.append(address);
            co_return true;
        };
        deps.homeTabs = &tabs;
        controller = std::make_unique<PushController>(std::move(deps));
    }

    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    SignedOutNotices notices;
    SessionController sessions{
        Sessions{{pushSignIn(QStringLiteral("A")), pushSignIn(QStringLiteral("B"))}, QStringLiteral("A")},
        &sessionStore, &store, notices};
    HomeTabRequests tabs;
    bool coursesFail = false;
    QList<QUrl> opened;
    std::unique_ptr<PushController> controller;
};

TEST_F(PushControllerTest, BannersPushOnceGoHomeForForeignCoursesAndAskForTabs)
{
    QSignalSpy pushed(controller.get(), &PushController::pushRequested);
    QSignalSpy went(controller.get(), &PushController::goRequested);
    QSignalSpy refreshed(controller.get(), &PushController::refreshRequested);

    // Opened twice in a row: the page is pushed once, so no second copy lies on top of the first,
    // but its list is reloaded both times.
    awaitTask(controller->openTarget(target(T::Certificate, QStringLiteral("a b"))));
    awaitTask(controller->openTarget(target(T::Certificate, QStringLiteral("a b"))));
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(pushed[0][0].toString(), QStringLiteral("/certificates?id=a+b&open=1"));
    EXPECT_EQ(refreshed.size(), 2); // asked again each time all the same

    awaitTask(controller->openTarget(target(T::Course, QStringLiteral("mine"))));
    EXPECT_EQ(pushed.last()[0].toString(), QStringLiteral("/course/mine"));
    // The loaded courses do not contain "other", so the app goes home to tab 0 instead of opening
    // a page the student has no course for.
    awaitTask(controller->openTarget(target(T::Course, QStringLiteral("other"))));
    EXPECT_EQ(went.last()[0].toString(), QStringLiteral("/"));
    EXPECT_EQ(tabs.tab(), 0);
    // When the courses cannot be loaded, nothing is known about "other", and the course opens all
    // the same, as the next check shows.
    coursesFail = true;
    awaitTask(controller->openTarget(target(T::Course, QStringLiteral("other"))));
    EXPECT_EQ(pushed.last()[0].toString(), QStringLiteral("/course/other"));

    // Puts the app on the tests tab already, to show that the target is acted on even when the
    // location does not change.
    controller->setCurrentLocation(QStringLiteral("/?tab=2"));
    awaitTask(controller->openTarget(target(T::Tests)));
    EXPECT_EQ(went.last()[0].toString(), QStringLiteral("/?tab=2"));
    EXPECT_EQ(tabs.tab(), 2);
    // The tab number alone would stay 2, so the sequence number is what tells a listener about the
    // repeated request.
    const int seq = tabs.seq();
    awaitTask(controller->openTarget(target(T::Tests)));
    EXPECT_EQ(tabs.seq(), seq + 1); // asked again though the tab shows

    awaitTask(controller->openTarget(target(T::Link, std::nullopt, QStringLiteral("https://example.com/x"))));
    // Exactly one address reached the opener: none of the targets opened before was a link.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/x"))});
}

TEST_F(PushControllerTest, InboxItemsSwitchCoachingMarkOpenedAndOpenLiveLessons)
{
    // The answer to marking an inbox item as opened.
    answers.insert(QStringLiteral("Quorvel_tutorOpenInboxItem"),
        Answer::data(QJsonObject{{QStringLiteral("Quorvel_tutorOpenInboxItem"), true}}));
    QSignalSpy pushed(controller.get(), &PushController::pushRequested);
    QSignalSpy refreshed(controller.get(), &PushController::refreshRequested);

    // The item belongs to B while A is active, so the coaching is switched first. The kind
    // LIVE_NOW makes the lesson count as live, which is why the route is /live/m1 and not
    // /material/m1.
    awaitTask(controller->openItem(QStringLiteral("B"), QStringLiteral("i1"), QStringLiteral("LIVE_NOW"),
        target(T::Lesson, QStringLiteral("m1"))));
    EXPECT_EQ(sessions.active()->coachingCode, QStringLiteral("B"));
    EXPECT_EQ(pushed.last()[0].toString(), QStringLiteral("/live/m1"));
    ASSERT_TRUE(refreshed.wait(5000)); // the inbox, once the mark is in
    EXPECT_EQ(refreshed.last()[0].value<PushRefresh>(), PushRefresh::Inbox);
    // The only request is the mark, and it carries B's token, the coaching the item came from.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].header("authorization"), "Bearer token-B");

    // The same kind of target with the kind NEWS is an ordinary lesson. This item's id is "test",
    // and the request count at the end shows that no mark is sent for it.
    awaitTask(controller->openItem(QStringLiteral("B"), QStringLiteral("test"), QStringLiteral("NEWS"),
        target(T::Lesson, QStringLiteral("m2"))));
    EXPECT_EQ(pushed.last()[0].toString(), QStringLiteral("/material/m2"));

    // A coaching that is no longer stored opens nothing at all.
    const int pushes = int(pushed.size());
    // GONE has no stored sign-in to switch to, so the target must not open in whichever coaching
    // happens to be active.
    awaitTask(
        controller->openItem(QStringLiteral("GONE"), QStringLiteral("i2"), std::nullopt, target(T::Rewards)));
    EXPECT_EQ(pushed.size(), pushes);
    // Still the one mark from the first item: neither the "test" item nor the one of the unknown
    // coaching has sent another.
    EXPECT_EQ(server.requests().size(), 1);
}

// A push service that works: a token, a permission answer and, when given,
// the message that started the app; the tests send the streams themselves.
class FakePushMessaging final : public PushMessaging
{
public:
    bool enabled() const override { return true; }
    QString platform() const override { return QStringLiteral("MACOS"); }
    // Counted, because the tests check that a person is asked once and not again in a later run.
    QCoro::Task<bool> requestPermission() override
    {
        ++permissionAsked;
        co_return true;
    }
    // Gives a copy of the member, so a test may set another token, or none, before the controller
    // starts.
    QCoro::Task<std::optional<QString>> token() override { co_return pushToken; }
    QCoro::Task<std::optional<PushMessage>> initialMessage() override { co_return initial; }

    int permissionAsked = 0;
    std::optional<QString> pushToken = QStringLiteral("push-1");
    // Empty unless a test sets it, as when the app was started by hand. It must be set before
    // start() to be seen.
    std::optional<PushMessage> initial;
};

// The data comes as name and value pairs, the form a push carries; without a title a message is
// data only and shows no banner.
PushMessage message(QList<std::pair<QString, QString>> data, std::optional<QString> title = std::nullopt,
    std::optional<QString> body = std::nullopt)
{
    return PushMessage{std::move(title), std::move(body), std::move(data)};
}

class PushMessagingTest : public PushControllerTest
{
protected:
    PushMessagingTest()
    {
        // Both device calls succeed by default; the test of a failed registration takes one of the
        // answers away.
        for (const char *field : {"Quorvel_tutorRegisterPushDevice", "Quorvel_tutorUnregisterPushDevice"})
            answer(QString::fromLatin1(field), true);
    }

    // A controller over `source`, started at the home page.
    std::unique_ptr<PushController> started(PushMessaging &source)
    {
        // Unlike the base fixture's controller, this one gets a push service and a store, and
        // shares the same sessions and tabs. The source is passed by address, so it has to outlive
        // the returned controller.
        PushController::Dependencies deps;
        deps.sessions = &sessions;
        deps.api = [this](const SignIn &who, bool) { return api(who.token); };
        deps.courses = []() -> QCoro::Task<QList<MyCourse>> { co_return QList<MyCourse>{}; };
        deps.homeTabs = &tabs;
        deps.messaging = &source;
        deps.store = &store;
        auto result = std::make_unique<PushController>(std::move(deps));
        // The location is set before start(), so that a message that started the app is opened on
        // top of the home page.
        result->setCurrentLocation(QStringLiteral("/"));
        result->start();
        return result;
    }

    // The registrations and unregistrations sent, as "field token push-token".
    QStringList deviceCalls() const
    {
        // Read from the server's full request list in the order of arrival, so a test can compare
        // the order or cut off the earlier calls with mid().
        QStringList calls;
        for (const FixtureServer::Request &request : server.requests()) {
            const QString query = request.json().value(u"query").toString();
            // The capital U decides: the name of the unregistering field contains "Unregister",
            // that of the registering one does not.
            const QString field
                = query.contains(u"Unregister") ? QStringLiteral("unregister") : QStringLiteral("register");
            // Splits "Bearer token-A" at the space and keeps the second part, which gives entries
            // such as "register token-A push-1".
            calls.append(field + u' ' + QString::fromLatin1(request.header("authorization")).section(u' ', 1)
                + u' ' + request.json().value(u"variables").toObject().value(u"token").toString());
        }
        return calls;
    }

    // A fixture member, while the tests hold their controllers as locals, so it outlives them.
    FakePushMessaging source;
};

TEST_F(PushMessagingTest, PushThatIsOffAsksNothingRegistersNothingAndOpensNothing)
{
    // Stands for a platform without push. The controller is started as usual, so the checks below
    // show that the service being off is enough to keep it quiet.
    NoPushMessaging off;
    const auto push = started(off);
    QSignalSpy pushed(push.get(), &PushController::pushRequested);
    // A new sign-in would normally be registered, and the message below has a title and would
    // normally show a banner. Both are tried, so that the silence means something.
    awaitTask(sessions.add(pushSignIn(QStringLiteral("C"))));
    Q_EMIT off.foreground(message({{QStringLiteral("kind"), QStringLiteral("NEWS")}}, QStringLiteral("Hi")));
    // Gives work that was queued a chance to run; without it the checks could pass only because
    // nothing had happened yet.
    QCoreApplication::processEvents();

    // Nothing is stored as asked either, so the question remains open for a run in which push
    // works.
    EXPECT_FALSE(awaitTask(store.read(StoreKeys::pushPermissionAsked())));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(push->bannerShown());
    EXPECT_TRUE(pushed.isEmpty());
}

TEST_F(PushMessagingTest, StartAsksOnceRegistersEverySignInAndOpensTheStartingMessage)
{
    // Set before start(), which is when the controller asks for the message that opened the app.
    source.initial = message({{QStringLiteral("action"), QStringLiteral("rewards")}});
    const auto push = started(source);
    QSignalSpy pushed(push.get(), &PushController::pushRequested);

    // Registration and opening the message run independently, so the wait covers both before
    // anything is compared.
    ASSERT_TRUE(qvtest::eventually([&] { return deviceCalls().size() == 2 && !pushed.isEmpty(); }));
    // Every stored sign-in is registered with the same push token, not just the active one, each
    // under its own bearer token.
    EXPECT_EQ(deviceCalls(),
        QStringList({QStringLiteral("register token-A push-1"), QStringLiteral("register token-B push-1")}));
    EXPECT_EQ(server.requests()[0].json().value(u"variables").toObject().value(u"platform").toString(),
        QStringLiteral("MACOS"));
    EXPECT_EQ(pushed[0][0].toString(), QStringLiteral("/rewards"));
    EXPECT_EQ(source.permissionAsked, 1);
    // The answer is remembered in the store, which outlives this controller; that is how the next
    // run knows.
    EXPECT_EQ(awaitTask(store.read(StoreKeys::pushPermissionAsked())), QStringLiteral("1"));

    // The next run registers again but asks no second time.
    FakePushMessaging nextRun;
    const auto again = started(nextRun);
    // Two more registrations on top of the first two. They show that the second start got this
    // far, so the zero below is not merely early.
    ASSERT_TRUE(qvtest::eventually([&] { return deviceCalls().size() == 4; }));
    EXPECT_EQ(nextRun.permissionAsked, 0);
}

TEST_F(PushMessagingTest, NewTokensAndSignInsRegisterAgainAndSignedOutCoachingsUnregister)
{
    const auto push = started(source);
    // The registrations at the start must be in before the token changes, or the counts below
    // would mix the two rounds.
    ASSERT_TRUE(qvtest::eventually([&] { return deviceCalls().size() == 2; }));

    // A new push token makes the earlier registrations stale, so both sign-ins are sent again: 2 +
    // 2 = 4.
    Q_EMIT source.tokenRefreshed(QStringLiteral("push-2"));
    ASSERT_TRUE(qvtest::eventually([&] { return deviceCalls().size() == 4; }));
    EXPECT_EQ(deviceCalls().mid(2),
        QStringList({QStringLiteral("register token-A push-2"), QStringLiteral("register token-B push-2")}));

    // A new sign-in (or a refreshed token) registers that sign-in alone.
    awaitTask(sessions.add(pushSignIn(QStringLiteral("C"))));
    ASSERT_TRUE(qvtest::eventually([&] { return deviceCalls().size() == 5; }));
    // Only C is sent, with the newest push token. A and B are already registered with it, so the
    // count goes from 4 to 5 and not to 7.
    EXPECT_EQ(deviceCalls().last(), QStringLiteral("register token-C push-2"));

    // The sign-in is gone from the sessions after this, yet the unregistration has to be sent with
    // its token, so the controller must still know it.
    awaitTask(sessions.signOut(QStringLiteral("B")));
    ASSERT_TRUE(qvtest::eventually([&] { return deviceCalls().size() == 6; }));
    EXPECT_EQ(deviceCalls().last(), QStringLiteral("unregister token-B push-2"));
    // Neither the new token nor the sign-in and sign-out has asked for permission again.
    EXPECT_EQ(source.permissionAsked, 1);
}

TEST_F(PushMessagingTest, AFailedRegistrationIsTriedAgainOnTheNextRound)
{
    // With no answer set for this field the server refuses it, so both registrations at the start
    // fail.
    answers.remove(QStringLiteral("Quorvel_tutorRegisterPushDevice"));
    const auto push = started(source);
    // The calls are counted even though they failed, as they did reach the server.
    ASSERT_TRUE(qvtest::eventually([&] { return deviceCalls().size() == 2; }));
    answer(QStringLiteral("Quorvel_tutorRegisterPushDevice"), true);

    // Nothing retries by itself in this test: the new sign-in starts the next round.
    awaitTask(sessions.add(pushSignIn(QStringLiteral("C"))));
    // Two failed calls and then three more, for A, B and C. Had the first two succeeded, C alone
    // would have been sent, giving 3.
    ASSERT_TRUE(qvtest::eventually([&] { return deviceCalls().size() == 5; }));
    // Looks only past the two failed calls: A is tried again exactly once in the new round.
    EXPECT_EQ(deviceCalls().mid(2).count(QStringLiteral("register token-A push-1")), 1);
}

TEST_F(PushMessagingTest, ForegroundMessagesReloadListsAndShowOneBanner)
{
    const auto push = started(source);
    QSignalSpy refreshed(push.get(), &PushController::refreshRequested);
    QSignalSpy checks(push.get(), &PushController::liveTestCheckRequested);
    QSignalSpy pushed(push.get(), &PushController::pushRequested);
    // Takes the refreshes recorded since the last call and clears the spy, so each message can be
    // compared by itself.
    const auto refreshes = [&] {
        QList<R> list;
        for (const QList<QVariant> &args : std::as_const(refreshed))
            list.append(args[0].value<R>());
        refreshed.clear();
        return list;
    };
    // The lists that each message here reloads, whatever its kind; the special ones come after
    // these, in this order.
    const QList<R> always{R::Inbox, R::UnreadComments, R::Chats};

    // Without a title: the lists reload, no banner.
    Q_EMIT source.foreground(message({{QStringLiteral("kind"), QStringLiteral("lecture")}}));
    // The kind is in small letters here and in capitals below, and both are understood.
    EXPECT_EQ(refreshes(), always + QList<R>{R::Lectures});
    EXPECT_FALSE(push->bannerShown());

    Q_EMIT source.foreground(message(
        {{QStringLiteral("kind"), QStringLiteral("NEWS")}, {QStringLiteral("action"), QStringLiteral("news")},
            {QStringLiteral("targetId"), QStringLiteral("n1")}},
        QStringLiteral("New post"), QStringLiteral("Read it")));
    // Kind and action both point to news, yet the news list is reloaded once only.
    EXPECT_EQ(refreshes(), always + QList<R>{R::News});
    EXPECT_TRUE(push->bannerShown());
    EXPECT_EQ(push->bannerTitle(), QStringLiteral("New post"));
    EXPECT_EQ(push->bannerBody(), QStringLiteral("Read it"));
    // The text used when the message brings no buttonText of its own.
    EXPECT_EQ(push->bannerButton(), QStringLiteral("View"));

    // A second message replaces the first.
    Q_EMIT source.foreground(message({{QStringLiteral("action"), QStringLiteral("rewards")},
                                         {QStringLiteral("buttonText"), QStringLiteral("Claim")}},
        QStringLiteral("Reward")));
    EXPECT_EQ(push->bannerTitle(), QStringLiteral("Reward"));
    // The body has to be emptied and not left over from the message before: "Read it" belonged to
    // the news.
    EXPECT_EQ(push->bannerBody(), QString());
    EXPECT_EQ(push->bannerButton(), QStringLiteral("Claim"));
    // Hides the banner at once, while the page is opened asynchronously, hence the polling below.
    push->openBanner();
    EXPECT_FALSE(push->bannerShown());
    ASSERT_TRUE(qvtest::eventually([&] { return !pushed.isEmpty(); }));
    EXPECT_EQ(pushed.last()[0].toString(), QStringLiteral("/rewards"));
    // Drops what the banner's message has reloaded, so that the next comparison starts from
    // nothing.
    refreshed.clear();

    // A live test is the live-test controller's to show, never a banner.
    Q_EMIT source.foreground(
        message({{QStringLiteral("kind"), QStringLiteral("LIVE_TEST")}}, QStringLiteral("Now")));
    // The first message is known as a live test by its kind, this one by its action with a target
    // id. Both have a title, which would otherwise bring up a banner.
    Q_EMIT source.foreground(message({{QStringLiteral("action"), QStringLiteral("liveTest")},
                                         {QStringLiteral("targetId"), QStringLiteral("lt1")}},
        QStringLiteral("Now")));
    // Each of the two messages asks for one check.
    EXPECT_EQ(checks.size(), 2);
    // The fixed lists come once for each message, followed by a single LiveTestNow at the end.
    EXPECT_EQ(refreshes(), always + always + QList<R>{R::LiveTestNow});
    EXPECT_FALSE(push->bannerShown());
}

} // namespace
