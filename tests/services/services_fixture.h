#pragma once

#include "api/study_api.h"
#include "await_task.h"
#include "eventually.h"
#include "fixture_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// A loopback backend that answers each GraphQL root field from a table; a
// field without an answer gets a GraphQL error.
class ServicesTest : public ::testing::Test
{
protected:
    using Answer = FixtureServer::Answer;

    ServicesTest()
    {
        server.setHandler([this](const FixtureServer::Request &request) {
            static const QRegularExpression root(QStringLiteral("(Quorvel_tutor\\w+)"));
            const QString field = root.match(request.json().value(u"query").toString()).captured(1);
            ++asked[field];
            if (answers.contains(field))
                return answers.value(field);
            return Answer::graphqlError(QStringLiteral("no answer for ") + field);
        });
    }

    // Requests a test left running in the background end before the server
    // goes: a call abandoned half-way would never finish.
    ~ServicesTest() override
    {
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    std::shared_ptr<qv::StudyApi> api(const QString &token = QStringLiteral("token-a"))
    {
        qv::GraphqlClient::Options options;
        options.token = token;
        return qv::StudyApi::create(qv::GraphqlClient(config, network, options));
    }
    void answer(const QString &field, const QJsonValue &value)
    {
        answers.insert(field, Answer::data(QJsonObject{{field, value}}));
    }

    FixtureServer server;
    qv::AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    QHash<QString, Answer> answers;
    QHash<QString, int> asked;
};
