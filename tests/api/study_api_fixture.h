/*
 * Gives the API tests a loopback server with queued answers, a facade wired to it, and helpers
 * that inspect what was sent. A test queues its answers first, awaits an operation, then reads the
 * recorded requests by index. Facades from freshApi share the fixture's server, config and
 * network, so request indexes run on across them until a test clears the list.
 */
#pragma once

#include "api/graphql_client.h"
#include "api/model_reading.h"
#include "api/study_api.h"
#include "await_task.h"
#include "fixture_server.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// What a backend without `field` on `type` answers.
inline QString missing(const char *field, const char *type)
{
    return QStringLiteral("The field `%1` does not exist on the type `%2`.")
        .arg(QString::fromLatin1(field), QString::fromLatin1(type));
}

// A refusal of an expired sign-in.
inline FixtureServer::Answer expiredAnswer(const QString &message)
{
    return FixtureServer::Answer::graphqlError(
        message, QJsonObject{{QStringLiteral("code"), QStringLiteral("AUTH_NOT_AUTHENTICATED")}});
}

// A StudyApi over a real GraphqlClient talking to the loopback fixture server.
class StudyApiTest : public ::testing::Test
{
protected:
    using Answer = FixtureServer::Answer;

    std::shared_ptr<qv::StudyApi> freshApi(std::optional<QString> token = {})
    {
        qv::GraphqlClient::Options options;
        options.token = std::move(token);
        return qv::StudyApi::create(qv::GraphqlClient(config, network, options));
    }

    // The document of request `index` with its layout collapsed to single
    // blanks, so it compares with the one-line form.
    QString sentDocument(qsizetype index) const
    {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        // The index must be below the recorded count, so check the size first where it could fall
        // short. The replace edits a temporary string and leaves the recorded request intact.
        return server.requests()
            .at(index)
            .json()
            .value(QStringLiteral("query"))
            .toString()
            .replace(blanks, QStringLiteral(" "))
            .trimmed();
    }
    QJsonObject sentVariables(qsizetype index) const
    {
        return server.requests().at(index).json().value(QStringLiteral("variables")).toObject();
    }

    template<typename E, typename T>
    E failureOf(QCoro::Task<T> &&task)
    {
        try {
            qvtest::awaitTask(std::move(task));
        } catch (const E &error) {
            // Returning by value slices: a SessionExpiredException caught as GraphqlException
            // comes back as the base only.
            return error;
        } catch (const std::exception &other) {
            ADD_FAILURE() << "unexpected failure: " << other.what();
            throw;
        }
        ADD_FAILURE() << "the operation did not fail";
        // With no E to return, throwing is the way out, and it ends the test.
        throw std::logic_error("no failure");
    }

    static QJsonValue fixture(const char *name)
    {
        QFile file(QStringLiteral(QV_TEST_DATA_DIR "/api/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("missing fixture");
        // Malformed JSON gives a null document, which comes out as an empty object and not as an
        // error.
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }

    static Answer rootAnswer(const QString &rootField, const QJsonValue &value)
    {
        return Answer::data(QJsonObject{{rootField, value}});
    }

    // Declaration order matters: config reads the server's address, and api is built last from
    // config and network.
    FixtureServer server;
    qv::AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<qv::StudyApi> api = freshApi();
};
