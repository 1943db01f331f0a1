#pragma once

#include "api/chat_models.h"
#include "media/media_records.h"

#include <QByteArray>
#include <QString>

// What the bottom of the chat room shows, and whether a picked file may go
// with the next message.
namespace qv {

// The bottom of the room: "request" (answer a chat request that waits for
// `me`), "composer" (the chat takes posts) or "cannotPost".
QString bottomForm(const ChatSummary &chat, const QString &me);

// The key of the cannot-post line: "cannot-post-" and the reason, or
// "none" without one.
QString cannotPostKey(const ChatSummary &chat);

// The cannot-post panel offers a new request: a direct chat that was
// closed, with a known other member, whose own request no longer waits.
bool offersNewRequest(const ChatSummary &chat, const QString &me);

// The bytes are a PDF document ("%PDF-" at the start).
bool isPdfContent(const QByteArray &bytes);

// What becomes of a picked file, judged by its content, not its name.
enum class AttachmentVerdict { Photo, Pdf, PhotoTooLarge, PdfTooLarge };
AttachmentVerdict attachmentVerdict(const PickedFile &file, const MyChatSettings &limits);

// The name a file goes up with: a PDF's ends in ".pdf", a photo's does not
// (the upload's content type follows the name).
QString uploadName(const QString &name, bool pdf);

// A size limit as the notes name it: whole megabytes without a decimal
// ("5 MB"), else as a file size ("1.5 MB", "500 KB").
QString limitSize(qint64 bytes);

} // namespace qv
