#include "chat/chat_file_routes.h"

#include "chat/chat_board.h"
#include "run/sign_in_state.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace qv::sample {

namespace {

Q_LOGGING_CATEGORY(lcChatFiles, "qv.sample.chatfiles", QtInfoMsg)

using FileStatus = QHttpServerResponse::StatusCode;

QHttpServerResponse fileAnswer(const QJsonObject &body, FileStatus status)
{
    return QHttpServerResponse(
        QByteArrayLiteral("application/json"), QJsonDocument(body).toJson(QJsonDocument::Compact), status);
}

QHttpServerResponse fileRefusal(const QString &why, FileStatus status)
{
    return fileAnswer({{QStringLiteral("error"), why}}, status);
}

// One part of a multipart form.
struct FormPart
{
    QString name;
    std::optional<QString> fileName;
    QByteArray content;
};

// A quoted parameter of a Content-Disposition header; quotes and line breaks
// come percent-encoded (RFC 7578).
std::optional<QString> dispositionParameter(const QByteArray &headers, const char *key)
{
    const QRegularExpression pattern(QStringLiteral("(?:^|[;\\s])%1=\"([^\"]*)\"").arg(QLatin1String(key)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(headers));
    if (!match.hasMatch())
        return std::nullopt;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(match.captured(1).toUtf8()));
}

// The parts of a multipart/form-data body; none when it is not one.
std::optional<QList<FormPart>> formParts(const QByteArray &contentType, const QByteArray &body)
{
    const QRegularExpression boundaryPattern(
        QStringLiteral("^multipart/form-data;.*boundary=\"?([^\";]+)\"?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = boundaryPattern.match(QString::fromLatin1(contentType));
    if (!match.hasMatch())
        return std::nullopt;
    const QByteArray delimiter = "--" + match.captured(1).toLatin1();
    QList<FormPart> parts;
    qsizetype at = body.indexOf(delimiter);
    while (at >= 0) {
        qsizetype start = at + delimiter.size();
        if (body.mid(start, 2) == "--")
            return parts;
        if (body.mid(start, 2) == "\r\n")
            start += 2;
        const qsizetype next = body.indexOf("\r\n" + delimiter, start);
        if (next < 0)
            return std::nullopt;
        const QByteArray part = body.mid(start, next - start);
        const qsizetype split = part.indexOf("\r\n\r\n");
        if (split < 0)
            return std::nullopt;
        const QByteArray headers = part.left(split);
        parts.append({dispositionParameter(headers, "name").value_or(QString()),
            dispositionParameter(headers, "filename"), part.mid(split + 4)});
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

} // namespace

void addChatFileRoutes(QHttpServer &server, ChatBoard &chats, SignInState &signIn)
{
    server.route(QStringLiteral("/study/v1/chat/files"), QHttpServerRequest::Method::Post,
        [&chats, &signIn](const QHttpServerRequest &request) -> QHttpServerResponse {
            const QByteArray authorization = headerValue(request, QByteArrayLiteral("authorization"));
            const QByteArray prefix = QByteArrayLiteral("Bearer ");
            const QString token = authorization.startsWith(prefix)
                ? QString::fromLatin1(authorization.mid(prefix.size()).trimmed())
                : QString();
            const auto outcome = signIn.authenticate(token);
            if (const auto *refusal = std::get_if<SignInState::Refusal>(&outcome)) {
                QHttpServerResponse response(FileStatus::Unauthorized);
                if (refusal->signedOutReason)
                    response.setHeader(
                        QByteArrayLiteral("x-student-signed-out"), refusal->signedOutReason->toUtf8());
                return response;
            }
            const Caller caller = std::get<Caller>(outcome);
            const std::optional<QList<FormPart>> parts
                = formParts(headerValue(request, QByteArrayLiteral("content-type")), request.body());
            if (!parts)
                return fileRefusal(
                    QStringLiteral("Send the file as a multipart form."), FileStatus::BadRequest);
            QString chatId;
            const FormPart *file = nullptr;
            for (const FormPart &part : *parts) {
                if (part.name == QLatin1String("chatId") && !part.fileName)
                    chatId = QString::fromUtf8(part.content);
                else if (part.name == QLatin1String("file") && part.fileName)
                    file = &part;
            }
            if (chatId.isEmpty() || !file)
                return fileRefusal(
                    QStringLiteral("The form needs a chat id and a file."), FileStatus::BadRequest);
            int status = 400;
            try {
                const QJsonObject answer
                    = chats.upload(caller, chatId, *file->fileName, file->content, &status);
                qCInfo(lcChatFiles).noquote()
                    << "chat file" << answer.value(QStringLiteral("fileId")).toString() << "of"
                    << file->content.size() << "bytes for" << chatId;
                return fileAnswer(answer, FileStatus::Ok);
            } catch (const FieldError &error) {
                qCInfo(lcChatFiles).noquote() << "chat file refused:" << error.message();
                return fileRefusal(error.message(), FileStatus(status));
            }
        });

    server.route(QStringLiteral("/media/chat/uploads/<arg>"), QHttpServerRequest::Method::Get,
        [&chats](const QString &name) -> QHttpServerResponse {
            const UploadedChatFile *file = chats.uploaded(name.section(u'.', 0, 0));
            if (!file || !file->url().endsWith(u'/' + name))
                return QHttpServerResponse(FileStatus::NotFound);
            return QHttpServerResponse(file->contentType(), file->bytes);
        });
}

} // namespace qv::sample
