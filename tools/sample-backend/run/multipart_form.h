#pragma once

#include "graphql/schema.h"

#include <QByteArray>
#include <QHttpServerResponse>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

class QHttpServerRequest;

namespace qv::sample {

class SignInState;

// One part of a multipart form.
struct FormPart
{
    QString name;
    std::optional<QString> fileName;
    QByteArray content;
};

// The parts of a multipart/form-data body; none when it is not one.
std::optional<QList<FormPart>> formParts(const QByteArray &contentType, const QByteArray &body);

// A request header by name, in any case; empty when absent.
QByteArray headerValue(const QHttpServerRequest &request, const QByteArray &name);

// The student behind the request's bearer token, or the 401 answer (with
// "x-student-signed-out" for an ended session) the file endpoints give.
std::variant<Caller, QHttpServerResponse> bearerCaller(
    const QHttpServerRequest &request, SignInState &signIn);

} // namespace qv::sample
