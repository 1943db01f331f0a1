#pragma once

#include "api/coupon_models.h"
#include "api/graphql_client.h"
#include "api/sign_in_models.h"
#include "api/store_models.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

// How an older backend says that it lacks something a fuller document asks
// for. A message counts only when it carries one of the schema phrases AND
// names, as a whole identifier, one of `names`: the fields, arguments,
// variables or types the smaller document leaves out (for an empty-result
// fall-back, the root field asked for). So a business error such as "Attempt
// does not exist" never passes for an older backend.
struct SchemaGap
{
    enum class Phrases {
        DoesNotExist, // "does not exist"
        NotInSchema, // "does not exist", "Unknown type" or "is not defined"
    };
    QStringList names;
    Phrases phrases = Phrases::DoesNotExist;
};

// The one facade through which the app reaches the backend: one operation
// per GraphQL root field, each sending a fixed document through its
// GraphqlClient and reading the answer into records.
//
// Documents that an older backend may not fully know are shrunk by
// adaptation flags: per facade (fresh on every new instance) and three
// process-wide switches. Each flag only ever moves one way; nothing resets or
// persists it.
//
// Always held by std::shared_ptr (see create()): an operation keeps its
// facade alive until it ends, so replacing the facade while requests are in
// flight is safe.
//
// Every operation may throw NetworkException, GraphqlException or
// SessionExpiredException as the transport raises them, and
// ModelReadException when the answer breaks a reading rule.
class StudyApi : public std::enable_shared_from_this<StudyApi>
{
    struct Passkey
    {
        explicit Passkey() = default;
    };

public:
    StudyApi(Passkey, GraphqlClient graphql);
    static std::shared_ptr<StudyApi> create(GraphqlClient graphql);

    const GraphqlClient &graphql() const { return m_graphql; }

    // Older-backend recognisers. Neither counts a SessionExpiredException.
    // olderBackend: "does not exist" plus one of `names`.
    static bool olderBackend(const GraphqlException &error, const QStringList &names);
    // unknownToServer: "does not exist", "Unknown type" or "is not defined"
    // plus one of `names`.
    static bool unknownToServer(const GraphqlException &error, const QStringList &names);
    static bool lacks(const GraphqlException &error, const SchemaGap &gap);

    // Adaptation flags, as this facade currently asks.
    bool analysisOn() const { return m_analysisOn; }
    bool bandOn() const { return m_bandOn; }
    bool bandScaleOn() const { return m_bandScaleOn; }
    bool listeningOn() const { return m_listeningOn; }
    bool gamesOn() const { return m_gamesOn; }
    bool nextStepOn() const { return m_nextStepOn; }
    bool chatExtrasOn() const { return m_chatExtrasOn; }
    bool chatAvailabilityOn() const { return m_chatAvailabilityOn; }
    bool consentsWithoutKind() const { return m_consentsWithoutKind; }
    // The three process-wide switches, shared by every facade of the run.
    static bool thumbnailsOn() { return s_thumbnailsOn; }
    static bool recordingsOn() { return s_recordingsOn; }
    static bool downloadAllowedOn() { return s_downloadAllowedOn; }

    // Sign-in and device sessions.

    // The coaching behind `code`, from its store. An unknown code fails as
    // the store query does.
    QCoro::Task<CoachingInfo> coaching(QString code);
    // Asks the backend to send a one-time code to `phone`.
    QCoro::Task<void> requestLoginCode(QString code, QString phone, std::optional<QString> name = {});
    // Exchanges the one-time code for a token. `device` is this
    // installation's StudentDeviceInput record; a backend that does not know
    // the device argument is asked once more without it.
    QCoro::Task<StudentLogin> verifyLoginCode(
        QString coaching, QString phone, QString code, std::optional<QJsonObject> device);
    // Renews the token; none when the backend cannot renew tokens.
    QCoro::Task<std::optional<StudentLogin>> refreshLogin(std::optional<QJsonObject> device);
    // Ends this session on the server; a backend without the mutation counts
    // as done.
    QCoro::Task<void> signOutHere();
    QCoro::Task<void> registerPushDevice(QString token, QString platform);
    QCoro::Task<void> unregisterPushDevice(QString token);
    // Sends the app-usage report unchanged as an AppReportInput.
    QCoro::Task<void> reportApp(QJsonObject input);

    // Store, purchase, fees and receipts.

    QCoro::Task<Store> store(QString code);
    QCoro::Task<PurchaseQuote> purchaseQuote(QString courseId, std::optional<QString> coupon);
    // None when the backend has no checkout terms.
    QCoro::Task<std::optional<CheckoutTerms>> checkoutTerms();
    // `acceptance` is the purchase acceptance record, sent as a
    // PurchaseAcceptanceInput; without it the variable is not declared.
    QCoro::Task<Purchase> startPurchase(
        QString courseId, std::optional<QString> couponCode = {}, std::optional<QJsonObject> acceptance = {});
    QCoro::Task<Order> myOrder(QString orderId);
    QCoro::Task<StudentAccount> myAccount();
    QCoro::Task<QList<ReceiptLink>> myReceipts();

    // Coupons and referrals.

    // Empty on a backend without coupons.
    QCoro::Task<QList<MyCoupon>> myCoupons();
    // None on a backend without referrals.
    QCoro::Task<std::optional<MyReferral>> myReferral();
    QCoro::Task<ReferralJoin> useReferralCode(QString code);
    // Checks a friend's code before sign-in; none without referrals.
    QCoro::Task<std::optional<ReferralCodeCheck>> checkReferralCode(QString coaching, QString code);
    // Checks a friend's code for the signed-in student; none without referrals.
    QCoro::Task<std::optional<ReferralCodeCheck>> myReferralCodeCheck(QString code);

private:
    struct Request
    {
        QString document;
        QJsonObject variables;
    };
    // One try at the backend; called anew for a retry so that a rebuilt
    // document sees the flags as they are after a change.
    //
    // g++ 12 cannot compile a braced list inside a co_await expression
    // ("array used as initializer"): build variables, gaps and requests in
    // locals first, then co_await.
    using Attempt = std::function<QCoro::Task<QJsonObject>()>;

    // The shared fall-back styles. Each sends the first try, and only when
    // the failure is a GraphqlException that `lacks` `gap` does it fall back;
    // every other failure, and any failure of the second try, reaches the
    // caller. A SessionExpiredException never counts.
    //
    // Remembered retry: while `flag` is not yet `smaller`, set it so and try
    // once more; the attempt rebuilds its document from the flag.
    QCoro::Task<QJsonObject> rememberedRetry(
        bool &flag, SchemaGap gap, Attempt attempt, bool smaller = false);
    // Plain retry: the smaller try once more; nothing is remembered.
    QCoro::Task<QJsonObject> plainRetry(SchemaGap gap, Attempt fuller, Attempt smaller);
    // Empty result (and "ignored"): none instead of the failure.
    QCoro::Task<std::optional<QJsonObject>> orNone(SchemaGap gap, Attempt attempt);

    // An attempt that sends the request `build` gives at the time of sending.
    Attempt sending(std::function<Request()> build);
    Attempt sending(Request request);

    GraphqlClient m_graphql;

    bool m_analysisOn = true;
    bool m_bandOn = true;
    bool m_bandScaleOn = true;
    bool m_listeningOn = true;
    bool m_gamesOn = true;
    bool m_nextStepOn = true;
    bool m_chatExtrasOn = true;
    bool m_chatAvailabilityOn = true;
    bool m_consentsWithoutKind = false;

    static bool s_thumbnailsOn;
    static bool s_recordingsOn;
    static bool s_downloadAllowedOn;
};

} // namespace qv
