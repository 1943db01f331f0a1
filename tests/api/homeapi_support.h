#pragma once

#include "api/study_api.h"
#include "await_task.h"
#include "fixture_server.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace homeapi {

using Answer = FixtureServer::Answer;

// A fixture JSON object from tests/data/api/homeapi/.
inline QJsonObject fixture(const QString &name)
{
    QFile file(QStringLiteral(QV_TEST_DATA_DIR "/api/homeapi/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A document with its whitespace runs made single blanks, so that tests
// compare what the backend reads rather than how the text was wrapped.
// `object` with `key` set to `value`.
inline QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    object.insert(key, value);
    return object;
}

inline QString squeezed(const QString &document)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString text = document;
    return text.replace(blanks, QStringLiteral(" ")).trimmed();
}

// A StudyApi over a real loopback server.
class ApiTest : public ::testing::Test
{
protected:
    // The data object of one answer: {root: value}.
    static Answer rootAnswer(const QString &root, const QJsonValue &value)
    {
        return Answer::data(QJsonObject{{root, value}});
    }

    QString documentOf(qsizetype request) const
    {
        return squeezed(server.requests().at(request).json().value(QStringLiteral("query")).toString());
    }
    QJsonObject variablesOf(qsizetype request) const
    {
        return server.requests().at(request).json().value(QStringLiteral("variables")).toObject();
    }
    qsizetype requestCount() const { return server.requests().size(); }

    FixtureServer server;
    qv::AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<qv::StudyApi> api = qv::StudyApi::create(qv::GraphqlClient(config, network));
};

} // namespace homeapi
