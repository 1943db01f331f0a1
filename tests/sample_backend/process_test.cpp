/*
 * Starts the sample backend as a separate process and talks to it over the network, so its command
 * line and console output are tested along with its answers. The login test asks for a code, reads
 * it from the console and exchanges it for a token; each step needs the result of the one before.
 */
#include "api/graphql_client.h"
#include "await_task.h"
#include "sample_backend_process.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;

namespace {

const QString kRequestCode = QStringLiteral("mutation ($code: String!, $phone: String!, $name: String) { "
                                            "Quorvel_tutorRequestLoginCode(coachingCode: $code, "
                                            "phone: $phone, name: $name) }");
const QString kVerifyBare
    = QStringLiteral("mutation ($coaching: String!, $phone: String!, $code: String!) { "
                     "Quorvel_tutorVerifyLoginCode(coachingCode: "
                     "$coaching, phone: $phone, code: $code) { accessToken studentId } }");

// The program itself, as the run script starts it: the code reaches its
// console and nowhere else.
TEST(SampleBackendProgram, PrintsTheOneTimeCodeThatSignsIn)
{
    SampleBackendProcess backend;
    const AppConfig config(backend.baseUrl());
    QNetworkAccessManager network;
    const GraphqlClient client(config, network);
    const QString phone = QStringLiteral("+919876543210");

    qvtest::awaitTask(client.query(kRequestCode,
        {{QStringLiteral("code"), QStringLiteral("DEMO")}, {QStringLiteral("phone"), phone},
            {QStringLiteral("name"), QJsonValue::Null}}));
    // Must follow the request, which is what makes the program print a code for this phone number.
    const QString code = backend.takeCode(phone);
    EXPECT_EQ(code.size(), 6);

    const QJsonObject login = qvtest::awaitTask(client.query(kVerifyBare,
        {{QStringLiteral("coaching"), QStringLiteral("DEMO")}, {QStringLiteral("phone"), phone},
            {QStringLiteral("code"), code}}));
    EXPECT_EQ(login.value(QStringLiteral("Quorvel_tutorVerifyLoginCode"))
                  .toObject()
                  .value(QStringLiteral("studentId"))
                  .toString(),
        QStringLiteral("stu-asha"));
    // The console names operations, never the token.
    const QString token = login.value(QStringLiteral("Quorvel_tutorVerifyLoginCode"))
                              .toObject()
                              .value(QStringLiteral("accessToken"))
                              .toString();
    // Joins all the lines so that the token is found wherever it might appear in the output.
    EXPECT_FALSE(backend.lines().join(u'\n').contains(token));
}

TEST(SampleBackendProgram, RefusesBadCommandLines)
{
    // One address that cannot be used and one data file that does not exist. Either has to make
    // the constructor throw, instead of leaving an object with no running program behind it.
    for (const QStringList &arguments : {QStringList{QStringLiteral("--address"), QStringLiteral("nowhere")},
             QStringList{QStringLiteral("--data"), QStringLiteral("/nonexistent/sample.json")}}) {
        EXPECT_THROW(SampleBackendProcess{arguments}, std::runtime_error);
    }
}

} // namespace
