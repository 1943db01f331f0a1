/*
 * Checks that sign-ins survive the trip through a key-value store and that the controller on top
 * keeps its memory, the store and the signed-out notices in step. The load tests put hand-written
 * JSON into an in-memory store and read it with a fixed clock, so expiry does not depend on the
 * day of the run. The controller tests share one fixture: a test calls start() with its first
 * state, acts through the controller, then compares the state in memory with what a fresh load
 * returns. The last test swaps in a store whose writes fail.
 */
#include "await_task.h"
#include "session/session_controller.h"
#include "session/session_store.h"
#include "session/store_keys.h"
#include "session_test_support.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace qv;
using qvtest::awaitTask;

namespace {

// The moment that load() below takes as now. Expiry times in the tests are chosen around it, down
// to the millisecond.
const QDateTime kStart = QDateTime(QDate(2026, 1, 10), QTime(9, 0), Qt::UTC);

// Joins the elements into the text of a JSON array without parsing them, so a test can slip in an
// element that is no valid sign-in.
QString stored(std::initializer_list<const char *> elements)
{
    QStringList parts;
    for (const char *element : elements)
        parts << QString::fromUtf8(element);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Loads with the clock held at kStart, so a record is kept or dropped by its distance from that
// moment alone.
Sessions load(MemoryKeyValueStore &store)
{
    SessionStore sessions(store, [] { return kStart; });
    return awaitTask(sessions.load());
}

// OLD expires at 09:00:00, exactly kStart, and is dropped; B expires one millisecond later and is
// kept. B stays ahead of A although A is the active one and expires later, so neither fact sorts
// the list.
TEST(SessionStoreLoad, KeepsOnlyLiveSignInsInStoredOrder)
{
    MemoryKeyValueStore store({
        {StoreKeys::signIns(),
            stored({R"({"coachingCode":"OLD","studentId":"s","token":"t0","expiresAt":"2026-01-10T09:00:00Z"})",
                R"({"coachingCode":"B","studentId":"s","token":"t1","expiresAt":"2026-01-10T09:00:00.001Z"})",
                R"({"coachingCode":"A","studentId":"s","token":"t2","expiresAt":"2027-01-01T00:00:00Z"})"})},
        {StoreKeys::active(), QStringLiteral("A")},
    });
    const Sessions sessions = load(store);
    ASSERT_EQ(sessions.signIns.size(), 2);
    EXPECT_EQ(sessions.signIns[0].coachingCode, QStringLiteral("B"));
    EXPECT_EQ(sessions.signIns[1].coachingCode, QStringLiteral("A"));
    EXPECT_EQ(sessions.activeCode, QStringLiteral("A"));
    // Dropping an expired record happens in memory only: loading does not write the shorter list
    // back.
    EXPECT_EQ(store.writeCount(), 0);
}

TEST(SessionStoreLoad, ExpiryYearsBeyondTheClockRangeKeepTheirSide)
{
    // Beyond about 292,000 years from 1970 a moment stays at the end of its
    // range: a year far in the past is expired, one far ahead is not.
    MemoryKeyValueStore store({{StoreKeys::signIns(),
        stored({R"({"coachingCode":"PAST","studentId":"s","token":"t","expiresAt":"-300000-01-01T00:00:00Z"})",
            R"({"coachingCode":"AHEAD","studentId":"s","token":"t","expiresAt":"+300000-01-01T00:00:00Z"})"})}});
    const Sessions sessions = load(store);
    ASSERT_EQ(sessions.signIns.size(), 1);
    EXPECT_EQ(sessions.signIns[0].coachingCode, QStringLiteral("AHEAD"));
    // The year 300000 does not fit, so the record carries the last moment of the range instead of
    // being rejected.
    EXPECT_EQ(sessions.signIns[0].expiresAt, Moment::max());
}

// The second element lacks a token and the third is a string, no object. Both are skipped, and the
// good ones on either side keep their order.
TEST(SessionStoreLoad, ABrokenElementCostsOnlyItself)
{
    MemoryKeyValueStore store({
        {StoreKeys::signIns(),
            stored({R"({"coachingCode":"A","studentId":"s","token":"t","expiresAt":"2027-01-01T00:00:00Z"})",
                R"({"coachingCode":"NOTOKEN","studentId":"s","expiresAt":"2027-01-01T00:00:00Z"})",
                R"("just text")",
                R"({"coachingCode":"C","studentId":"s","token":"t","expiresAt":"2027-01-01T00:00:00Z"})"})},
        {StoreKeys::active(), QStringLiteral("NOTOKEN")},
    });
    const Sessions sessions = load(store);
    ASSERT_EQ(sessions.signIns.size(), 2);
    EXPECT_EQ(sessions.signIns[0].coachingCode, QStringLiteral("A"));
    EXPECT_EQ(sessions.signIns[1].coachingCode, QStringLiteral("C"));
    // The stored code is kept as it is; `active` falls back to the first.
    EXPECT_EQ(sessions.activeCode, QStringLiteral("NOTOKEN"));
    EXPECT_EQ(sessions.active()->coachingCode, QStringLiteral("A"));
}

// The three texts are no JSON at all, an object where an array belongs, and a bare number. Each
// loads as an empty list, with no exception to the caller.
TEST(SessionStoreLoad, UnreadableOrMissingListStartsEmpty)
{
    for (const char *text : {"not json", R"({"coachingCode":"A"})", "42"}) {
        MemoryKeyValueStore store({{StoreKeys::signIns(), QString::fromLatin1(text)}});
        EXPECT_TRUE(load(store).signIns.isEmpty()) << text;
    }
    MemoryKeyValueStore empty;
    const Sessions sessions = load(empty);
    EXPECT_TRUE(sessions.signIns.isEmpty());
    // With no stored code the value is absent, which is not the same as an empty string.
    EXPECT_EQ(sessions.activeCode, std::nullopt);
}

// No sign-in has the code GONE, so save() writes A, the first in the list, as the active code. The
// stored code is thus one that the list contains.
TEST(SessionStoreSave, WritesTheListAndTheEffectiveActiveCode)
{
    MemoryKeyValueStore store;
    SessionStore sessions(store);
    const SignIn a = qvtest::signIn(QStringLiteral("A"));
    const SignIn b = qvtest::signIn(QStringLiteral("B"));

    awaitTask(sessions.save(Sessions{{a, b}, QStringLiteral("GONE")}));
    EXPECT_EQ(store.values().value(StoreKeys::active()), QStringLiteral("A"));
    EXPECT_EQ(store.values().value(StoreKeys::signIns()).toUtf8(), SessionStore::encode({a, b}));
    const Sessions back = awaitTask(sessions.load());
    EXPECT_EQ(back.signIns, (QList<SignIn>{a, b}));

    // Saving no sign-ins removes the active key altogether, but the list key stays and holds an
    // empty array.
    awaitTask(sessions.save(Sessions{}));
    EXPECT_FALSE(store.values().contains(StoreKeys::active()));
    EXPECT_EQ(store.values().value(StoreKeys::signIns()), QStringLiteral("[]"));
}

// The controller works on the store, the session store and the notices declared before it. Members
// are destroyed in reverse order, so it goes before the objects it uses; keep it below them.
class SessionControllerTest : public ::testing::Test
{
protected:
    // Called by each test instead of a SetUp(), as the first state differs. The state goes
    // straight into the controller and is not saved, so the store stays empty until an action
    // writes.
    void start(Sessions initial)
    {
        controller = std::make_unique<SessionController>(std::move(initial), &sessionStore, &store, notices);
    }
    // The codes in list order, so one comparison checks both membership and order.
    QStringList codes() const
    {
        QStringList result;
        for (const SignIn &signIn : controller->sessions().signIns)
            result << signIn.coachingCode;
        return result;
    }
    // Decodes the stored text again, so a comparison with the controller's state shows that the
    // change was written and not just held in memory.
    Sessions saved() { return awaitTask(sessionStore.load()); }

    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    SignedOutNotices notices;
    std::unique_ptr<SessionController> controller;
    const SignIn a = qvtest::signIn(QStringLiteral("A"), QStringLiteral("ta"));
    const SignIn b = qvtest::signIn(QStringLiteral("B"), QStringLiteral("tb"));
    const SignIn c = qvtest::signIn(QStringLiteral("C"), QStringLiteral("tc"));
};

// B is already in the list, so adding it replaces the old record and moves it to the front: A, B,
// C becomes B, A, C, not four entries.
TEST_F(SessionControllerTest, AddPutsTheCoachingFirstAndActive)
{
    start(Sessions{{a, b, c}, QStringLiteral("A")});
    QSignalSpy changed(controller.get(), &SessionController::changed);
    SignIn newB = b;
    newB.token = QStringLiteral("tb2");
    awaitTask(controller->add(newB));

    EXPECT_EQ(codes(), (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(controller->active(), newB);
    // Replacing, moving and activating are one change to listeners, not three.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(saved(), controller->sessions());
}

// An unknown code is ignored without an error: nothing is written and A stays active. A known code
// is also stored, so the choice lasts.
TEST_F(SessionControllerTest, OpenSwitchesOnlyToAStoredCoaching)
{
    start(Sessions{{a, b}, QStringLiteral("A")});
    awaitTask(controller->open(QStringLiteral("NEW1")));
    EXPECT_EQ(store.writeCount(), 0);
    EXPECT_EQ(controller->active(), a);

    awaitTask(controller->open(QStringLiteral("B")));
    EXPECT_EQ(controller->active(), b);
    EXPECT_EQ(store.values().value(StoreKeys::active()), QStringLiteral("B"));
}

// Signing out the active A hands over to B, the first one left. Signing out C, which is not
// active, leaves B active. After the last sign-out there is no active key, but the code of that
// coaching is kept under a key of its own.
TEST_F(SessionControllerTest, SignOutPicksTheNextActiveAndRemembersTheCoaching)
{
    start(Sessions{{a, b, c}, QStringLiteral("A")});
    awaitTask(controller->signOut(QStringLiteral("A")));
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(controller->sessions().activeCode, QStringLiteral("B"));

    awaitTask(controller->signOut(QStringLiteral("C")));
    EXPECT_EQ(controller->sessions().activeCode, QStringLiteral("B"));

    awaitTask(controller->signOut(QStringLiteral("B")));
    EXPECT_FALSE(controller->signedIn());
    EXPECT_FALSE(store.values().contains(StoreKeys::active()));
    EXPECT_EQ(store.values().value(StoreKeys::lastCoaching()), QStringLiteral("B"));
}

// The old token works as a guard: an answer for a token that has since been replaced must not
// overwrite the newer one.
TEST_F(SessionControllerTest, ReplaceTokenMatchesCodeAndOldToken)
{
    start(Sessions{{a, b}, QStringLiteral("A")});
    const Moment later = qvtest::at("2031-01-01T00:00:00Z");
    awaitTask(
        controller->replaceToken(QStringLiteral("B"), QStringLiteral("stale"), QStringLiteral("x"), later));
    EXPECT_EQ(controller->sessions().signIns[1], b);

    awaitTask(
        controller->replaceToken(QStringLiteral("B"), QStringLiteral("tb"), QStringLiteral("tb2"), later));
    // The record changes in place: B keeps its index, and renewing it does not make it active.
    EXPECT_EQ(controller->sessions().signIns[1], b.withToken(QStringLiteral("tb2"), later));
    EXPECT_EQ(controller->sessions().activeCode, QStringLiteral("A"));
    EXPECT_EQ(saved().signIns[1].token, QStringLiteral("tb2"));
}

// Sign-ins are found by token here, not by code. Without a reason the sign-in just goes; with one,
// a notice names the coaching, by its name for B and by its code for C, which has no name. A later
// notice replaces the earlier one.
TEST_F(SessionControllerTest, ExpireSignsOutWithANoticeOnlyWhenAReasonCame)
{
    SignIn named = b;
    named.coachingName = QStringLiteral("Bright Minds");
    start(Sessions{{a, named, c}, QStringLiteral("A")});

    awaitTask(controller->expire(QStringLiteral("ta")));
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_FALSE(notices.shown());

    awaitTask(controller->expire(QStringLiteral("tb"), QStringLiteral("LIMIT")));
    EXPECT_EQ(notices.notice(), (SignedOutNotice{QStringLiteral("Bright Minds"), QStringLiteral("LIMIT")}));
    awaitTask(controller->expire(QStringLiteral("tc"), QStringLiteral("STAFF")));
    EXPECT_EQ(notices.notice(), (SignedOutNotice{QStringLiteral("C"), QStringLiteral("STAFF")}));
    EXPECT_FALSE(controller->signedIn());

    // A token no longer stored changes nothing.
    const int writes = store.writeCount();
    // The token tb went with the second call, so neither the store nor the notice from STAFF may
    // change.
    awaitTask(controller->expire(QStringLiteral("tb"), QStringLiteral("ALL_DEVICES")));
    EXPECT_EQ(store.writeCount(), writes);
    EXPECT_EQ(notices.signedOut(), QStringLiteral("STAFF"));

    notices.dismiss();
    EXPECT_FALSE(notices.shown());
}

// Memory changes even when the write fails: B is active after the failed add, and A after the
// failed sign-out. The caller learns of the failure from the exception.
TEST(SessionControllerFailures, AFailedSaveKeepsTheNewStateAndFails)
{
    qvtest::FailingStore store;
    SessionStore sessionStore(store);
    SignedOutNotices notices;
    SessionController controller(
        Sessions{{qvtest::signIn(QStringLiteral("A"))}, std::nullopt}, &sessionStore, &store, notices);

    EXPECT_THROW(awaitTask(controller.add(qvtest::signIn(QStringLiteral("B")))), StoreWriteException);
    EXPECT_EQ(controller.active()->coachingCode, QStringLiteral("B"));
    // The failing "last coaching" write never stops a sign-out.
    EXPECT_THROW(awaitTask(controller.signOut(QStringLiteral("B"))), StoreWriteException);
    EXPECT_EQ(controller.active()->coachingCode, QStringLiteral("A"));

    // With no stores at all, add() fails with a logic error, yet the sign-in still counts for this
    // run.
    SessionController unsaved(Sessions{}, nullptr, nullptr, notices);
    EXPECT_THROW(awaitTask(unsaved.add(qvtest::signIn(QStringLiteral("C")))), std::logic_error);
    EXPECT_TRUE(unsaved.signedIn());
}

} // namespace
