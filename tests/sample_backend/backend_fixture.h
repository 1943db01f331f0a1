/*
 * Starts a fresh sample backend for each test and gives tests short ways to talk to it. Requests
 * run from ask through a new GraphqlClient to the backend; signIn chains requestCode and verify to
 * get a token. The backend calls back into the fixture for the time and to deliver login codes, so
 * now and codes are shared between both sides. A test may call start again to get a backend with
 * other options, which also changes the address.
 */
#pragma once

#include "api/graphql_client.h"
#include "await_task.h"
#include "fake_clock.h"
#include "sample_backend.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <memory>

// The sample backend in-process on a free port, with a clock the test moves
// and the one-time codes caught instead of printed; requests go through the
// app's own GraphQL client.
namespace sampletest {

using namespace qv;
using namespace qv::sample;

// The sign-in documents the app sends, as it sends them.
const QString kRequestCode = QStringLiteral("mutation ($code: String!, $phone: String!, $name: String) { "
                                            "Quorvel_tutorRequestLoginCode(coachingCode: $code, "
                                            "phone: $phone, name: $name) }");
// Coaching code, phone and login code are required; the device may be null.
const QString kVerify = QStringLiteral(
    "mutation ($coaching: String!, $phone: String!, $code: String!, $device: StudentDeviceInput) { "
    "Quorvel_tutorVerifyLoginCode(coachingCode: $coaching, phone: $phone, code: $code, device: $device) { "
    "accessToken expiresAt studentId displayName } }");

const QString kCoaching = QStringLiteral("DEMO");
const QString kPhone = QStringLiteral("+919876543210");
// The second sample student.
const QString kRohan = QStringLiteral("+919812345678");

inline QJsonObject device(const QString &id)
{
    return {{QStringLiteral("deviceId"), id}, {QStringLiteral("platform"), QStringLiteral("LINUX")},
        {QStringLiteral("deviceModel"), QJsonValue::Null},
        {QStringLiteral("appVersion"), QStringLiteral("0.1.0 (1)")},
        {QStringLiteral("osVersion"), QStringLiteral("Linux Debian 12")}};
}

// Decodes the middle one of three dot-separated parts as base64url JSON. The signature is not
// checked, and a token of another shape gives an empty object.
inline QJsonObject claimsOf(const QString &token)
{
    const QList<QString> parts = token.split(u'.');
    if (parts.size() != 3)
        return {};
    return QJsonDocument::fromJson(QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding))
        .object();
}

class BackendFixture : public ::testing::Test
{
protected:
    BackendFixture() { start({}); }

    // The set goes into the backend's olderBackend option. Called by the constructor with an empty
    // set, and again by tests that need another one.
    void start(QSet<QString> olderBackend)
    {
        SampleBackend::Options options;
        options.olderBackend = std::move(olderBackend);
        // Reads now at each call, so moving it in a test takes effect at once without a restart.
        options.world.clock = [this] { return now; };
        options.world.codeSink
            = [this](const QString &phone, const QString &code) { codes.insert(phone, code); };
        // Ends the previous backend before the next one is built; assigning alone would keep both
        // alive for a moment.
        backend.reset();
        backend = std::make_unique<SampleBackend>(SampleData::load(QStringLiteral(QV_SAMPLE_DATA)), options);
        ASSERT_NE(backend->listen(QHostAddress::LocalHost, 0), 0);
        // The new backend listens on a port of its own, so the old address is of no use any more.
        config = std::make_unique<AppConfig>(backend->baseUrl());
    }

    GraphqlClient client(std::optional<QString> token = std::nullopt)
    {
        GraphqlClient::Options options;
        options.token = std::move(token);
        // Both endings land in one list: a plain expiry as "expired", a sign-out with the reason
        // the server gave.
        options.onExpired = [this](const QString &) { expired.append(QStringLiteral("expired")); };
        options.onSignedOut = [this](const QString &, const QString &reason) { expired.append(reason); };
        return GraphqlClient(*config, network, options);
    }

    QJsonObject ask(const QString &document, const QJsonObject &variables = {},
        std::optional<QString> token = std::nullopt)
    {
        return qvtest::awaitTask(client(std::move(token)).query(document, variables));
    }

    QString requestCode(const QString &phone = kPhone, const QString &coaching = kCoaching)
    {
        ask(kRequestCode,
            {{QStringLiteral("code"), coaching}, {QStringLiteral("phone"), phone},
                {QStringLiteral("name"), QJsonValue::Null}});
        // Codes are kept by phone, so a later one replaces the earlier, and a phone that never got
        // one gives an empty string.
        return codes.value(phone);
    }

    // The device is a JSON value rather than an object so that a test can send null.
    QJsonObject verify(const QString &code, const QJsonValue &device, const QString &phone = kPhone,
        const QString &coaching = kCoaching)
    {
        return ask(kVerify,
            {{QStringLiteral("coaching"), coaching}, {QStringLiteral("phone"), phone},
                {QStringLiteral("code"), code}, {QStringLiteral("device"), device}})
            .value(QStringLiteral("Quorvel_tutorVerifyLoginCode"))
            .toObject();
    }

    // The phone must be the same in both steps, as the code is looked up by it. A refused request
    // throws from ask; a reply without a token gives an empty string.
    QString signIn(
        const QString &deviceId, const QString &phone = kPhone, const QString &coaching = kCoaching)
    {
        return verify(requestCode(phone, coaching), device(deviceId), phone, coaching)
            .value(QStringLiteral("accessToken"))
            .toString();
    }

    // Expects the request to fail with E and returns that error's text. Another exception, or
    // none, is reported as a test failure and gives an empty string, so the caller's own
    // comparison still runs.
    template<typename E>
    QString failure(const QString &document, const QJsonObject &variables = {},
        std::optional<QString> token = std::nullopt)
    {
        try {
            ask(document, variables, std::move(token));
        } catch (const E &error) {
            return error.text();
        } catch (const std::exception &other) {
            ADD_FAILURE() << "another failure: " << other.what();
            return {};
        }
        ADD_FAILURE() << "no failure";
        return {};
    }

    // The backend's callbacks use now and codes. Members are destroyed in reverse order, so the
    // backend declared below them is gone before they are.
    QDateTime now = qvtest::fakeDateStart();
    QHash<QString, QString> codes;
    QStringList expired;
    std::unique_ptr<SampleBackend> backend;
    std::unique_ptr<AppConfig> config;
    QNetworkAccessManager network;
};

} // namespace sampletest
