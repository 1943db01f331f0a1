/*
 * Registers one signed-in query that asks LiveTests for the sessions open to the caller and
 * answers each as its invitation.
 */
#include "areas/live_test_fields.h"

#include "graphql/schema.h"
#include "live/live_tests.h"

#include <QJsonArray>

namespace qv::sample {

void addLiveTestFields(Schema &schema, const LiveTests &tests)
{
    schema.addType(QStringLiteral("LiveTestInvite"),
        QStringLiteral("sessionId: ID!, title: String!, status: String!, questionCount: Int!, "
                       "secondsPerQuestion: Int!, materialId: String"));
    schema.addQuery(QStringLiteral("Quorvel_tutorMyLiveTestNow: [LiveTestInvite!]!"),
        Schema::Access::SignedIn, [&tests](const FieldCall &call) -> QJsonValue {
            // With no open session the array stays empty, which still satisfies the non-null list
            // type.
            QJsonArray invites;
            for (const LiveTestSession *session : tests.openFor(call.signedIn()))
                invites.append(session->invite());
            return invites;
        });
}

} // namespace qv::sample
