#pragma once

#include "graphql/schema.h"
#include "run/sign_in_state.h"
#include "run/world.h"
#include "sample_data.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QSet>
#include <QString>

class QHttpServerRequest;
class QHttpServerResponse;

namespace qv::sample {

// The local stand-in for the backend: GraphQL at "/graphql" over HTTP,
// answered from the sample data and the state of this run.
class SampleBackend
{
public:
    struct Options
    {
        // Names the backend behaves as if it lacked (see Schema::setMissing).
        QSet<QString> olderBackend;
        World::Options world;
        SignInState::Options signIn;
    };

    // The run starts now by the world's clock: moments the data writes
    // relative to the start are fixed here. Throws std::runtime_error when
    // the data holds a relative moment it cannot read.
    SampleBackend(SampleData data, Options options);
    SampleBackend(const SampleBackend &) = delete;
    SampleBackend &operator=(const SampleBackend &) = delete;

    // Starts listening; `port` 0 takes a free one. Returns the port, or 0
    // when the address could not be bound.
    quint16 listen(const QHostAddress &address, quint16 port);
    // e.g. "http://127.0.0.1:8787"
    QString baseUrl() const;

    World &world() { return m_world; }
    SignInState &signIn() { return m_signIn; }

private:
    QHttpServerResponse graphql(const QHttpServerRequest &request);

    SampleData m_data;
    World m_world;
    SignInState m_signIn;
    Schema m_schema;
    QHttpServer m_server;
    QHostAddress m_address;
    quint16 m_port = 0;
};

// The backend's own HTTP date ("Wed, 16 Dec 2026 04:00:00 GMT").
QByteArray httpDate(const QDateTime &moment);

} // namespace qv::sample
