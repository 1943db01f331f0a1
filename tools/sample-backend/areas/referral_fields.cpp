/*
 * Runs the referral programme: it judges a friend's code, records its use, grants a welcome coupon
 * and builds the student's coupon list and referral page. Seeded data comes from the world and is
 * not changed here; what a run adds goes into one book of referrals and coupons. Using a code
 * first passes through the same check that the two queries expose, then writes to the book, and
 * the coupon list and referral page read it back. The resolvers share one object, so a code used
 * through the mutation shows up in the next query.
 */
#include "areas/referral_fields.h"

#include "graphql/schema.h"
#include "run/world.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// One use of a code: `friendId` entered the code that belongs to `referrerId`, both in the
// coaching under whose code the entry is filed.
struct Referral
{
    QString referrerId;
    QString friendId;
    QDateTime joinedAt;
};

// What using friends' codes has changed in this run.
struct ReferralBook
{
    QHash<QString, QList<Referral>> referrals; // by coaching code
    QHash<QString, QJsonArray> coupons; // by coaching code and student id

    // Finds the use of a code by this friend, not the friends they brought in. There is at most
    // one, since use() refuses a second; an unknown coaching gives an empty list and so no result.
    std::optional<Referral> referralOf(const QString &coaching, const QString &friendId) const
    {
        for (const Referral &referral : referrals.value(coaching)) {
            if (referral.friendId == friendId)
                return referral;
        }
        return std::nullopt;
    }
};

// Joins both ids into one hash key, as a student id is looked up within its coaching: "ABC" and
// "s1" give "ABC|s1".
QString studentKey(const QString &coaching, const QString &studentId)
{
    return coaching + u'|' + studentId;
}

// Returns the first student whose field equals `value`, ignoring case, so a code typed in small
// letters is found too.
std::optional<QJsonObject> findStudent(
    const QList<QJsonObject> &students, const QString &key, const QString &value)
{
    for (const QJsonObject &student : students) {
        // A student without the field reads as empty text, so an empty value would match that
        // student if it were not ruled out.
        if (student.value(key).toString().compare(value, Qt::CaseInsensitive) == 0 && !value.isEmpty())
            return student;
    }
    return std::nullopt;
}

QString randomCode(int length)
{
    // I, O, 0 and 1 are left out, as they are easily confused when read or typed. That leaves 24
    // letters and 8 digits, 32 characters in all.
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString code;
    for (int i = 0; i < length; ++i)
        code += letters.at(QRandomGenerator::system()->bounded(int(letters.size())));
    return code;
}

// Holds the programme's rules and the run's book. check() and the two page methods are const;
// use() is the one method that changes the book.
class ReferralFields
{
public:
    explicit ReferralFields(World &world) : m_world(world) { }

    // The verdict on `code` for a friend of the coaching; `friendId` is set
    // when the friend is already a student.
    QJsonObject check(const QString &coachingCode, const QString &code, const QString &friendId = {}) const
    {
        const QJsonObject coaching = m_world.coaching(coachingCode);
        const QJsonObject programme = coaching.value(QStringLiteral("referral")).toObject();
        // A coaching without a "referral" section reads as not enabled and is refused here too.
        if (!programme.value(QStringLiteral("enabled")).toBool())
            return refusal(QStringLiteral("This coaching does not run a referral programme."));
        // Students and referrals are looked up by the code in the coaching's own record rather
        // than by the text the caller sent.
        const QString canonical = coaching.value(QStringLiteral("code")).toString();
        const std::optional<QJsonObject> referrer
            = findStudent(m_world.students(canonical), QStringLiteral("referralCode"), code.trimmed());
        if (!referrer)
            return refusal(QStringLiteral("No student of %1 has this referral code.")
                               .arg(coaching.value(QStringLiteral("name")).toString()));
        // These two tests need to know who is asking. Without a friend's id, the verdict says that
        // the code exists, not that a particular student may use it.
        if (!friendId.isEmpty()) {
            if (referrer->value(QStringLiteral("id")).toString() == friendId)
                return refusal(QStringLiteral("This is your own referral code."));
            if (m_book.referralOf(canonical, friendId))
                return refusal(QStringLiteral("You have already used a friend's code."));
        }
        return {{QStringLiteral("valid"), true},
            {QStringLiteral("referrerName"), referrer->value(QStringLiteral("displayName"))},
            {QStringLiteral("friend"), programme.value(QStringLiteral("friend"))}};
    }

    // Checks the code again rather than relying on an earlier query, because the student may have
    // used one since. A refusal is thrown before anything is written, so the book stays as it was.
    QJsonObject use(const Caller &caller, const QString &code)
    {
        const QJsonObject verdict = check(caller.coachingCode, code, caller.studentId);
        if (!verdict.value(QStringLiteral("valid")).toBool())
            throw FieldError(verdict.value(QStringLiteral("reason")).toString());
        // The verdict carries the referrer's name but not the id, so the student is looked up once
        // more. The dereference below relies on check() having just found the same code.
        const std::optional<QJsonObject> referrer = findStudent(
            m_world.students(caller.coachingCode), QStringLiteral("referralCode"), code.trimmed());
        const QDateTime now = m_world.now();
        // From this entry on, check() refuses any further code from this student.
        m_book.referrals[caller.coachingCode].append(
            {referrer->value(QStringLiteral("id")).toString(), caller.studentId, now});

        const QJsonObject gift = verdict.value(QStringLiteral("friend")).toObject();
        // The gift's own terms are added further down; the fields set here are the same for every
        // welcome coupon, apart from the random id and code, the name and the time.
        QJsonObject coupon{{QStringLiteral("id"), QStringLiteral("cpn-") + randomCode(8).toLower()},
            {QStringLiteral("code"), QStringLiteral("WELCOME-") + randomCode(5)},
            {QStringLiteral("description"),
                QStringLiteral("Welcome gift from %1")
                    .arg(verdict.value(QStringLiteral("referrerName")).toString())},
            {QStringLiteral("courses"), QJsonArray()}, {QStringLiteral("usesLeft"), 1},
            {QStringLiteral("newStudentsOnly"), true}, {QStringLiteral("source"), QStringLiteral("REFERRAL")},
            {QStringLiteral("state"), QStringLiteral("AVAILABLE")},
            {QStringLiteral("createdAt"), now.toString(Qt::ISODate)}};
        // A term the gift does not have yields an undefined value, and inserting that leaves the
        // key out. A gift without "maxDiscount" thus gives a coupon without one.
        for (const QString &key : {QStringLiteral("type"), QStringLiteral("value"),
                 QStringLiteral("maxDiscount"), QStringLiteral("minAmount")})
            coupon.insert(key, gift.value(key));
        // Without "validDays" the coupon gets no end. With 30, a code used on 1 March at 10:00
        // gives a coupon that ends on 31 March at 10:00.
        if (gift.contains(QStringLiteral("validDays"))) {
            coupon.insert(QStringLiteral("endsAt"),
                now.addDays(gift.value(QStringLiteral("validDays")).toInt()).toString(Qt::ISODate));
        }
        m_book.coupons[studentKey(caller.coachingCode, caller.studentId)].append(coupon);
        return {{QStringLiteral("referrerName"), verdict.value(QStringLiteral("referrerName"))},
            {QStringLiteral("coupon"), coupon}};
    }

    // The coaching's own coupons come first, then the student's welcome coupon. The array is a
    // copy, so appending does not touch the world's data.
    QJsonArray coupons(const Caller &caller) const
    {
        QJsonArray coupons = m_world.coaching(caller.coachingCode).value(QStringLiteral("coupons")).toArray();
        for (const QJsonValue &coupon :
            m_book.coupons.value(studentKey(caller.coachingCode, caller.studentId)))
            coupons.append(coupon);
        return coupons;
    }

    // Looks at the book from both sides: the friends who used this student's code, and the one
    // whose code this student used.
    QJsonObject referral(const Caller &caller) const
    {
        const QJsonObject coaching = m_world.coaching(caller.coachingCode);
        const QJsonObject programme = coaching.value(QStringLiteral("referral")).toObject();
        const QList<QJsonObject> students = m_world.students(caller.coachingCode);
        const QJsonObject me = m_world.student(caller);
        QJsonArray friends;
        for (const Referral &referral : m_book.referrals.value(caller.coachingCode)) {
            if (referral.referrerId != caller.studentId)
                continue;
            // Referrals store ids, so the name is looked up at the time of the query. A friend who
            // is not in the list still counts as joined, with a null name.
            const std::optional<QJsonObject> friendRecord
                = findStudent(students, QStringLiteral("id"), referral.friendId);
            friends.append(QJsonObject{
                {QStringLiteral("name"),
                    friendRecord ? friendRecord->value(QStringLiteral("displayName")) : QJsonValue()},
                {QStringLiteral("joinedAt"), referral.joinedAt.toString(Qt::ISODate)},
                {QStringLiteral("status"), QStringLiteral("JOINED")}});
        }
        // Stays null for a student who has not used a code.
        QJsonValue referredBy = QJsonValue::Null;
        if (const std::optional<Referral> mine = m_book.referralOf(caller.coachingCode, caller.studentId)) {
            if (const auto referrer = findStudent(students, QStringLiteral("id"), mine->referrerId))
                referredBy = referrer->value(QStringLiteral("displayName"));
        }
        // "joined" is the length of the list built above. Purchases and rewards are fixed at 0, as
        // the book records neither.
        return {{QStringLiteral("enabled"), programme.value(QStringLiteral("enabled")).toBool()},
            {QStringLiteral("code"), me.value(QStringLiteral("referralCode"))},
            {QStringLiteral("coachingName"), coaching.value(QStringLiteral("name"))},
            {QStringLiteral("monthlyLimit"), programme.value(QStringLiteral("monthlyLimit"))},
            {QStringLiteral("joined"), friends.size()}, {QStringLiteral("purchased"), 0},
            {QStringLiteral("rewardsEarned"), 0}, {QStringLiteral("friends"), friends},
            {QStringLiteral("referredBy"), referredBy}, {QStringLiteral("canEnterCode"), referredBy.isNull()},
            {QStringLiteral("friend"), programme.value(QStringLiteral("friend")).toObject()},
            {QStringLiteral("referrer"), programme.value(QStringLiteral("referrer")).toObject()}};
    }

private:
    static QJsonObject refusal(const QString &reason)
    {
        return {{QStringLiteral("valid"), false}, {QStringLiteral("reason"), reason}};
    }

    World &m_world;
    // Lives as long as the resolvers that share this object.
    ReferralBook m_book;
};

} // namespace

void addReferralFields(Schema &schema, World &world)
{
    schema.addType(QStringLiteral("ReferralReward"),
        QStringLiteral("type: String!, value: Float!, maxDiscount: Float, minAmount: Float, validDays: Int"));
    schema.addType(QStringLiteral("ReferralCodeCheck"),
        QStringLiteral("valid: Boolean!, reason: String, referrerName: String, friend: ReferralReward"));
    schema.addType(QStringLiteral("CouponCourse"), QStringLiteral("id: ID!, title: String, onSale: Boolean"));
    schema.addType(QStringLiteral("MyCoupon"),
        QStringLiteral("id: ID!, code: String!, description: String, type: String!, value: Float!, "
                       "maxDiscount: Float, courses: [CouponCourse!]!, minAmount: Float, endsAt: DateTime, "
                       "usesLeft: Int!, newStudentsOnly: Boolean!, source: String!, state: String!, "
                       "createdAt: DateTime"));
    schema.addType(QStringLiteral("ReferralJoin"), QStringLiteral("referrerName: String, coupon: MyCoupon!"));
    schema.addType(QStringLiteral("ReferredFriend"),
        QStringLiteral("name: String, joinedAt: DateTime, status: String!, rewardCode: String"));
    // The referral page leaves out storeUrl and appUrl, and its friends have no rewardCode; the
    // three are nullable here.
    schema.addType(QStringLiteral("MyReferral"),
        QStringLiteral(
            "enabled: Boolean!, code: String, coachingName: String, storeUrl: String, appUrl: String, "
            "monthlyLimit: Int, joined: Int!, purchased: Int!, rewardsEarned: Int!, "
            "friends: [ReferredFriend!]!, referredBy: String, canEnterCode: Boolean!, "
            "friend: ReferralReward!, referrer: ReferralReward!"));

    // The resolvers share one book of referrals for the run.
    const auto fields = std::make_shared<ReferralFields>(world);

    // Open to callers who are not signed in, so the coaching comes as an argument and no friend's
    // id is passed on.
    schema.addQuery(QStringLiteral("Quorvel_tutorCheckReferralCode(coachingCode: String!, code: String!): "
                                   "ReferralCodeCheck!"),
        Access::Anyone, [fields](const FieldCall &call) -> QJsonValue {
            return fields->check(
                call.requiredText(QStringLiteral("coachingCode")), call.requiredText(QStringLiteral("code")));
        });
    // Coaching and student are taken from the sign-in, which brings in the tests for the student's
    // own code and for one already used.
    schema.addQuery(QStringLiteral("Quorvel_tutorMyReferralCodeCheck(code: String!): ReferralCodeCheck!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            const Caller &caller = call.signedIn();
            return fields->check(
                caller.coachingCode, call.requiredText(QStringLiteral("code")), caller.studentId);
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorUseReferralCode(code: String!): ReferralJoin!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->use(call.signedIn(), call.requiredText(QStringLiteral("code")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyCoupons: [MyCoupon!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->coupons(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyReferral: MyReferral!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->referral(call.signedIn()); });
}

} // namespace qv::sample
