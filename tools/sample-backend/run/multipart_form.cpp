/*
 * Serves file uploads sent as multipart forms. Each request passes through fixed steps: the bearer
 * token becomes a Caller, the body is split into parts, the owner field and the file are picked
 * out, and the endpoint's own upload function decides what to keep. The first step that fails
 * answers the request, so the upload function runs only for a signed-in caller with a complete
 * form. The form is held in memory for the whole request.
 */
#include "run/multipart_form.h"

#include "run/sign_in_state.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QRegularExpression>

namespace qv::sample {

namespace {

// A quoted parameter of a Content-Disposition header; quotes and line breaks
// come percent-encoded (RFC 7578).
std::optional<QString> dispositionParameter(const QByteArray &headers, const char *key)
{
    // The key must follow the start, a semicolon or white space; otherwise "name" would also match
    // inside "filename=".
    const QRegularExpression pattern(QStringLiteral("(?:^|[;\\s])%1=\"([^\"]*)\"").arg(QLatin1String(key)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(headers));
    // An absent parameter differs from an empty one: filename="" still gives a value, and the part
    // then counts as a file.
    if (!match.hasMatch())
        return std::nullopt;
    // Decoding comes after the match, so an encoded quote (%22) inside a name does not end it
    // early.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(match.captured(1).toUtf8()));
}

} // namespace

std::optional<QList<FormPart>> formParts(const QByteArray &contentType, const QByteArray &body)
{
    const QRegularExpression boundaryPattern(
        QStringLiteral("^multipart/form-data;.*boundary=\"?([^\";]+)\"?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = boundaryPattern.match(QString::fromLatin1(contentType));
    if (!match.hasMatch())
        return std::nullopt;
    // In the body each boundary has two more dashes in front: boundary=abc is searched for as
    // "--abc".
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    QList<FormPart> parts;
    qsizetype at = body.indexOf(delimiter);
    while (at >= 0) {
        qsizetype start = at + delimiter.size();
        // Two dashes after the delimiter close the form. This is the only way to a result, so a
        // body cut off before its end gives nullopt and not the parts read so far.
        if (body.mid(start, 2) == "--")
            return parts;
        if (body.mid(start, 2) == "\r\n")
            start += 2;
        // The line break before a delimiter belongs to the delimiter, so it is searched for
        // together with it and stays out of the part's content.
        const qsizetype next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            return std::nullopt;
        const QByteArray part = body.mid(start, next - start);
        // The first blank line ends the headers. Later ones belong to the content, which is kept
        // byte for byte.
        const qsizetype split = part.indexOf("\r\n\r\n");
        if (split < 0)
            return std::nullopt;
        const QByteArray headers = part.left(split);
        parts.append({dispositionParameter(headers, "name").value_or(QString()),
            dispositionParameter(headers, "filename"), part.mid(split + 4)});
        // Skips the line break, so `at` again points at the dashes of a delimiter, as the top of
        // the loop expects.
        at = next + 2;
    }
    return std::nullopt;
}

QByteArray headerValue(const QHttpServerRequest &request, const QByteArray &name)
{
    for (const auto &[key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

std::variant<Caller, QHttpServerResponse> bearerCaller(const QHttpServerRequest &request, SignInState &signIn)
{
    const QByteArray authorization = headerValue(request, QByteArrayLiteral("authorization"));
    const QByteArray prefix = QByteArrayLiteral("Bearer ");
    // The scheme is matched with exact case. A missing header or another scheme leaves an empty
    // token, and the decision is still left to authenticate.
    const QString token = authorization.startsWith(prefix)
        ? QString::fromLatin1(authorization.mid(prefix.size()).trimmed())
        : QString();
    const auto outcome = signIn.authenticate(token);
    if (const auto *refusal = std::get_if<SignInState::Refusal>(&outcome)) {
        QHttpServerResponse response(QHttpServerResponse::StatusCode::Unauthorized);
        // The header is set only when the session ended with a recorded reason; a bad or expired
        // token gets a plain 401.
        if (refusal->signedOutReason)
            response.setHeader(QByteArrayLiteral("x-student-signed-out"), refusal->signedOutReason->toUtf8());
        return response;
    }
    return std::get<Caller>(outcome);
}

namespace {

QHttpServerResponse uploadAnswer(const QJsonObject &body, QHttpServerResponse::StatusCode status)
{
    return QHttpServerResponse(
        QByteArrayLiteral("application/json"), QJsonDocument(body).toJson(QJsonDocument::Compact), status);
}

QHttpServerResponse uploadRefusal(const QString &why, QHttpServerResponse::StatusCode status)
{
    return uploadAnswer({{QStringLiteral("error"), why}}, status);
}

} // namespace

void addFormUploadRoute(QHttpServer &server, SignInState &signIn, const QString &path,
    const QString &ownerField, const QString &missingText, QMessageLogger::CategoryFunction log,
    const QString &what, FormUpload upload)
{
    using Status = QHttpServerResponse::StatusCode;
    // The handler keeps a reference to `signIn`, which must outlive the server's use of the route;
    // the other values are held by the handler itself.
    server.route(path, QHttpServerRequest::Method::Post,
        [&signIn, ownerField, missingText, log, what, upload = std::move(upload)](
            const QHttpServerRequest &request) -> QHttpServerResponse {
            auto outcome = bearerCaller(request, signIn);
            if (auto *refusal = std::get_if<QHttpServerResponse>(&outcome))
                return std::move(*refusal);
            const Caller caller = std::get<Caller>(outcome);
            const std::optional<QList<FormPart>> parts
                = formParts(headerValue(request, QByteArrayLiteral("content-type")), request.body());
            if (!parts)
                return uploadRefusal(
                    QStringLiteral("Send the file as a multipart form."), Status::BadRequest);
            QString ownerId;
            // Points into `parts`, which lives until the handler returns. When a field is sent
            // twice, the last one wins.
            const FormPart *file = nullptr;
            for (const FormPart &part : *parts) {
                // The file name tells the two apart: an owner field sent as a file, or a "file"
                // part without a file name, is ignored and then reported as missing.
                if (part.name == ownerField && !part.fileName)
                    ownerId = QString::fromUtf8(part.content);
                else if (part.name == QLatin1String("file") && part.fileName)
                    file = &part;
            }
            if (ownerId.isEmpty() || !file)
                return uploadRefusal(missingText, Status::BadRequest);
            // Stands for a refusal unless the upload function sets another status before it
            // throws. Only FieldError is turned into an answer here.
            int status = 400;
            try {
                const QJsonObject answer = upload(caller, ownerId, *file, &status);
                qCInfo(log).noquote() << what << answer.value(QStringLiteral("fileId")).toString() << "of"
                                      << file->content.size() << "bytes for" << ownerId;
                return uploadAnswer(answer, Status::Ok);
            } catch (const FieldError &error) {
                qCInfo(log).noquote() << what << "refused:" << error.message();
                return uploadRefusal(error.message(), Status(status));
            }
        });
}

} // namespace qv::sample
