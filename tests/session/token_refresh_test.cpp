/*
 * Follows a token from its claims to its renewal. The first tests read claims out of hand-made
 * tokens and decide which want a new one; the next ones cover the device id and the record sent
 * along with a renewal. The refresher tests then join these parts: a fake backend records each
 * request, and its answers pass through the controller into an in-memory store. The refresher has
 * to be started before it acts by itself, while refreshAll() can be awaited directly. Time is
 * fixed, so token ages do not drift.
 */
#include "await_task.h"
#include "eventually.h"
#include "session/app_lifecycle.h"
#include "session/device_identity.h"
#include "session/session_refresher.h"
#include "session/store_keys.h"
#include "session/token_claims.h"
#include "session_test_support.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSysInfo>

#include <QCoroTimer>

#include <gtest/gtest.h>

using namespace qv;
using namespace std::chrono;
using qvtest::at;
using qvtest::awaitTask;
using qvtest::jwt;

namespace {

// The half second matters: issue times in tokens are whole seconds, so an age measured from here
// has a fraction.
const Moment kNow = at("2026-01-10T09:00:00.500Z");

// The issue time for a token of the given age, rounded down to a whole second. The token can thus
// be up to a second older than asked: an age of 0 s gives 09:00:00, half a second before kNow.
qint64 secondsBefore(Moment moment, seconds age)
{
    return floor<seconds>(moment - age).time_since_epoch().count();
}

// Tokens and expected values are matched by index, so a new row needs its partner at the same
// place in the other list.
TEST(TokenClaims, ReadsDeviceAndIssueTimeOrNothing)
{
    const QString tokens[] = {
        jwt({{QStringLiteral("did"), QStringLiteral("d1")}, {QStringLiteral("iat"), 1700000000.9}}),
        jwt({{QStringLiteral("did"), QJsonValue::Null},
            {QStringLiteral("iat"), QStringLiteral("1700000000")}}),
        jwt({}),
        jwt({{QStringLiteral("did"), 5}}),
        jwt({{QStringLiteral("iat"), 1e300}}),
        QStringLiteral("a.b"),
        QStringLiteral("a.b.c.d"),
        QStringLiteral("a.!!!.c"),
        QStringLiteral("a.") + QString::fromLatin1(QByteArray("[1,2]").toBase64()) + QStringLiteral(".c"),
        QStringLiteral("a.") + QString::fromLatin1(QByteArray("\xff\xfe").toBase64()) + QStringLiteral(".c"),
    };
    // Empty claims and no claims differ. A null did or an iat given as text reads as absent, but a
    // did of another type or an iat out of range makes the whole token unreadable. So do a wrong
    // number of parts and a payload that is not a JSON object. The fraction of 1700000000.9 is
    // dropped.
    const std::optional<TokenClaims> expected[] = {
        TokenClaims{QStringLiteral("d1"), Moment(seconds(1700000000))},
        TokenClaims{},
        TokenClaims{},
        std::nullopt,
        std::nullopt,
        std::nullopt,
        std::nullopt,
        std::nullopt,
        std::nullopt,
        std::nullopt,
    };
    for (size_t i = 0; i < std::size(tokens); ++i)
        EXPECT_EQ(tokenClaims(tokens[i]), expected[i]) << tokens[i].toStdString();
}

// Three outcomes: a readable token without did is renewed whatever its age, one with did only once
// it is older than tokenRenewAge, and an unreadable one not at all.
TEST(TokenClaims, RefreshRules)
{
    // Takes an optional issue time, so that a row can leave the claim out altogether.
    const auto withDid = [](std::optional<qint64> iat) {
        QJsonObject claims{{QStringLiteral("did"), QStringLiteral("d1")}};
        if (iat)
            claims.insert(QStringLiteral("iat"), double(*iat));
        return jwt(claims);
    };
    // The row for seven days and half a second asks for exactly tokenRenewAge, but rounding down
    // moves the issue time from 09:00:00.500 to 09:00:00. The token is then just past the limit
    // and is renewed.
    struct Case
    {
        const char *what;
        QString token;
        bool refreshes;
    } cases[] = {
        {"no did, fresh", jwt({{QStringLiteral("iat"), double(secondsBefore(kNow, 0s))}}), true},
        {"no did, no iat", jwt({{QStringLiteral("sub"), QStringLiteral("s")}}), true},
        {"no did, iat as text", jwt({{QStringLiteral("iat"), QStringLiteral("1")}}), true},
        {"did, older than 7 days", withDid(secondsBefore(kNow, tokenRenewAge + 1s)), true},
        {"did, 7 days and half a second", withDid(secondsBefore(kNow, tokenRenewAge)), true},
        {"did, a day old", withDid(secondsBefore(kNow, 24h)), false},
        {"did, no iat", withDid(std::nullopt), false},
        {"did, iat as text",
            jwt({{QStringLiteral("did"), QStringLiteral("d")}, {QStringLiteral("iat"), QStringLiteral("1")}}),
            false},
        {"two parts", QStringLiteral("a.b"), false},
        {"four parts", jwt({}) + QStringLiteral(".x"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tokenWantsRefresh(tokenClaims(c.token), kNow), c.refreshes) << c.what;

    // Exactly seven days old is still fresh; one microsecond more is not.
    const TokenClaims sevenDays{QStringLiteral("d"), kNow - tokenRenewAge};
    EXPECT_FALSE(tokenWantsRefresh(sevenDays, kNow));
    EXPECT_TRUE(tokenWantsRefresh(sevenDays, kNow + 1us));
}

// An empty stored id counts as none, so a new one is made and written. The second call returns the
// same id with no second write, and an id already in the store is used unchanged.
TEST(DeviceIdentityTest, CreatesStoresAndKeepsTheId)
{
    const QRegularExpression hex32(QStringLiteral("^[0-9a-f]{32}$"));
    MemoryKeyValueStore store({{StoreKeys::deviceId(), QString()}});
    DeviceIdentity identity(store);
    const QString id = awaitTask(identity.deviceId());
    EXPECT_TRUE(hex32.match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(store.values().value(StoreKeys::deviceId()), id);
    EXPECT_EQ(awaitTask(identity.deviceId()), id);
    EXPECT_EQ(store.writeCount(), 1);
    EXPECT_NE(newDeviceId(), newDeviceId());

    MemoryKeyValueStore kept({{StoreKeys::deviceId(), QStringLiteral("0123456789abcdef0123456789abcdef")}});
    DeviceIdentity again(kept);
    EXPECT_EQ(awaitTask(again.deviceId()), QStringLiteral("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(kept.writeCount(), 0);
}

// The failure sticks to the object: even when the store accepts writes again, the same
// DeviceIdentity goes on failing, for the id and for the record built on it.
TEST(DeviceIdentityTest, AFailedWriteFailsTheIdAndTheRecordUntilRebuilt)
{
    qvtest::FailingStore store;
    DeviceIdentity identity(store);
    EXPECT_THROW(awaitTask(identity.deviceId()), StoreWriteException);
    store.failWrites = false;
    EXPECT_THROW(awaitTask(identity.thisDevice()), StoreWriteException);
}

// The build number is added in brackets only when it is not 0: 12 gives 1.4.0 (12), 0 gives plain
// 1.4.0.
TEST(DeviceIdentityTest, RecordKeysAndVersionText)
{
    AppIdentity app{QStringLiteral("LINUX"), QStringLiteral("1.4.0"), 12, std::nullopt,
        QStringLiteral("Debian GNU/Linux 12 (bookworm)")};
    EXPECT_EQ(DeviceRecord::of(QStringLiteral("id1"), app).toJsonText(),
        QByteArray(R"j({"deviceId":"id1","platform":"LINUX","deviceModel":null,"appVersion":"1.4.0 (12)",)j"
                   R"j("osVersion":"Debian GNU/Linux 12 (bookworm)"})j"));
    app.buildNumber = 0;
    app.deviceModel = QStringLiteral("ThinkPad X1");
    const QJsonObject json = DeviceRecord::of(QStringLiteral("id1"), app).toJson();
    EXPECT_EQ(json.value(QStringLiteral("appVersion")), QStringLiteral("1.4.0"));
    EXPECT_EQ(json.value(QStringLiteral("deviceModel")), QStringLiteral("ThinkPad X1"));

    // A known app without a model writes the model as null, but without an app identity those keys
    // are left out and only id and platform remain.
    const DeviceRecord bare = DeviceRecord::of(QStringLiteral("id1"), std::nullopt);
    EXPECT_EQ(bare.toJson(),
        (QJsonObject{{QStringLiteral("deviceId"), QStringLiteral("id1")},
            {QStringLiteral("platform"), QStringLiteral("LINUX")}}));
    EXPECT_EQ(bare.toJsonText(), QByteArray(R"({"deviceId":"id1","platform":"LINUX"})"));

    MemoryKeyValueStore store;
    // An identity source that throws counts like one that has nothing to tell: the record still
    // comes, with its two basic keys.
    DeviceIdentity withoutIdentity(
        store, []() -> std::optional<AppIdentity> { throw std::runtime_error("no"); });
    EXPECT_EQ(awaitTask(withoutIdentity.thisDevice()).toJson().size(), 2);
}

TEST(DeviceIdentityTest, CurrentIdentityDescribesThisMachine)
{
    const AppIdentity current = AppIdentity::current();
    EXPECT_EQ(current.platform, QStringLiteral("LINUX"));
    EXPECT_FALSE(current.appVersion.isEmpty());
    EXPECT_EQ(current.osVersion, QSysInfo::prettyProductName());
    // The whole text has to be a number: 12a gives 0, not 12.
    for (auto [text, number] : {std::pair{"7", 7}, {"0", 0}, {"", 0}, {"12a", 0}, {"beta", 0}})
        EXPECT_EQ(AppIdentity::buildNumberOf(QString::fromLatin1(text)), number) << text;
}

// A renewer standing in for the backend: records what it was asked and
// answers with the next token from `answers`.
struct FakeBackend
{
    // The coaching code and device record of each request, in the order they came.
    QList<QPair<QString, QJsonObject>> calls;
    // Used up from the front. When none is left the backend answers with no token at all.
    QStringList answers;
    QTimer *gate = nullptr; // when set, answers only when it times out

    SessionRefresher::Renewer renewer()
    {
        // The request is recorded before the wait and the answer is taken after it, so a test can
        // tell a request under way from one answered. Sign-in and device come by value because the
        // coroutine may outlive the caller's own objects while it waits.
        return [this](SignIn signIn, DeviceRecord device) -> QCoro::Task<std::optional<RenewedToken>> {
            calls.append({signIn.coachingCode, device.toJson()});
            if (gate)
                co_await qCoro(*gate).waitForTimeout();
            if (answers.isEmpty())
                co_return std::nullopt;
            co_return RenewedToken{answers.takeFirst(), at("2099-02-10T00:00:00Z")};
        };
    }
};

// The refresher works on the controller, and both work on the members above them. Being declared
// last of these, the refresher is destroyed first, so this order has to stay.
class SessionRefresherTest : public ::testing::Test
{
protected:
    // The controller has to exist before the refresher, which is built on it. This only builds the
    // two; a test that wants the refresher to act by itself calls its start() as well.
    void start(QList<SignIn> signIns)
    {
        controller = std::make_unique<SessionController>(
            Sessions{signIns, std::nullopt}, &sessionStore, &store, notices);
        refresher = std::make_unique<SessionRefresher>(
            *controller, device, &lifecycle, backend.renewer(), [] { return toDateTime(kNow); });
    }
    QStringList calledCodes() const
    {
        QStringList codes;
        for (const auto &call : backend.calls)
            codes << call.first;
        return codes;
    }
    // Goes through Hidden first, so that Resumed is a real change of state and not a repeat.
    void resume()
    {
        lifecycle.setState(AppLifecycle::State::Hidden);
        lifecycle.setState(AppLifecycle::State::Resumed);
    }

    // The device id is already there, so asking for it writes nothing and a test can count the
    // writes of the sessions alone.
    MemoryKeyValueStore store{{{StoreKeys::deviceId(), QStringLiteral("0123456789abcdef0123456789abcdef")}}};
    SessionStore sessionStore{store};
    SignedOutNotices notices;
    DeviceIdentity device{store, [] { return std::optional<AppIdentity>(); }};
    AppLifecycle lifecycle;
    FakeBackend backend;
    std::unique_ptr<SessionController> controller;
    std::unique_ptr<SessionRefresher> refresher;

    // Three kinds of token: without a device it wants renewal at once, with one it is left alone
    // at a minute old and renewed at eight days.
    const QString noDid = jwt({{QStringLiteral("sub"), QStringLiteral("s")}});
    const QString freshDid = jwt({{QStringLiteral("did"), QStringLiteral("d")},
        {QStringLiteral("iat"), double(secondsBefore(kNow, 60s))}});
    const QString staleDid = jwt({{QStringLiteral("did"), QStringLiteral("d")},
        {QStringLiteral("iat"), double(secondsBefore(kNow, 8 * 24h))}});
};

// A is stale and C has no device, so those two are asked for. B is fresh and the token of D has
// only two parts, so both are passed over.
TEST_F(SessionRefresherTest, RefreshesWhatNeedsItInListOrderWithTheDeviceRecord)
{
    start({qvtest::signIn(QStringLiteral("A"), staleDid), qvtest::signIn(QStringLiteral("B"), freshDid),
        qvtest::signIn(QStringLiteral("C"), noDid),
        qvtest::signIn(QStringLiteral("D"), QStringLiteral("x.y"))});
    // The added letter tells the tokens apart but leaves their claims as they are. Two answers
    // suffice, as just two requests are expected.
    backend.answers = {freshDid + QStringLiteral("a"), freshDid + QStringLiteral("c")};
    awaitTask(refresher->refreshAll());

    EXPECT_EQ(calledCodes(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(backend.calls[0].second.value(QStringLiteral("deviceId")),
        QStringLiteral("0123456789abcdef0123456789abcdef"));
    // New tokens go in by position: C is still third, and the reloaded list shows the same token.
    const QList<SignIn> &signIns = controller->sessions().signIns;
    EXPECT_EQ(signIns[0].token, freshDid + QStringLiteral("a"));
    EXPECT_EQ(signIns[0].expiresAt, at("2099-02-10T00:00:00Z"));
    EXPECT_EQ(signIns[2].token, freshDid + QStringLiteral("c"));
    EXPECT_EQ(awaitTask(sessionStore.load()).signIns[2].token, freshDid + QStringLiteral("c"));
}

// A new token without a device would by the rules want renewal again at once. It must not be asked
// for twice in one round, or the refresher would loop as long as the backend answers this way.
TEST_F(SessionRefresherTest, ATokenStillWithoutDeviceIsRenewedOncePerResume)
{
    start({qvtest::signIn(QStringLiteral("A"), noDid)});
    // The backend keeps answering with tokens that lack the device claim.
    backend.answers = {noDid + QStringLiteral("1"), noDid + QStringLiteral("2"), noDid + QStringLiteral("3")};
    refresher->start();
    // start() has already begun a round, so this call must add no second request. The spare
    // answers would show up as a changed token if it did.
    awaitTask(refresher->refreshAll());
    EXPECT_EQ(backend.calls.size(), 1);
    EXPECT_EQ(controller->active()->token, noDid + QStringLiteral("1"));

    // Coming back to the app allows one more try, and again the explicit call after it adds none.
    resume();
    awaitTask(refresher->refreshAll());
    EXPECT_EQ(backend.calls.size(), 2);
    EXPECT_EQ(controller->active()->token, noDid + QStringLiteral("2"));
}

// No answer and a thrown error end alike: the old token stays and refreshAll() does not fail.
TEST_F(SessionRefresherTest, AMissingMutationOrAFailureLeavesTheToken)
{
    start({qvtest::signIn(QStringLiteral("A"), noDid)});
    awaitTask(refresher->refreshAll());
    EXPECT_EQ(controller->active()->token, noDid);
    EXPECT_EQ(store.writeCount(), 0);

    SessionRefresher failing(
        *controller, device, nullptr,
        [](SignIn, DeviceRecord) -> QCoro::Task<std::optional<RenewedToken>> {
            throw std::runtime_error("offline");
            // Not reached, but it makes the lambda a coroutine, so the exception travels in the
            // task to whoever awaits it and is not thrown by the call itself.
            co_return std::nullopt;
        },
        [] { return toDateTime(kNow); });
    EXPECT_NO_THROW(awaitTask(failing.refreshAll()));
    EXPECT_EQ(controller->active()->token, noDid);
}

// The request is under way when the refresher is disposed of. Its answer still arrives, but must
// not change the sign-in.
TEST_F(SessionRefresherTest, AnAnswerArrivingAfterDisposeIsNotApplied)
{
    start({qvtest::signIn(QStringLiteral("A"), noDid)});
    QTimer gate;
    gate.setSingleShot(true);
    // A day is far longer than the test runs, so the answer waits until the timer is set again
    // below.
    gate.start(std::chrono::hours(24));
    backend.gate = &gate;
    backend.answers = {freshDid};
    refresher->start();
    // The request goes out within start() itself, with no turn of the event loop in between; the
    // test relies on this to dispose in the middle of it.
    ASSERT_EQ(backend.calls.size(), 1);
    refresher->dispose();
    gate.start(0);
    // The backend takes its answer only after the gate opens, so an empty list proves the wait is
    // over. Without this the last check could pass simply because nothing had arrived yet.
    ASSERT_TRUE(qvtest::eventually([&] { return backend.answers.isEmpty(); }));
    EXPECT_EQ(controller->active()->token, noDid);
}

} // namespace
