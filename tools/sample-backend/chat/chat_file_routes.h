#pragma once

class QHttpServer;

namespace qv::sample {

class ChatBoard;
class SignInState;

// The chat files on the backend's own server:
//
//   POST /study/v1/chat/files   a multipart form with the text field "chatId"
//                               and the file part "file"; needs the bearer
//                               token of a signed-in student (401 otherwise,
//                               with "x-student-signed-out" for an ended
//                               session) and answers {fileId, kind, fileName,
//                               sizeBytes}, or {"error": …} with 400 (no form,
//                               no chat id or file, an empty file), 403 (the
//                               student cannot write in the chat), 404 (not
//                               the student's chat), 413 (over the coaching's
//                               limit) or 415 (neither a photo nor a PDF by
//                               its content).
//   GET  /media/chat/uploads/<fileId>.<ending>
//                               an uploaded file, as the message carries it.
//
// Must be added before the sample media, whose "/media/…" would answer first.
void addChatFileRoutes(QHttpServer &server, ChatBoard &chats, SignInState &signIn);

} // namespace qv::sample
