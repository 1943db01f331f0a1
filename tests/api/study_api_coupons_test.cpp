/*
 * Checks the coupon and referral calls of the study API, from the GraphQL text they send to the
 * discounts, states and rewards they read. A backend that doesn't know one of the optional queries
 * gives an empty list or an empty optional, while business errors and ended sessions must reach
 * the caller after one request. A table of root fields and a coroutine that picks an operation by
 * number let one test run that rule over seven operations. The remaining tests show which parts of
 * an answer may be missing and which make the read fail.
 */
#include "study_api_fixture.h"

using namespace qv;

namespace {

// The coupon selection, shared by the coupon list and the answer to a used referral code. Text is
// compared exactly, so both documents change together with it.
const QString kCouponFields = QStringLiteral(
    "id code description type value maxDiscount courses { id title onSale } minAmount endsAt usesLeft"
    " newStudentsOnly source state createdAt");
// The reward selection. Referral documents use it for the friend and, where asked for, also for
// the referrer.
const QString kRewardFields = QStringLiteral("type value maxDiscount minAmount validDays");

// A valid coupon with few fields: a flat discount of 100. Tests change or add one field at a time,
// so that a failure has a single cause.
QJsonObject coupon(const QString &id)
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("code"), QStringLiteral("WELCOME")},
        {QStringLiteral("type"), QStringLiteral("FLAT")}, {QStringLiteral("value"), 100}};
}

// A plain coroutine, not a capturing coroutine lambda: g++ 12 frees the
// frames of those twice when the awaited operation throws.
constexpr int kFallbackOperations = 7;
// The position is the operation number used in the switch below: entry 2, for example, is the root
// field of case 2. A new operation needs an entry here, a case there and a higher count.
const char *const kFallbackRoots[kFallbackOperations] = {"Quorvel_tutorMyCoupons", "Quorvel_tutorMyReferral",
    "Quorvel_tutorCheckReferralCode", "Quorvel_tutorMyReferralCodeCheck", "Quorvel_tutorCheckoutTerms",
    "Quorvel_tutorRefreshLogin", "Quorvel_tutorSignOut"};
// The api is taken by value, so the coroutine's frame holds its own share and the object lives
// until the awaited call has ended. Results are dropped, as callers look at the exception alone.
QCoro::Task<void> runFallbackOperation(std::shared_ptr<StudyApi> api, int operation)
{
    switch (operation) {
    case 0:
        co_await api->myCoupons();
        break;
    case 1:
        co_await api->myReferral();
        break;
    case 2:
        co_await api->checkReferralCode(QStringLiteral("ACME"), QStringLiteral("X"));
        break;
    case 3:
        co_await api->myReferralCodeCheck(QStringLiteral("X"));
        break;
    case 4:
        co_await api->checkoutTerms();
        break;
    case 5:
        co_await api->refreshLogin(std::nullopt);
        break;
    // Covers number 6, the last one in the table.
    default:
        co_await api->signOutHere();
        break;
    }
}

} // namespace

// Reads three coupons from the fixture, with the last one showing the values used when little is
// known.
TEST_F(StudyApiTest, MyCouponsReadsDiscountsStatesAndSources)
{
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyCoupons"), fixture("coupons.json")));
    const QList<MyCoupon> coupons = qvtest::awaitTask(api->myCoupons());
    EXPECT_EQ(sentDocument(0),
        QStringLiteral("{ Quorvel_tutorMyCoupons { ") + kCouponFields + QStringLiteral(" } }"));
    ASSERT_EQ(coupons.size(), 3);

    const MyCoupon &percent = coupons[0];
    EXPECT_TRUE(percent.discount.isPercent);
    EXPECT_DOUBLE_EQ(percent.discount.value, 20);
    // This compares an optional with a plain number, so an empty optional fails the check as well
    // as a wrong amount.
    EXPECT_EQ(percent.discount.maxDiscount, 150.0);
    EXPECT_EQ(percent.usesLeft, 2);
    EXPECT_EQ(percent.minAmount, std::nullopt);
    EXPECT_EQ(percent.source, CouponSource::Referral);
    EXPECT_EQ(percent.state, CouponState::Used);
    EXPECT_TRUE(percent.newStudentsOnly);
    // The expected time is built in UTC and then converted, so the check holds in any time zone.
    EXPECT_EQ(percent.endsAt, QDateTime(QDate(2024, 12, 31), QTime(18, 30), Qt::UTC).toLocalTime());
    ASSERT_EQ(percent.courses.size(), 2);
    EXPECT_TRUE(percent.courses[0].onSale);
    // A null QString equals an empty one, so this accepts either for a course without a title.
    EXPECT_EQ(percent.courses[1].title, QString());

    const MyCoupon &flat = coupons[1];
    EXPECT_FALSE(flat.discount.isPercent);
    EXPECT_DOUBLE_EQ(flat.discount.value, 100);
    EXPECT_EQ(flat.minAmount, 500.0);
    EXPECT_EQ(flat.source, CouponSource::Personal);
    EXPECT_EQ(flat.state, CouponState::Expired);

    // The third coupon reads as a flat discount that is public and available, with empty dates.
    // These are the values that the app would show for it.
    const MyCoupon &bare = coupons[2];
    EXPECT_FALSE(bare.discount.isPercent);
    EXPECT_EQ(bare.code, QString());
    EXPECT_EQ(bare.source, CouponSource::Public);
    EXPECT_EQ(bare.state, CouponState::Available);
    EXPECT_EQ(bare.endsAt, std::nullopt);
    EXPECT_EQ(bare.createdAt, std::nullopt);
}

// Lists the answers that must fail as a whole rather than give a shorter or guessed list.
TEST_F(StudyApiTest, MyCouponsStrictness)
{
    const QString root = QStringLiteral("Quorvel_tutorMyCoupons");
    // The number arrives as the text "2". It is not converted, and the read fails.
    QJsonObject textUses = coupon(QStringLiteral("k1"));
    textUses.insert(QStringLiteral("usesLeft"), QStringLiteral("2"));
    QJsonObject numberType = coupon(QStringLiteral("k2"));
    numberType.insert(QStringLiteral("type"), 1);
    // After the two wrong types come a stray 5 behind a valid coupon, a coupon without an id, and
    // an object where the list should be. The valid k3 doesn't save its list.
    const QJsonValue failing[] = {
        QJsonArray{textUses},
        QJsonArray{numberType},
        QJsonArray{coupon(QStringLiteral("k3")), 5},
        QJsonArray{QJsonObject{{QStringLiteral("code"), QStringLiteral("NOID")}}},
        QJsonObject(),
    };
    for (const QJsonValue &answer : failing) {
        server.enqueue(rootAnswer(root, answer));
        failureOf<ModelReadException>(api->myCoupons());
    }
}

// Null and an unknown root field both mean no coupons. Each takes one request, so the total of 2
// also shows that the refused query isn't repeated.
TEST_F(StudyApiTest, MyCouponsIsEmptyOnNullOrWithoutCoupons)
{
    server.enqueue(rootAnswer(QStringLiteral("Quorvel_tutorMyCoupons"), QJsonValue::Null));
    EXPECT_TRUE(qvtest::awaitTask(api->myCoupons()).isEmpty());
    server.enqueue(Answer::graphqlError(
        QStringLiteral("The field `Quorvel_tutorMyCoupons` does not exist on the type `Query`.")));
    EXPECT_TRUE(qvtest::awaitTask(api->myCoupons()).isEmpty());
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(StudyApiTest, BusinessErrorsAreNeverAnOlderBackend)
{
    // Each operation with an empty-result or ignored fall-back gets one
    // request and passes the server's message on.
    for (int operation = 0; operation < kFallbackOperations; ++operation) {
        // Adds the operation number to a failure message, since the checks are the same for all
        // seven.
        SCOPED_TRACE(operation);
        server.clearRequests();
        // The message contains "does not exist", the words of a refused field, but it comes as a
        // business error of the operation's own root field.
        server.enqueue(Answer::businessError(
            QStringLiteral("Attempt does not exist"), QString::fromLatin1(kFallbackRoots[operation])));
        EXPECT_EQ(failureOf<GraphqlException>(runFallbackOperation(api, operation)).message(),
            QStringLiteral("Attempt does not exist"));
        EXPECT_EQ(server.requests().size(), 1);

        // An ended session passes through even when it names a root field.
        server.clearRequests();
        // The same text without a code gives an empty coupon list in the test above. Here the code
        // in the extensions marks an ended session and wins over the text.
        server.enqueue(Answer::graphqlError(
            QStringLiteral("The field `Quorvel_tutorMyCoupons` does not exist on the type `Query`."),
            QJsonObject{{QStringLiteral("code"), QStringLiteral("AUTH_NOT_AUTHENTICATED")}}));
        failureOf<SessionExpiredException>(runFallbackOperation(api, operation));
        EXPECT_EQ(server.requests().size(), 1);
    }
}

// Unlike the coupon list, the referral is one optional object, and it is strict about its two
// rewards: both must be present and readable.
TEST_F(StudyApiTest, MyReferral)
{
    const QString root = QStringLiteral("Quorvel_tutorMyReferral");
    server.enqueue(rootAnswer(root, fixture("referral.json")));
    const auto referral = qvtest::awaitTask(api->myReferral());
    EXPECT_EQ(sentDocument(0),
        QStringLiteral(
            "{ Quorvel_tutorMyReferral {"
            " enabled code coachingName storeUrl appUrl monthlyLimit joined purchased rewardsEarned"
            " referredBy canEnterCode friend { ")
            + kRewardFields + QStringLiteral(" } referrer { ") + kRewardFields
            + QStringLiteral(" } friends { name joinedAt status rewardCode } } }"));
    ASSERT_TRUE(referral);
    EXPECT_TRUE(referral->enabled);
    EXPECT_EQ(referral->code, QStringLiteral("ASHA42"));
    EXPECT_EQ(referral->monthlyLimit, 5);
    EXPECT_EQ(referral->purchased, 1);
    EXPECT_EQ(referral->referredBy, std::nullopt);
    // The JSON key is friend, which is a reserved word in C++, so the member has another name.
    EXPECT_TRUE(referral->friendReward.discount.isPercent);
    EXPECT_EQ(referral->friendReward.discount.maxDiscount, 200.0);
    EXPECT_FALSE(referral->referrer.discount.isPercent);
    EXPECT_DOUBLE_EQ(referral->referrer.discount.value, 250);
    ASSERT_EQ(referral->friends.size(), 3);
    EXPECT_EQ(referral->friends[0].status, ReferralStatus::Purchased);
    EXPECT_EQ(referral->friends[0].rewardCode, QStringLiteral("RW-1"));
    EXPECT_TRUE(referral->friends[0].joinedAt);
    EXPECT_EQ(referral->friends[1].status, ReferralStatus::Rewarded);
    EXPECT_EQ(referral->friends[2].status, ReferralStatus::Joined);
    EXPECT_EQ(referral->friends[2].name, QString());

    // A reward that is null or a plain text fails the whole referral. The fixture is read anew in
    // each round, so one change doesn't carry over to the next.
    for (const QJsonValue &reward : {QJsonValue(QJsonValue::Null), QJsonValue(QStringLiteral("x"))}) {
        QJsonObject broken = fixture("referral.json").toObject();
        broken.insert(QStringLiteral("friend"), reward);
        server.enqueue(rootAnswer(root, broken));
        failureOf<ModelReadException>(api->myReferral());
    }
    // Here the key is removed altogether, which counts as an error just like a null reward.
    QJsonObject noReferrer = fixture("referral.json").toObject();
    noReferrer.remove(QStringLiteral("referrer"));
    server.enqueue(rootAnswer(root, noReferrer));
    failureOf<ModelReadException>(api->myReferral());

    // This refusal lacks the part about the type, and still counts as an unknown root field.
    server.enqueue(
        Answer::graphqlError(QStringLiteral("The field `Quorvel_tutorMyReferral` does not exist.")));
    EXPECT_EQ(qvtest::awaitTask(api->myReferral()), std::nullopt);
}

// Covers the check made with a coaching code before login and the one for a signed-in student.
// Here the reward may be missing, since a refused code has none to offer.
TEST_F(StudyApiTest, ReferralCodeChecks)
{
    const QString anonymousRoot = QStringLiteral("Quorvel_tutorCheckReferralCode");
    const QString signedInRoot = QStringLiteral("Quorvel_tutorMyReferralCodeCheck");
    // The type is in lower case, while the coupon above has FLAT in capitals. This one still reads
    // as a percentage.
    const QJsonObject friendReward{
        {QStringLiteral("type"), QStringLiteral("percent")}, {QStringLiteral("value"), 10}};
    server.enqueue(rootAnswer(anonymousRoot,
        QJsonObject{{QStringLiteral("valid"), true}, {QStringLiteral("referrerName"), QStringLiteral("Asha")},
            {QStringLiteral("friend"), friendReward}}));
    const auto valid
        = qvtest::awaitTask(api->checkReferralCode(QStringLiteral("ACME"), QStringLiteral(" ASHA42")));
    EXPECT_EQ(sentDocument(0),
        QStringLiteral("query ($coaching: String!, $code: String!) {"
                       " Quorvel_tutorCheckReferralCode(coachingCode: $coaching, code: $code) {"
                       " valid reason referrerName friend { ")
            + kRewardFields + QStringLiteral(" } } }"));
    // The code travels as the caller gives it.
    EXPECT_EQ(sentVariables(0),
        (QJsonObject{{QStringLiteral("coaching"), QStringLiteral("ACME")},
            {QStringLiteral("code"), QStringLiteral(" ASHA42")}}));
    ASSERT_TRUE(valid);
    EXPECT_TRUE(valid->valid);
    EXPECT_EQ(valid->referrerName, QStringLiteral("Asha"));
    ASSERT_TRUE(valid->friendReward);
    EXPECT_TRUE(valid->friendReward->discount.isPercent);

    // Undefined stands for a key that is left out. With null, a text and no key at all, the three
    // rounds cover the ways a reward can be unusable.
    for (const QJsonValue &reward :
        {QJsonValue(QJsonValue::Null), QJsonValue(QStringLiteral("x")), QJsonValue(QJsonValue::Undefined)}) {
        QJsonObject answer{{QStringLiteral("reason"), QStringLiteral("Unknown code")}};
        if (!reward.isUndefined())
            answer.insert(QStringLiteral("friend"), reward);
        server.enqueue(rootAnswer(signedInRoot, answer));
        const auto refused = qvtest::awaitTask(api->myReferralCodeCheck(QStringLiteral("NOPE")));
        ASSERT_TRUE(refused);
        // The answer has no valid field, so a code counts as refused unless the server says
        // otherwise.
        EXPECT_FALSE(refused->valid);
        EXPECT_EQ(refused->reason, QStringLiteral("Unknown code"));
        EXPECT_EQ(refused->friendReward, std::nullopt);
    }
    // Index 1 is the first of the three rounds above; the anonymous check took index 0.
    EXPECT_EQ(sentDocument(1),
        QStringLiteral("query ($code: String!) { Quorvel_tutorMyReferralCodeCheck(code: $code) {"
                       " valid reason referrerName friend { ")
            + kRewardFields + QStringLiteral(" } } }"));
    EXPECT_EQ(sentVariables(1), (QJsonObject{{QStringLiteral("code"), QStringLiteral("NOPE")}}));

    // An unknown query gives an empty optional, which the caller can tell apart from a refused
    // code: that one has a value with valid set to false.
    server.enqueue(
        Answer::graphqlError(QStringLiteral("The field `Quorvel_tutorCheckReferralCode` does not exist.")));
    EXPECT_EQ(
        qvtest::awaitTask(api->checkReferralCode(QStringLiteral("ACME"), QStringLiteral("X"))), std::nullopt);
    server.enqueue(
        Answer::graphqlError(QStringLiteral("The field `Quorvel_tutorMyReferralCodeCheck` does not exist.")));
    EXPECT_EQ(qvtest::awaitTask(api->myReferralCodeCheck(QStringLiteral("X"))), std::nullopt);
}

// Using a code changes data, so there is no empty result to fall back on: an unreadable answer or
// an error is thrown.
TEST_F(StudyApiTest, UseReferralCode)
{
    const QString root = QStringLiteral("Quorvel_tutorUseReferralCode");
    server.enqueue(rootAnswer(root,
        QJsonObject{{QStringLiteral("referrerName"), QStringLiteral("Asha")},
            {QStringLiteral("coupon"), coupon(QStringLiteral("k9"))}}));
    const ReferralJoin joined = qvtest::awaitTask(api->useReferralCode(QStringLiteral("ASHA42")));
    EXPECT_EQ(sentDocument(0),
        QStringLiteral(
            "mutation ($code: String!) { Quorvel_tutorUseReferralCode(code: $code) { referrerName coupon { ")
            + kCouponFields + QStringLiteral(" } } }"));
    EXPECT_EQ(sentVariables(0), (QJsonObject{{QStringLiteral("code"), QStringLiteral("ASHA42")}}));
    EXPECT_EQ(joined.coupon.code, QStringLiteral("WELCOME"));
    EXPECT_DOUBLE_EQ(joined.coupon.discount.value, 100);

    // The coupon is the point of the call, so null in its place fails the read.
    server.enqueue(rootAnswer(root, QJsonObject{{QStringLiteral("coupon"), QJsonValue::Null}}));
    failureOf<ModelReadException>(api->useReferralCode(QStringLiteral("ASHA42")));
    server.enqueue(Answer::graphqlError(QStringLiteral("You have already used a referral code.")));
    EXPECT_EQ(failureOf<GraphqlException>(api->useReferralCode(QStringLiteral("ASHA42"))).message(),
        QStringLiteral("You have already used a referral code."));
    // One request for each of the three calls: neither the unreadable answer nor the error caused
    // a second try.
    EXPECT_EQ(server.requests().size(), 3);
}
