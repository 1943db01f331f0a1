#pragma once

#include "print_qstring.h"

#include "api/study_api.h"
#include "await_task.h"
#include "eventually.h"
#include "fixture_server.h"
#include "root_field_backend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

// A StudyApi against a loopback backend that answers each GraphQL root
// field from a table.
class ServicesTest : public ::testing::Test, protected RootFieldBackend
{
protected:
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
    qv::AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
};
