#pragma once

#include "graphql/schema.h"

#include <QByteArray>
#include <QHttpServerResponse>
#include <QJsonObject>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class QHttpServer;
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

// What an upload endpoint keeps of a sent file: its JSON answer (with the
// "fileId" it was given), or a FieldError with its HTTP status in `status`.
using FormUpload = std::function<QJsonObject(
    const Caller &caller, const QString &ownerId, const FormPart &file, int *status)>;

// One upload endpoint: POST `path` with a multipart form from a signed-in
// student holding the text field `ownerField` (the assignment, the chat)
// and one file part named "file". Answers JSON: the upload's answer, or
// {"error": ...} with 400 for a malformed form (`missingText` when a part is
// missing) or the upload's own status. `what` names the file in the log.
void addFormUploadRoute(QHttpServer &server, SignInState &signIn, const QString &path,
    const QString &ownerField, const QString &missingText, QMessageLogger::CategoryFunction log,
    const QString &what, FormUpload upload);

} // namespace qv::sample
