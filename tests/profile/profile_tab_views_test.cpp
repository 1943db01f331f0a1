/*
 * Drives the profile tab of the running app over canned answers, in its wide and its phone layout,
 * and also runs two of its controllers on their own. The fixture's constructor puts in a full set
 * of answers; a test changes what it needs and then calls start(). Tests of the page tap items by
 * object name and wait for the outcome. Controller tests take their data from the same app but put
 * recording functions in place of the timer, clipboard, message or link opener. What such a
 * controller does to the session is still seen in the app's router and scope.
 */
#include "../home/home_fixture.h"

#include "data/data_providers.h"
#include "features/profile/profile_tab_controller.h"
#include "features/profile/social_links_controller.h"
#include "l10n/locale_controller.h"
#include "session/session_controller.h"

#include <QSignalSpy>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The stored name differs from the one the backend answers with, so a test can tell the loaded
// student from the sign-in's fallback.
SignIn profileSignIn(const QString &code, const QString &coaching, const QString &token)
{
    SignIn result = qvtest::signIn(code, token);
    result.coachingName = coaching;
    result.name = u"Asha (stored)"_s;
    return result;
}

// The maximum is 100, so a score is also its percentage. The attempt is submitted and its result
// visible.
QJsonObject scoredAttempt(const QString &id, double score)
{
    return {{u"attemptId"_s, id}, {u"testId"_s, u"t-"_s + id}, {u"state"_s, u"SUBMITTED"_s},
        {u"startedAt"_s, u"2026-01-10T10:00:00Z"_s}, {u"submittedAt"_s, u"2026-01-10T11:00:00Z"_s},
        {u"score"_s, score}, {u"maxScore"_s, 100}, {u"resultVisible"_s, true}};
}

QJsonObject unreadComment(const QString &id)
{
    return {{u"id"_s, id}, {u"materialId"_s, u"m1"_s}, {u"body"_s, u"Good question"_s},
        {u"createdAt"_s, u"2026-01-10T11:00:00Z"_s}};
}

} // namespace

class ProfileTabViewsTest : public HomeViewsTest
{
protected:
    ProfileTabViewsTest()
    {
        answer(u"Quorvel_tutorMe"_s,
            QJsonObject{{u"id"_s, u"s1"_s}, {u"displayName"_s, u"Asha Verma"_s},
                {u"phone"_s, u"919876543210"_s}, {u"status"_s, u"ACTIVE"_s},
                {u"parent"_s, QJsonObject{{u"name"_s, u"Ramesh Verma"_s}, {u"phone"_s, u"919812345678"_s}}}});
        // 50 and 75 average 62.5, which the tab shows as 63%.
        answer(
            u"Quorvel_tutorMyAttempts"_s, QJsonArray{scoredAttempt(u"a1"_s, 50), scoredAttempt(u"a2"_s, 75)});
        // Nine inbox updates and three unread replies: twelve in all.
        answer(u"Quorvel_tutorMyInbox"_s, QJsonObject{{u"items"_s, QJsonArray()}, {u"unread"_s, 9}});
        answer(u"Quorvel_tutorMyComments"_s,
            QJsonArray{unreadComment(u"c1"_s), unreadComment(u"c2"_s), unreadComment(u"c3"_s)});
        // The last link has no kind and so counts as a custom one, named by its label.
        answer(u"Quorvel_tutorMySocialLinks"_s,
            QJsonArray{
                QJsonObject{{u"kind"_s, u"INSTAGRAM"_s}, {u"url"_s, u"https://instagram.com/sunrise"_s}},
                QJsonObject{{u"kind"_s, u"X"_s}, {u"url"_s, u"https://x.com/sunrise"_s}},
                QJsonObject{{u"url"_s, u"https://sunrise.example/blog"_s}, {u"label"_s, u"Blog"_s}}});
    }

    bool menuReady() const
    {
        // The name is what proves the student has loaded: until then the sign-in's stored name
        // stands there.
        return shown(u"menu-notifications"_s) && text(u"profile-name"_s) == u"Asha Verma"_s;
    }
};

TEST_F(ProfileTabViewsTest, TheDeskLayoutShowsTheFiguresMenuAndLinks)
{
    start({profileSignIn(u"ABC123"_s, u"Sunrise Academy"_s, u"token-a"_s)}, u"/?tab=4"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"profileDesk"_s) && menuReady(); }));
    EXPECT_FALSE(find(u"profilePhone"_s));
    // The middle of the number is masked: after the country code come the first two digits, five X
    // and the last three.
    EXPECT_EQ(text(u"profile-phone"_s), u"+91 98XXXXX210"_s);
    EXPECT_TRUE(shown(u"profile-coaching"_s));
    ASSERT_TRUE(qvtest::eventually([&] { return text(u"profile-stat-average-value"_s) == u"63%"_s; }));
    EXPECT_EQ(text(u"profile-parent-line"_s), u"Parent: Ramesh Verma · +919812345678"_s);
    // Inbox and comments come from separate requests, so the count may pass through other values
    // before it settles at 9 + 3 = 12.
    ASSERT_TRUE(qvtest::eventually([&] {
        QQuickItem *badge = find(u"menu-notifications-badge"_s);
        return badge && qvtest::isShown(badge) && badge->property("count").toInt() == 12;
    }));
    QQuickItem *badgeText = qvtest::findShownItem(find(u"menu-notifications-badge"_s), u"countBadgeText"_s);
    ASSERT_TRUE(badgeText);
    // The badge keeps the true count in its property and shortens just the text: 12 reads as "9+".
    EXPECT_EQ(badgeText->property("text").toString(), u"9+"_s);
    // Links are numbered from 0, so social-2 is the third and custom one.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"follow-us"_s) && shown(u"social-2"_s); }));
    EXPECT_TRUE(text(u"profile-by-line"_s).startsWith(u"Lumenpad - Quorvel "_s));
    EXPECT_TRUE(shown(u"sign-out"_s));

    tap(u"menu-downloads"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/downloads"_s; }));
}

TEST_F(ProfileTabViewsTest, ThePhoneLayoutShowsTheHeroAndHidesWhatHasNothing)
{
    // Takes out what the constructor put in, so the request for links fails in this test.
    answers.remove(u"Quorvel_tutorMySocialLinks"_s);
    // Replaces the constructor's student with a suspended one without a parent, and must come
    // before start() for the first load to see it.
    answer(u"Quorvel_tutorMe"_s,
        QJsonObject{{u"id"_s, u"s1"_s}, {u"displayName"_s, u"Asha Verma"_s}, {u"phone"_s, u"+919876543210"_s},
            {u"status"_s, u"SUSPENDED"_s}});
    start({profileSignIn(u"ABC123"_s, u"Sunrise Academy"_s, u"token-a"_s)}, u"/?tab=4"_s, {360, 780}, false);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"profilePhone"_s) && menuReady(); }));
    EXPECT_EQ(text(u"profile-phone"_s), u"+919876543210"_s);
    EXPECT_EQ(text(u"profile-brand-line"_s), u"Lumenpad - Quorvel"_s);
    EXPECT_FALSE(find(u"profile-by-line"_s));
    // Without a parent contact, no parent card; the paused account's banner.
    EXPECT_FALSE(shown(u"profile-parent"_s));
    EXPECT_TRUE(shown(u"profile-suspended"_s));
    // 12 new with 3 of them replies is a mix, so the line speaks of notifications. Waiting for it
    // also lets the counts arrive.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return text(u"menu-notifications-detail"_s) == u"12 new notifications"_s; }));
    // A failed list of links shows no heading; no video entry, no group.
    EXPECT_FALSE(shown(u"follow-us"_s));
    EXPECT_FALSE(shown(u"group-videos"_s));
    EXPECT_TRUE(shown(u"group-account"_s));
}

TEST_F(ProfileTabViewsTest, TheLanguageSheetSwitchesAtOnce)
{
    start({profileSignIn(u"ABC123"_s, u"Sunrise Academy"_s, u"token-a"_s)}, u"/?tab=4"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return menuReady(); }));
    tap(u"menu-language"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"language-hi"_s); }));
    tap(u"language-hi"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return scope->locale().localeName() == u"hi"_s; }));
    // The choice is stored as an explicit one, apart from the locale in force.
    EXPECT_EQ(scope->locale().choice(), std::optional<QString>(u"hi"_s));
    // Puts English back, so the Hindi choice does not outlast this test; the others compare
    // English texts.
    setLanguage(u"en"_s);
}

TEST_F(ProfileTabViewsTest, LeavingTheLastCoachingReachesWelcomeOnceTheBackendHadItsFiveSeconds)
{
    // The sign-out request is sent but gets no reply, which leaves the time limit as the way
    // forward.
    answers.insert(u"Quorvel_tutorSignOut"_s, Answer::stall());
    start({profileSignIn(u"ABC123"_s, u"Sunrise Academy"_s, u"token-a"_s)}, u"/?tab=4"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return menuReady(); }));

    ProfileTabController tab;
    ProfileTabController::Dependencies deps = ProfileTabController::dependenciesFrom(*app);
    std::chrono::milliseconds limit{0};
    std::function<void()> runOut;
    // Stands in for the timer: it keeps the limit and the callback instead of starting a clock, so
    // the test decides when time is up and does not wait five real seconds.
    deps.signOut.after = [&](std::chrono::milliseconds given, QObject *, std::function<void()> fire) {
        limit = given;
        runOut = std::move(fire);
    };
    tab.use(deps);
    tab.signOut();
    ASSERT_TRUE(qvtest::eventually([&] { return !sent(u"Quorvel_tutorSignOut"_s).isEmpty(); }));
    // The backend stays silent: nothing happens until its time is up.
    QCoreApplication::processEvents();
    // The student stays signed in while the request is pending; leaving before the limit would
    // show here.
    EXPECT_TRUE(scope->activeSignIn());
    EXPECT_EQ(limit, std::chrono::seconds(5));
    ASSERT_TRUE(runOut);
    // Acts as the end of the five seconds. The sign-in is then dropped and, as no other is left,
    // the router goes to the welcome page.
    runOut();
    ASSERT_TRUE(qvtest::eventually([&] { return app->router()->location() == u"/welcome"_s; }));
    EXPECT_FALSE(scope->activeSignIn());
}

TEST_F(ProfileTabViewsTest, LeavingOneOfTwoCoachingsStaysOnTheTabForTheOther)
{
    answers.insert(u"Quorvel_tutorSignOut"_s, Answer::data(QJsonObject{{u"Quorvel_tutorSignOut"_s, true}}));
    start({profileSignIn(u"ABC123"_s, u"Sunrise Academy"_s, u"token-a"_s),
              profileSignIn(u"XY9"_s, u"Zenith Classes"_s, u"token-b"_s)},
        u"/?tab=4"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return menuReady(); }));
    // Tapping sign-out asks first; the sign-out goes ahead from the confirmation. The controller's
    // signOut(), used in the test above, is called without that question.
    tap(u"sign-out"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-yes"_s); }));
    tap(u"confirm-yes"_s);
    // The remaining sign-in becomes the active one, and the location keeps its tab instead of
    // going to the welcome page.
    ASSERT_TRUE(qvtest::eventually([&] { return scope->activeSignIn()->coachingCode == u"XY9"_s; }));
    EXPECT_EQ(app->router()->location(), u"/?tab=4"_s);
    EXPECT_TRUE(shown(u"profileTab"_s));
}

TEST_F(ProfileTabViewsTest, CopyingTheVersionPutsTheNameAndLabelOnTheClipboard)
{
    start({profileSignIn(u"ABC123"_s, u"Sunrise Academy"_s, u"token-a"_s)}, u"/?tab=4"_s);
    ProfileTabController tab;
    ProfileTabController::Dependencies deps = ProfileTabController::dependenciesFrom(*app);
    QString copied;
    QString message;
    // A fixed label keeps the copied text independent of the version this build carries.
    deps.versionLabel = [] { return std::optional<QString>(u"1.4.0 (57)"_s); };
    deps.copy = [&](const QString &text) { copied = text; };
    deps.showMessage = [&](const QString &text) { message = text; };
    tab.use(deps);
    // The entry is run by its action name. The clipboard text is the app's name, a space and the
    // label, and the message confirms the copy.
    tab.activate(u"version"_s);
    EXPECT_EQ(copied, u"Lumenpad - Quorvel 1.4.0 (57)"_s);
    EXPECT_EQ(message, u"Version copied"_s);
}

TEST_F(ProfileTabViewsTest, ALinkNothingOpensSaysSoAndOneThatDoesNotParseDoesNothing)
{
    answer(u"Quorvel_tutorMySocialLinks"_s,
        QJsonArray{QJsonObject{{u"kind"_s, u"WEBSITE"_s}, {u"url"_s, u"https://sunrise.example"_s}},
            QJsonObject{{u"kind"_s, u"CUSTOM"_s}, {u"url"_s, u"http://[broken"_s}}});
    start({profileSignIn(u"ABC123"_s, u"Sunrise Academy"_s, u"token-a"_s)}, u"/?tab=4"_s);
    SocialLinksController links;
    QList<QUrl> asked;
    QStringList messages;
    // Records the address and reports that nothing opened it, which is what brings the message.
    links.use({.data = &app->services().data(),
        .openLink = [&](QUrl address) -> QCoro::Task<bool> {
            asked.append(address);
            co_return false;
        },
        .showMessage = [&](const QString &text) { messages.append(text); }});
    // Both links are listed, the broken address included; parsing matters when one is opened.
    ASSERT_TRUE(qvtest::eventually([&] { return links.links().size() == 2; }));
    EXPECT_EQ(links.links().first().name, u"Website"_s);
    // The broken link goes first, so by the time the second one's message arrives it has had its
    // turn. The exact lists below then show that it neither reached the opener nor added a
    // message.
    links.open(1);
    links.open(0);
    ASSERT_TRUE(qvtest::eventually([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(asked, QList<QUrl>{QUrl(u"https://sunrise.example"_s)});
    EXPECT_EQ(messages, QStringList{u"Could not open the link."_s});
}
