#pragma once

#include "fixture_server.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

// A loopback backend that answers each GraphQL root field ("Quorvel_tutor…")
// from a table and counts how often each was asked. A field without an
// answer gets a GraphQL error naming it.
class RootFieldBackend
{
public:
    using Answer = FixtureServer::Answer;

    RootFieldBackend()
    {
        server.setHandler([this](const FixtureServer::Request &request) {
            static const QRegularExpression root(QStringLiteral("(Quorvel_tutor\\w+)"));
            const QString field = root.match(request.json().value(u"query").toString()).captured(1);
            ++asked[field];
            return answers.value(field, Answer::graphqlError(QStringLiteral("no answer for ") + field));
        });
    }

    // Answers `field` with `value` as its data.
    void answer(const QString &field, const QJsonValue &value)
    {
        answers.insert(field, Answer::data(QJsonObject{{field, value}}));
    }
    // The requests whose document names `field`.
    QList<FixtureServer::Request> sent(const QString &field) const
    {
        QList<FixtureServer::Request> found;
        for (const FixtureServer::Request &request : server.requests()) {
            if (request.json().value(u"query").toString().contains(field))
                found.append(request);
        }
        return found;
    }

    FixtureServer server;
    QHash<QString, Answer> answers;
    QHash<QString, int> asked;
};
