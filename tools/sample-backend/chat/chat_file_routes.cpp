#include "chat/chat_file_routes.h"

#include "chat/chat_board.h"
#include "run/multipart_form.h"
#include "run/sign_in_state.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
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

} // namespace

void addChatFileRoutes(QHttpServer &server, ChatBoard &chats, SignInState &signIn)
{
    server.route(QStringLiteral("/study/v1/chat/files"), QHttpServerRequest::Method::Post,
        [&chats, &signIn](const QHttpServerRequest &request) -> QHttpServerResponse {
            auto outcome = bearerCaller(request, signIn);
            if (auto *refusal = std::get_if<QHttpServerResponse>(&outcome))
                return std::move(*refusal);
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
