/*
 * Serves the signed-in student's account over GraphQL: profile, fees, consents and outside links.
 * One shared object stands behind every field registered here, so what a mutation changes, a later
 * query sees. Changes go into per-student stores seeded from the world's data, while fees and
 * receipts are worked out from that data on each call. Values such as a fee status, a missing
 * profile field or the right to withdraw a consent are derived when read and not kept. Input that
 * breaks a rule is refused by throwing a FieldError before anything is stored.
 */
#include "areas/account_fields.h"

#include "areas/profile_photos.h"
#include "graphql/schema.h"
#include "run/area_records.h"
#include "run/run_times.h"
#include "run/world.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <memory>

namespace qv::sample {

namespace {

using Access = Schema::Access;

// Turns a cleared field into JSON null, which the schema allows for the optional profile fields,
// so that an empty string is not stored as a value.
QJsonValue textOrNull(const QString &value)
{
    return value.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

// The last code sent for a student. The phone is kept as phoneDigits gives it, so that a number
// typed differently the second time can still match. A default-made one has an empty phone, which
// matches no accepted number.
struct GuardianCode
{
    QString phone;
    QString code;
    QDateTime expiresAt;
};

// The student's own account: profile, fees and receipts, consents, and the
// coaching's links. Seeded by student id from "profiles", "feeAccounts" and
// "consentAnswers" of the home file; "consents", "socialLinks" and
// "youtube" are the coaching's.
class AccountFields
{
public:
    // The seed functions capture this, so the object must stay at one address; addAccountFields
    // makes it once and shares it by pointer. The world and the photos are only referred to and
    // must outlive it.
    AccountFields(World &world, const ProfilePhotos &photos)
        : m_world(world), m_photos(photos), m_profiles([this](const Caller &caller) {
              const QJsonObject student = m_world.student(caller);
              const QJsonObject parent = student.value(QStringLiteral("parent")).toObject();
              QJsonObject profile{{QStringLiteral("name"), student.value(QStringLiteral("displayName"))},
                  {QStringLiteral("phone"), student.value(QStringLiteral("phone"))},
                  {QStringLiteral("email"), student.value(QStringLiteral("email"))},
                  {QStringLiteral("parentName"), parent.value(QStringLiteral("name"))},
                  {QStringLiteral("parentPhone"), parent.value(QStringLiteral("phone"))}};
              // Entries from the home file are laid over the student's record, so a seeded "email"
              // replaces the one above, and keys the record lacks, such as "pendingName", can be
              // added.
              const QJsonObject seeded = shareOf(caller, "profiles").toObject();
              for (auto it = seeded.begin(); it != seeded.end(); ++it)
                  profile.insert(it.key(), it.value());
              return profile;
          }),
          m_consents([this](const Caller &caller) {
              // Each answer is keyed by consent id, the same key that answerConsent and
              // consentRecord use.
              QHash<QString, QJsonObject> answers;
              const QJsonObject seeded = shareOf(caller, "consentAnswers").toObject();
              for (auto it = seeded.begin(); it != seeded.end(); ++it)
                  answers.insert(it.key(), it.value().toObject());
              return answers;
          }),
          m_youtube([this](const Caller &caller) {
              // A missing step on this path yields an empty object, so a student without a
              // connection needs no check of its own.
              return coaching(caller)
                  .value(QStringLiteral("youtube"))
                  .toObject()
                  .value(QStringLiteral("connections"))
                  .toObject()
                  .value(caller.studentId)
                  .toObject();
          })
    { }

    // Profile.

    QJsonObject profile(const Caller &caller)
    {
        // A copy: the fields added below are worked out for this reply and do not enter the stored
        // profile.
        QJsonObject profile = m_profiles.of(caller);
        // Only the email and the parent's name and phone count towards completeness; the list
        // holds labels to show, not field names.
        QJsonArray missing;
        if (text(profile, "email").isEmpty())
            missing.append(QStringLiteral("Email"));
        if (text(profile, "parentName").isEmpty())
            missing.append(QStringLiteral("Parent's name"));
        if (text(profile, "parentPhone").isEmpty())
            missing.append(QStringLiteral("Parent's phone"));
        profile.insert(QStringLiteral("missing"), missing);
        profile.insert(QStringLiteral("complete"), missing.isEmpty());
        // The photo store decides alone: a "photoUrl" that came with the seed is dropped when the
        // store has no photo.
        if (const std::optional<QString> photo = m_photos.photoUrl(caller))
            profile.insert(QStringLiteral("photoUrl"), *photo);
        else
            profile.remove(QStringLiteral("photoUrl"));
        return profile;
    }

    // Replaces all the editable details at once: an optional field left out is cleared, just like
    // an empty one. Every check comes before the first write, so a refused update leaves the
    // profile as it was.
    QJsonObject updateProfile(const Caller &caller, const FieldCall &input)
    {
        // Trimmed before the check below, so a name of spaces alone is refused too.
        const QString name = input.requiredText(QStringLiteral("name")).trimmed();
        const QString email = input.text(QStringLiteral("email")).value_or(QString()).trimmed();
        const QString parentName = input.text(QStringLiteral("parentName")).value_or(QString()).trimmed();
        const QString parentPhone = input.text(QStringLiteral("parentPhone")).value_or(QString()).trimmed();
        if (name.isEmpty())
            throw FieldError(QStringLiteral("Enter your name."));
        static const QRegularExpression emailForm(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
        if (!email.isEmpty() && !emailForm.match(email).hasMatch())
            throw FieldError(QStringLiteral("Enter a valid email address."));
        // The parent's phone may be empty, but if given it needs ten digits, counted after
        // phoneDigits has reduced it.
        if (!parentPhone.isEmpty() && phoneDigits(parentPhone).size() < 10)
            throw FieldError(QStringLiteral("Enter the parent's phone number with at least ten digits."));
        // A reference, so the inserts below change the stored profile. "name" itself is left
        // alone: the reply still carries the old name, with the new one beside it as
        // "pendingName".
        QJsonObject &profile = m_profiles.of(caller);
        // A new name waits for the coaching to approve it.
        if (name != text(profile, "name"))
            profile.insert(QStringLiteral("pendingName"), name);
        profile.insert(QStringLiteral("email"), textOrNull(email));
        profile.insert(QStringLiteral("parentName"), textOrNull(parentName));
        profile.insert(QStringLiteral("parentPhone"), textOrNull(parentPhone));
        // Read back through profile(), so that "missing" and "complete" reflect the new details.
        // The local variable hides the method's name, hence this->.
        return this->profile(caller);
    }

    // First half of the guardian check: it sends the code that checkGuardian later asks for when a
    // minor answers a consent.
    bool sendGuardianCode(const Caller &caller, const QString &phone)
    {
        if (phoneDigits(phone).size() < 10)
            throw FieldError(QStringLiteral("Enter the guardian's phone number with at least ten digits."));
        // Both sides go through phoneDigits, so writing one's own number in another form does not
        // get past this.
        if (phoneDigits(phone)
            == phoneDigits(m_world.student(caller).value(QStringLiteral("phone")).toString()))
            throw FieldError(QStringLiteral("The guardian's phone must not be your own."));
        // Draws from 0 to 999999 and pads with zeros to six digits, so 42 is sent as "000042". It
        // stays text, as a number would lose the zeros.
        const QString code
            = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
        // One code per student, valid for 600 seconds: asking again replaces the earlier code,
        // even if that went to another phone.
        m_guardianCodes.insert(studentKey(caller), {phoneDigits(phone), code, m_world.now().addSecs(600)});
        m_world.sendCode(phone, code);
        return true;
    }

    // Fees.

    QJsonObject account(const Caller &caller) const
    {
        // Works out the whole account from the seeded entries and instalments. Nothing is stored,
        // so statuses follow the world's clock from one call to the next.
        const QJsonObject account = shareOf(caller, "feeAccounts").toObject();
        // Amounts summed by kind; a kind met for the first time starts at 0.
        QHash<QString, double> totals;
        for (const QJsonValue &entry : account.value(QStringLiteral("entries")).toArray())
            totals[text(entry.toObject(), "kind")]
                += entry.toObject().value(QStringLiteral("amount")).toDouble();
        // The local day of the world's clock, not the computer's date, so that due dates follow
        // the time the sample is set to.
        const QDate today = localDay(m_world.now());
        QJsonArray instalments;
        double overdue = 0;
        for (const QJsonValue &entry : account.value(QStringLiteral("instalments")).toArray()) {
            QJsonObject instalment = entry.toObject();
            const double amount = instalment.value(QStringLiteral("amount")).toDouble();
            const double paid = instalment.value(QStringLiteral("paid")).toDouble();
            QString status = QStringLiteral("DUE");
            // Payment is checked before the date, so an instalment paid late reads PAID. One due
            // today is still DUE; it turns OVERDUE the day after.
            if (paid >= amount) {
                status = QStringLiteral("PAID");
            } else if (QDate::fromString(text(instalment, "dueDate"), Qt::ISODate) < today) {
                status = QStringLiteral("OVERDUE");
                // Only the unpaid rest counts: 5000 with 2000 paid adds 3000. Instalments not yet
                // due add nothing.
                overdue += amount - paid;
            }
            // Overwrites any status in the seed, so the computed one is what the student sees.
            instalment.insert(QStringLiteral("status"), status);
            instalments.append(instalment);
        }
        // Gives 0 for a kind without entries. The balance adds what is owed and takes off what is
        // settled; a refund raises it again, as that money is no longer paid. Fees 10000, charges
        // 500, discounts 1000, payments 6000 and refunds 200 leave 3700. It falls below zero when
        // more was paid than owed.
        const auto total = [&](const char *kind) { return totals.value(QLatin1String(kind)); };
        return {{QStringLiteral("fees"), total("FEE")}, {QStringLiteral("charges"), total("CHARGE")},
            {QStringLiteral("discounts"), total("DISCOUNT")}, {QStringLiteral("payments"), total("PAYMENT")},
            {QStringLiteral("refunds"), total("REFUND")}, {QStringLiteral("writeOffs"), total("WRITE_OFF")},
            {QStringLiteral("balance"),
                total("FEE") + total("CHARGE") - total("DISCOUNT") - total("WRITE_OFF") - total("PAYMENT")
                    + total("REFUND")},
            {QStringLiteral("overdue"), overdue},
            {QStringLiteral("entries"), account.value(QStringLiteral("entries")).toArray()},
            {QStringLiteral("instalments"), instalments}};
    }

    // Lists the ledger entries that carry a receipt number and skips the others. The link is built
    // from the number: "R12" gives "/media/receipts/R12.pdf".
    QJsonArray receipts(const Caller &caller) const
    {
        QJsonArray receipts;
        for (const QJsonValue &entry :
            shareOf(caller, "feeAccounts").toObject().value(QStringLiteral("entries")).toArray()) {
            const QString receiptNo = text(entry.toObject(), "receiptNo");
            if (receiptNo.isEmpty())
                continue;
            receipts.append(
                QJsonObject{{QStringLiteral("entryId"), entry.toObject().value(QStringLiteral("id"))},
                    {QStringLiteral("receiptNo"), receiptNo},
                    {QStringLiteral("pdfUrl"), QStringLiteral("/media/receipts/%1.pdf").arg(receiptNo)}});
        }
        return receipts;
    }

    // Consents.

    QJsonArray consents(const Caller &caller)
    {
        // Keeps the coaching's order, and includes consents not yet answered, which come out as
        // PENDING.
        QJsonArray list;
        for (const QJsonValue &consent : coaching(caller).value(QStringLiteral("consents")).toArray())
            list.append(consentRecord(caller, consent.toObject()));
        return list;
    }

    // Stores the student's answer once the consent is found, its revision matches and any guardian
    // details pass. Each of these throws on failure, so an earlier answer then stays in place.
    QJsonObject answerConsent(const Caller &caller, const FieldCall &call)
    {
        const QJsonObject consent = consentFor(caller, call.requiredText(QStringLiteral("consentId")));
        // A consent without a revision counts as revision 1, while a missing argument counts as 0
        // and so does not match it.
        if (call.integer(QStringLiteral("revision")).value_or(0)
            != consent.value(QStringLiteral("revision")).toInt(1))
            throw FieldError(QStringLiteral("This consent has changed since you read it. Read it again."));
        const bool accept = call.flag(QStringLiteral("accept")).value_or(false);
        // The nested object is wrapped as a call of its own, with the same caller, so that
        // checkGuardian can read its fields like top-level arguments.
        if (call.arguments.value(QStringLiteral("details")).isObject())
            checkGuardian(caller, FieldCall{call.requiredObject(QStringLiteral("details")), call.caller});
        // Replaces any earlier answer, also a withdrawn one. The revision is kept with it, because
        // consentRecord compares it with the consent's current one.
        m_consents.of(caller).insert(text(consent, "id"),
            {{QStringLiteral("status"), accept ? QStringLiteral("ACCEPTED") : QStringLiteral("DECLINED")},
                {QStringLiteral("revision"), consent.value(QStringLiteral("revision")).toInt(1)},
                {QStringLiteral("answeredAt"), isoMoment(m_world.now())}});
        return consentRecord(caller, consent);
    }

    // Leaves the decision to consentRecord's "canWithdraw", so the rule the student is shown and
    // the rule applied here are the same: accepted, in the current revision, and not mandatory.
    QJsonObject withdrawConsent(const Caller &caller, const QString &consentId)
    {
        const QJsonObject consent = consentFor(caller, consentId);
        if (!consentRecord(caller, consent).value(QStringLiteral("canWithdraw")).toBool())
            throw FieldError(QStringLiteral("This consent cannot be withdrawn."));
        // The check above passes only with a stored ACCEPTED answer, so this finds that entry and
        // does not create one. Its revision stays, and the consent therefore reads WITHDRAWN and
        // not PENDING.
        QJsonObject &answer = m_consents.of(caller)[consentId];
        answer.insert(QStringLiteral("status"), QStringLiteral("WITHDRAWN"));
        answer.insert(QStringLiteral("answeredAt"), isoMoment(m_world.now()));
        return consentRecord(caller, consent);
    }

    // Links.

    QJsonArray socialLinks(const Caller &caller) const
    {
        return coaching(caller).value(QStringLiteral("socialLinks")).toArray();
    }

    // A student's connection ("connections" of the coaching's "youtube"):
    // connected with a channel and address, or lapsed; none is not
    // connected.
    QJsonObject youtube(const Caller &caller)
    {
        // Two sources meet here: the coaching's settings, the same for all its students, and the
        // student's own connection from the store.
        const QJsonObject settings = coaching(caller).value(QStringLiteral("youtube")).toObject();
        const QJsonObject connection = m_youtube.of(caller);
        // Channel and address are given only while connected; a lapsed connection that still has
        // them in the seed shows null for both.
        const bool connected = connection.value(QStringLiteral("connected")).toBool();
        return {{QStringLiteral("available"), settings.value(QStringLiteral("available")).toBool()},
            {QStringLiteral("serverClientId"), settings.value(QStringLiteral("serverClientId"))},
            {QStringLiteral("connected"), connected},
            {QStringLiteral("lapsed"), connection.value(QStringLiteral("lapsed")).toBool()},
            {QStringLiteral("channelTitle"),
                connected ? connection.value(QStringLiteral("channelTitle")) : QJsonValue()},
            {QStringLiteral("email"), connected ? connection.value(QStringLiteral("email")) : QJsonValue()}};
    }

    QJsonObject disconnectYoutube(const Caller &caller)
    {
        // An empty object makes both "connected" and "lapsed" false. Only the store changes; the
        // world's data keeps its seeded connection.
        m_youtube.of(caller) = QJsonObject{};
        return youtube(caller);
    }

private:
    QJsonObject coaching(const Caller &caller) const { return m_world.coaching(caller.coachingCode); }

    // Picks the student's part of a coaching section keyed by student id. Without one the value is
    // undefined, which the callers' toObject() turns into an empty object.
    QJsonValue shareOf(const Caller &caller, const char *key) const
    {
        return coaching(caller).value(QLatin1String(key)).toObject().value(caller.studentId);
    }

    // Looks only among the consents of the caller's own coaching. The dereference at the end
    // relies on notFound not returning.
    QJsonObject consentFor(const Caller &caller, const QString &consentId) const
    {
        const std::optional<QJsonObject> consent
            = recordById(coaching(caller).value(QStringLiteral("consents")).toArray(), consentId);
        if (!consent)
            notFound(QStringLiteral("The consent"));
        return *consent;
    }

    // An answer to an older revision counts as none: the student is asked
    // again.
    QJsonObject consentRecord(const Caller &caller, const QJsonObject &consent)
    {
        // The consent as the coaching wrote it, with this student's status, answer time and right
        // to withdraw put on top.
        QJsonObject record = consent;
        // Without an answer this is empty: the revision then falls back to 1 and the status to
        // PENDING, so a first-revision consent reads PENDING even though the revisions match.
        const QJsonObject answer = m_consents.of(caller).value(text(consent, "id"));
        const bool current = answer.value(QStringLiteral("revision")).toInt(1)
            == consent.value(QStringLiteral("revision")).toInt(1);
        // For example, a consent accepted at revision 1 and now at revision 2 reads PENDING, with
        // no answer time and no right to withdraw.
        const QString status = current
            ? answer.value(QStringLiteral("status")).toString(QStringLiteral("PENDING"))
            : QStringLiteral("PENDING");
        record.insert(QStringLiteral("status"), status);
        record.insert(QStringLiteral("answeredAt"),
            current ? answer.value(QStringLiteral("answeredAt")) : QJsonValue());
        record.insert(QStringLiteral("canWithdraw"),
            status == QLatin1String("ACCEPTED") && !consent.value(QStringLiteral("mandatory")).toBool());
        return record;
    }

    // A minor's answer needs the guardian's name, phone and the code sent to
    // that phone.
    void checkGuardian(const Caller &caller, const FieldCall &details) const
    {
        // Whether the student is a minor is taken from the details sent; left out, it counts as
        // no.
        if (!details.flag(QStringLiteral("minor")).value_or(false))
            return;
        const QString name = details.text(QStringLiteral("guardianName")).value_or(QString()).trimmed();
        const QString phone = details.text(QStringLiteral("guardianPhone")).value_or(QString());
        // Ensures ten digits before the lookup below, so that the empty phone of a code never sent
        // cannot match.
        if (name.isEmpty() || phoneDigits(phone).size() < 10)
            throw FieldError(QStringLiteral("A student under 18 needs a guardian's name and phone."));
        const GuardianCode sent = m_guardianCodes.value(studentKey(caller));
        // A code counts only for the phone it went to and only before its end: sent at 10:00:00,
        // it is refused from 10:10:00 on. Tested before the code itself, so the student is told to
        // ask for a new one rather than that it is wrong.
        if (sent.phone != phoneDigits(phone) || sent.expiresAt <= m_world.now())
            throw FieldError(QStringLiteral("Ask for a code for the guardian's phone first."));
        if (details.text(QStringLiteral("guardianCode")).value_or(QString()).trimmed() != sent.code)
            throw FieldError(QStringLiteral("The guardian's code is not correct."));
    }

    World &m_world;
    const ProfilePhotos &m_photos;
    // The student's edits live here and not in the world; of() gives a reference, through which
    // the mutations write.
    PerStudent<QJsonObject> m_profiles;
    PerStudent<QHash<QString, QJsonObject>> m_consents; // consent id → {status, revision, answeredAt}
    PerStudent<QJsonObject> m_youtube; // {connected, lapsed, channelTitle, email}
    QHash<QString, GuardianCode> m_guardianCodes; // by student
};

// Declares the shapes that AccountFields fills. The field names must match the keys its methods
// insert, and a key behind a type with "!" must not come out null.
void addAccountTypes(Schema &schema)
{
    schema.addType(QStringLiteral("ProfileDecision"),
        QStringLiteral("requestedName: String, status: String!, reason: String"));
    // No method here writes "lastDecision"; it can only come from the seeded profile.
    schema.addType(QStringLiteral("MyProfile"),
        QStringLiteral(
            "name: String!, phone: String!, email: String, parentName: String, parentPhone: String, "
            "complete: Boolean!, missing: [String!]!, pendingName: String, "
            "lastDecision: ProfileDecision, photoUrl: String"));
    // Has no phone: a student cannot change their own number through updateProfile.
    schema.addInputType(QStringLiteral("MyProfileInput"),
        QStringLiteral("name: String!, email: String, parentName: String, parentPhone: String"));
    // account() sums by "kind", so an entry of a kind it does not name is listed but enters no
    // total.
    schema.addType(QStringLiteral("LedgerEntry"),
        QStringLiteral(
            "id: ID!, kind: String!, amount: Float!, mode: String, courseTitle: String, note: String, "
            "date: String!, receiptNo: String, isTax: Boolean"));
    schema.addType(QStringLiteral("Instalment"),
        QStringLiteral("id: ID!, courseTitle: String, label: String, dueDate: String!, amount: Float!, "
                       "paid: Float!, status: String!"));
    schema.addType(QStringLiteral("StudentAccount"),
        QStringLiteral("fees: Float!, charges: Float!, discounts: Float!, payments: Float!, refunds: Float!, "
                       "writeOffs: Float!, balance: Float!, overdue: Float!, entries: [LedgerEntry!]!, "
                       "instalments: [Instalment!]!"));
    schema.addType(
        QStringLiteral("ReceiptLink"), QStringLiteral("entryId: ID!, receiptNo: String, pdfUrl: String!"));
    // "status", "answeredAt" and "canWithdraw" are added by consentRecord; the other fields pass
    // through from the coaching's record.
    schema.addType(QStringLiteral("MyConsent"),
        QStringLiteral("id: ID!, title: String!, body: String!, mandatory: Boolean!, revision: Int!, "
                       "status: String!, answeredAt: DateTime, canWithdraw: Boolean!, kind: String!"));
    schema.addInputType(QStringLiteral("ConsentAnswerDetailsInput"),
        QStringLiteral("userAgent: String, appVersion: String, deviceId: String, minor: Boolean, "
                       "guardianName: String, guardianPhone: String, guardianCode: String"));
    schema.addType(QStringLiteral("SocialLink"),
        QStringLiteral("kind: String, url: String!, label: String, iconUrl: String"));
    schema.addType(QStringLiteral("MyYoutube"),
        QStringLiteral("available: Boolean!, serverClientId: String, connected: Boolean!, lapsed: Boolean!, "
                       "channelTitle: String, email: String"));
}

} // namespace

// Registers the types and then the fields that use them. Each handler passes on call.signedIn(),
// so the methods work on the student who is asking and take no student id as an argument.
void addAccountFields(Schema &schema, World &world, const ProfilePhotos &photos)
{
    addAccountTypes(schema);
    // Each handler holds a copy of this pointer, so the object lives as long as any of them, and
    // all share the same stores.
    const auto fields = std::make_shared<AccountFields>(world, photos);

    schema.addQuery(QStringLiteral("Quorvel_tutorMyProfile: MyProfile!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->profile(call.signedIn()); });
    // The arguments sit inside "input", so they are unwrapped into a call of their own before
    // updateProfile reads them by name.
    schema.addMutation(QStringLiteral("Quorvel_tutorUpdateMyProfile(input: MyProfileInput!): MyProfile!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->updateProfile(
                call.signedIn(), FieldCall{call.requiredObject(QStringLiteral("input")), call.caller});
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorSendGuardianCode(phone: String!): Boolean!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->sendGuardianCode(call.signedIn(), call.requiredText(QStringLiteral("phone")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyAccount: StudentAccount!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->account(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyReceipts: [ReceiptLink!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->receipts(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyConsents: [MyConsent!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->consents(call.signedIn()); });
    // Passes the whole call on, since the consent id, revision and answer are top-level arguments
    // and only the details are nested.
    schema.addMutation(
        QStringLiteral("Quorvel_tutorAnswerConsent(consentId: String!, revision: Int!, accept: Boolean!, "
                       "details: ConsentAnswerDetailsInput): MyConsent!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->answerConsent(call.signedIn(), call);
        });
    schema.addMutation(QStringLiteral("Quorvel_tutorWithdrawConsent(consentId: String!): MyConsent!"),
        Access::SignedIn, [fields](const FieldCall &call) -> QJsonValue {
            return fields->withdrawConsent(call.signedIn(), call.requiredText(QStringLiteral("consentId")));
        });
    schema.addQuery(QStringLiteral("Quorvel_tutorMySocialLinks: [SocialLink!]!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->socialLinks(call.signedIn()); });
    schema.addQuery(QStringLiteral("Quorvel_tutorMyYoutube: MyYoutube!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->youtube(call.signedIn()); });
    schema.addMutation(QStringLiteral("Quorvel_tutorDisconnectYoutube: MyYoutube!"), Access::SignedIn,
        [fields](const FieldCall &call) -> QJsonValue { return fields->disconnectYoutube(call.signedIn()); });
}

} // namespace qv::sample
