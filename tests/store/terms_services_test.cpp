/*
 * Tests the checkout terms query, the per-code store queries and the device details sent with a
 * purchase, with backend operations answered from canned replies by operation name. The terms test
 * takes one query through failure, retry and invalidation, so its steps depend on their order. The
 * store test counts requests to tell a kept result from a fetched one. The last test needs no
 * backend, only an in-memory key-value store.
 */
#include "../services/services_fixture.h"

#include "data/data_providers.h"
#include "features/store/client_details.h"
#include "features/store/store_catalog.h"
#include "session/device_identity.h"
#include "session/memory_key_value_store.h"
#include "session/store_keys.h"

using namespace qv;
using qvtest::awaitTask;
using namespace Qt::StringLiterals;

namespace {

class TermsServicesTest : public ServicesTest
{
protected:
    static inline const QString kTerms = u"Quorvel_tutorCheckoutTerms"_s;

    // Declared before data, whose callback reads it through this on each call rather than holding
    // its own copy.
    std::shared_ptr<StudyApi> active = api();
    DataProviders data{[this] { return active; }};
};

} // namespace

TEST_F(TermsServicesTest, AFailedTermsRequestIsAnErrorNotNoTerms)
{
    answers.insert(kTerms, Answer::raw(502, "bad gateway"));
    const auto terms = data.checkoutTerms();
    qvtest::eventually([&] { return !terms->loading(); });
    EXPECT_TRUE(terms->failed());
    EXPECT_FALSE(terms->hasValue());

    // The retry answers.
    answer(kTerms, QJsonObject{{u"guardianCode"_s, true}});
    terms->refresh();
    const std::optional<CheckoutTerms> got = awaitTask(terms->get());
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->guardianCode);
    EXPECT_FALSE(terms->failed());

    // Only a backend without the operation means no terms.
    answers.insert(kTerms,
        Answer::graphqlError(u"Cannot query field \"Quorvel_tutorCheckoutTerms\": it does not exist"_s));
    // Drops the terms fetched above, so the next get() has to ask and meets the new answer. Here
    // an empty optional is a successful result, which is why failed() stays false.
    data.invalidateCheckoutTerms();
    EXPECT_EQ(awaitTask(terms->get()), std::nullopt);
    EXPECT_FALSE(terms->failed());
}

TEST_F(TermsServicesTest, EachStoreIsAskedOnceAndKeptAcrossSignIns)
{
    answer(u"Quorvel_tutorStore"_s,
        QJsonObject{{u"code"_s, u"alpha"_s}, {u"courses"_s, QJsonArray{QJsonObject{{u"id"_s, u"c1"_s}}}}});
    StoreCatalog stores{[this] { return active; }};
    QueryOf<Store> &alpha = stores.store(u"alpha"_s);
    EXPECT_EQ(awaitTask(alpha.get()).courses.size(), 1);
    // Comparing addresses shows that one code leads to one query object, so a reference taken
    // earlier still sees later refreshes.
    EXPECT_EQ(&stores.store(u"alpha"_s), &alpha);
    // Announces a changed API to the other providers. The store query must not react: the count
    // stays at 1 here and reaches 2 only through the explicit refresh.
    data.studyApiChanged();
    EXPECT_FALSE(alpha.loading());
    EXPECT_EQ(asked.value(u"Quorvel_tutorStore"_s), 1);
    alpha.refresh();
    awaitTask(alpha.get());
    EXPECT_EQ(asked.value(u"Quorvel_tutorStore"_s), 2);
}

TEST(ClientDetailsOfDeviceTest, ThisInstallationOrTheBareToken)
{
    MemoryKeyValueStore store{{{StoreKeys::deviceId(), u"0123456789abcdef0123456789abcdef"_s}}};
    DeviceIdentity identity{store, [] {
                                AppIdentity app;
                                app.platform = u"LINUX"_s;
                                app.appVersion = u"1.0.0"_s;
                                app.buildNumber = 7;
                                app.osVersion = u"Debian 12"_s;
                                return std::optional(app);
                            }};
    EXPECT_EQ(awaitTask(clientDetails(identity)),
        (QJsonObject{{u"userAgent"_s, u"QuorvelStudent/1.0.0 (7) (LINUX Debian 12; )"_s},
            {u"appVersion"_s, u"1.0.0 (7)"_s}, {u"deviceId"_s, u"0123456789abcdef0123456789abcdef"_s}}));
}
