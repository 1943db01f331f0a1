/*
 * Connects chat files to HTTP: one route takes a student's form upload and passes it to
 * ChatBoard::upload, the other serves the stored bytes by file name. Both work on the same
 * ChatBoard, which must outlive the routes.
 */
#include "chat/chat_file_routes.h"

#include "chat/chat_board.h"
#include "run/multipart_form.h"
#include "run/sign_in_state.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

#include <optional>

namespace qv::sample {

namespace {

Q_LOGGING_CATEGORY(lcChatFiles, "qv.sample.chatfiles", QtInfoMsg)

using FileStatus = QHttpServerResponse::StatusCode;

} // namespace

void addChatFileRoutes(QHttpServer &server, ChatBoard &chats, SignInState &signIn)
{
    addFormUploadRoute(server, signIn, QStringLiteral("/study/v1/chat/files"), QStringLiteral("chatId"),
        QStringLiteral("The form needs a chat id and a file."), lcChatFiles, QStringLiteral("chat file"),
        [&chats](const Caller &caller, const QString &chatId, const FormPart &file, int *status) {
            return chats.upload(caller, chatId, *file.fileName, file.content, status);
        });

    server.route(QStringLiteral("/media/chat/uploads/<arg>"), QHttpServerRequest::Method::Get,
        [&chats](const QString &name) -> QHttpServerResponse {
            // The part before the first dot is the file id: "f1.pdf" looks up "f1". The whole name
            // must then match the end of the file's own URL, so a wrong ending gives 404.
            const UploadedChatFile *file = chats.uploaded(name.section(u'.', 0, 0));
            if (!file || !file->url().endsWith(u'/' + name))
                return QHttpServerResponse(FileStatus::NotFound);
            return QHttpServerResponse(file->contentType(), file->bytes);
        });
}

} // namespace qv::sample
