/*
 * Drives the consents page, the home screen's consent gate and the YouTube page through a running
 * app whose backend answers are canned. Each test sets its answers first, then starts the app,
 * waits with eventually for the screen to settle, and reads items by name. Taps are checked twice
 * over, by what the screen shows next and by which requests were counted or recorded. An answer
 * that the app will fetch after a tap has to be in place before that tap.
 */
#include "../home/home_fixture.h"

#include "data/data_providers.h"
#include "type_keys.h"

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Builds one consent as the backend would send it. answeredAt is null for PENDING, since nothing
// has been answered yet, and a time relative to now for the other statuses.
QJsonObject consentsViewsJson(
    const QString &id, const QString &kind, const QString &status, bool mandatory, bool canWithdraw = false)
{
    return {{u"id"_s, id}, {u"title"_s, u"Consent "_s + id}, {u"body"_s, u"# Rules\n- Be on time"_s},
        {u"mandatory"_s, mandatory}, {u"revision"_s, 2}, {u"status"_s, status}, {u"kind"_s, kind},
        {u"canWithdraw"_s, canWithdraw},
        {u"answeredAt"_s, status == u"PENDING"_s ? QJsonValue() : QJsonValue(qvtest::isoIn(-3600))}};
}

class ConsentsViewsTest : public HomeViewsTest
{
protected:
    // Defaults for two requests that most of these tests are not about. A test that cares sets its
    // own answer before starting the app, as the minor's gate and the YouTube test do.
    ConsentsViewsTest()
    {
        answer(u"Quorvel_tutorCheckoutTerms"_s, QJsonObject{});
        answer(u"Quorvel_tutorMyYoutube"_s, QJsonObject{{u"available"_s, false}, {u"connected"_s, false}});
    }
    void open(const QString &location)
    {
        // The app starts signed in on the home route and the page is pushed over it, so home's
        // items still exist underneath. That is why lookups by name alone can meet the same
        // consent twice.
        start({qvtest::signIn(u"ABC123"_s, u"token-a"_s)}, u"/"_s);
        app->router()->push(location);
    }
    // The item named `name` inside the page's card of consent `id`, when
    // shown (a required one also holds the home screen's gate below).
    QQuickItem *inCard(const QString &id, const QString &name) const
    {
        QQuickItem *card = qvtest::findShownItem(find(u"consents-list"_s), u"consent-"_s + id);
        QQuickItem *item = qvtest::findShownItem(card, name);
        // Hidden and absent items both come back as null, so EXPECT_FALSE on the result means "the
        // student can't see it".
        return qvtest::isShown(item) ? item : nullptr;
    }
    // Gives an empty string when the pill isn't found, so a missing pill fails the text comparison
    // instead of crashing.
    QString pillOf(const QString &id) const
    {
        QQuickItem *pill = qvtest::findShownItem(inCard(id, u"consent-state"_s), u"pillLabel"_s);
        return pill ? pill->property("text").toString() : QString();
    }
    void typeInto(const QString &name, const QString &text)
    {
        QQuickItem *field = find(name);
        // ASSERT_TRUE leaves only this helper, not the test that called it; the test goes on and
        // fails at its next check.
        ASSERT_TRUE(field) << name.toStdString();
        field->forceActiveFocus();
        qvtest::typeKeys(view.get(), text);
    }
};

} // namespace

TEST_F(ConsentsViewsTest, EachCardShowsItsStateAndTheAnswersItAllows)
{
    // One consent for each outcome: accepted for good, accepted but withdrawable, declined though
    // required, and a status the app doesn't know.
    answerList(u"Quorvel_tutorMyConsents"_s,
        {consentsViewsJson(u"terms"_s, u"TERMS"_s, u"ACCEPTED"_s, true),
            consentsViewsJson(u"promo"_s, u"PROMOTION"_s, u"ACCEPTED"_s, false, true),
            consentsViewsJson(u"calls"_s, u"CUSTOM"_s, u"DECLINED"_s, true),
            consentsViewsJson(u"odd"_s, u"CUSTOM"_s, u"EXPIRED"_s, false)});
    open(u"/consents"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"consent-odd"_s); }));
    EXPECT_TRUE(shown(u"consents-intro"_s));

    EXPECT_EQ(pillOf(u"terms"_s), u"You agreed"_s);
    EXPECT_TRUE(inCard(u"terms"_s, u"consent-answered-at"_s));
    EXPECT_FALSE(inCard(u"terms"_s, u"consent-withdraw"_s));
    EXPECT_FALSE(inCard(u"terms"_s, u"consent-accept"_s));
    EXPECT_TRUE(inCard(u"promo"_s, u"consent-withdraw"_s));
    // A declined required consent: the note and "I agree" alone.
    EXPECT_EQ(pillOf(u"calls"_s), u"You did not agree"_s);
    EXPECT_TRUE(inCard(u"calls"_s, u"consent-required-note"_s));
    EXPECT_TRUE(inCard(u"calls"_s, u"consent-accept"_s));
    EXPECT_FALSE(inCard(u"calls"_s, u"consent-decline"_s));
    EXPECT_EQ(pillOf(u"odd"_s), u"Not answered"_s);
    EXPECT_FALSE(inCard(u"odd"_s, u"consent-required-note"_s));

    // A policy reads in full on a page of its own.
    QMetaObject::invokeMethod(inCard(u"terms"_s, u"consent-read"_s), "clicked");
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"policy-screen"_s); }));
    tap(u"policy-back"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"policy-screen"_s); }));

    // Withdrawing asks first, in the promotion's own words.
    answer(u"Quorvel_tutorWithdrawConsent"_s,
        consentsViewsJson(u"promo"_s, u"PROMOTION"_s, u"WITHDRAWN"_s, false));
    QMetaObject::invokeMethod(inCard(u"promo"_s, u"consent-withdraw"_s), "clicked");
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-yes"_s); }));
    // With the question on screen the request count must still be 0; it reaches 1 only after
    // confirm-yes is tapped.
    EXPECT_EQ(asked.value(u"Quorvel_tutorWithdrawConsent"_s), 0);
    tap(u"confirm-yes"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorWithdrawConsent"_s) == 1; }));

    // Changing the canned answer does nothing by itself; the refresh makes the page fetch the now
    // empty list.
    answerList(u"Quorvel_tutorMyConsents"_s, {});
    app->services().data().myConsents().refresh();
    ASSERT_TRUE(
        qvtest::eventually([&] { return shown(u"consents-empty"_s) && !shown(u"consents-intro"_s); }));
}

TEST_F(ConsentsViewsTest, AMinorsGateAgreesOnceTheGuardianBlockIsComplete)
{
    // Replaces the empty terms from the constructor. The minor flag is what brings the guardian
    // fields into the gate here.
    answer(u"Quorvel_tutorCheckoutTerms"_s, QJsonObject{{u"guardianCode"_s, false}, {u"minor"_s, true}});
    answerList(u"Quorvel_tutorMyConsents"_s, {consentsViewsJson(u"terms"_s, u"TERMS"_s, u"PENDING"_s, true)});
    start({qvtest::signIn(u"ABC123"_s, u"token-a"_s)});
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"guardian-name"_s); }));
    EXPECT_EQ(text(u"consent-gate-title"_s), u"Updated terms"_s);
    // Agreeing waits for the guardian's details, but declining never has to.
    EXPECT_FALSE(find(u"consent-accept"_s)->isEnabled());
    EXPECT_TRUE(find(u"consent-decline"_s)->isEnabled());

    typeInto(u"guardian-name"_s, u"Meena Verma"_s);
    typeInto(u"guardian-phone"_s, u"9876543210"_s);
    // Name and phone are not enough; the declaration is the third part, and only after it does
    // accept become enabled.
    EXPECT_FALSE(find(u"consent-accept"_s)->isEnabled());
    tap(u"guardian-declaration"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return find(u"consent-accept"_s)->isEnabled(); }));

    // Both answers change before the tap. If the list still said PENDING when fetched again, the
    // gate could stay up and the wait below would time out.
    answer(u"Quorvel_tutorAnswerConsent"_s, consentsViewsJson(u"terms"_s, u"TERMS"_s, u"ACCEPTED"_s, true));
    answerList(
        u"Quorvel_tutorMyConsents"_s, {consentsViewsJson(u"terms"_s, u"TERMS"_s, u"ACCEPTED"_s, true)});
    tap(u"consent-accept"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"consent-gate"_s); }));
    // Digs the details variable out of the first recorded request. Missing keys give undefined
    // values along the way, so a wrong shape shows up as failed comparisons.
    const QJsonObject details = sent(u"Quorvel_tutorAnswerConsent"_s)
                                    .value(0)
                                    .json()
                                    .value(u"variables"_s)
                                    .toObject()
                                    .value(u"details"_s)
                                    .toObject();
    EXPECT_EQ(details.value(u"minor"_s), QJsonValue(true));
    EXPECT_EQ(details.value(u"guardianName"_s), QJsonValue(u"Meena Verma"_s));
    EXPECT_EQ(details.value(u"guardianPhone"_s), QJsonValue(u"9876543210"_s));
    EXPECT_TRUE(details.value(u"userAgent"_s).toString().startsWith(u"QuorvelStudent"_s));
}

TEST_F(ConsentsViewsTest, TheYoutubePageShowsTheConnectionAndOffersNoConnecting)
{
    answer(u"Quorvel_tutorMyYoutube"_s,
        QJsonObject{{u"available"_s, true}, {u"connected"_s, true}, {u"lapsed"_s, true},
            {u"channelTitle"_s, u"Asha Verma"_s}, {u"email"_s, u""_s}});
    open(u"/youtube"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"youtube-state"_s); }));
    EXPECT_EQ(text(u"youtube-state"_s), u"Asha Verma"_s);
    EXPECT_FALSE(shown(u"youtube-email"_s));
    EXPECT_TRUE(shown(u"youtube-lapsed"_s));
    // Expected even though the answer says available is true: the page shows an existing
    // connection and lets it be disconnected, but doesn't offer to connect.
    EXPECT_TRUE(shown(u"youtube-unavailable"_s));
    EXPECT_TRUE(shown(u"youtube-disconnect"_s));

    // Declining the question sends nothing (tapped once the page has slid
    // in).
    ASSERT_TRUE(qvtest::standsStill(find(u"youtube-disconnect"_s)));
    tap(u"youtube-disconnect"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"confirm-no"_s); }));
    tap(u"confirm-no"_s);
    // Waits for the dialog to close before counting, so the check comes after the answer "no" has
    // been handled.
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"confirm-no"_s); }));
    EXPECT_EQ(asked.value(u"Quorvel_tutorDisconnectYoutube"_s), 0);
}
