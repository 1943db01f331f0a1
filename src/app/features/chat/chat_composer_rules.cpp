/*
 * Settles what stands at the bottom of a chat and how a picked file is judged and named before
 * sending. Files are told apart by their bytes, and that answer selects the size limit. The
 * functions only read their arguments and keep nothing.
 */
#include "features/chat/chat_composer_rules.h"

#include "chat/chat_texts.h"

using namespace Qt::StringLiterals;

namespace qv {

QString bottomForm(const ChatSummary &chat, const QString &me)
{
    // Checked before `canPost`, so a request waiting for an answer takes the place of the
    // composer.
    if (chat.incomingRequest(me))
        return u"request"_s;
    if (chat.canPost)
        return u"composer"_s;
    return u"cannotPost"_s;
}

QString cannotPostKey(const ChatSummary &chat)
{
    return u"cannot-post-"_s + chat.cannotPostReason.value_or(u"none"_s);
}

bool offersNewRequest(const ChatSummary &chat, const QString &me)
{
    // A missing reason compares unequal to "closed", so no offer is made without one.
    return chat.kind == ChatKind::Direct && chat.other(me).has_value() && chat.status != ChatStatus::Requested
        && chat.cannotPostReason == u"closed"_s;
}

bool isPdfContent(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-");
}

AttachmentVerdict attachmentVerdict(const PickedFile &file, const MyChatSettings &limits)
{
    // The content decides, not the name; whatever lacks the PDF mark is measured as a photo. A
    // file exactly at its limit passes.
    if (isPdfContent(file.bytes))
        return file.bytes.size() > limits.maxPdfBytes ? AttachmentVerdict::PdfTooLarge
                                                      : AttachmentVerdict::Pdf;
    return file.bytes.size() > limits.maxImageBytes ? AttachmentVerdict::PhotoTooLarge
                                                    : AttachmentVerdict::Photo;
}

QString uploadName(const QString &name, bool pdf)
{
    const bool endsPdf = name.endsWith(u".pdf"_s, Qt::CaseInsensitive);
    if (pdf)
        return endsPdf ? name : name + u".pdf"_s;
    // Four characters are the length of ".pdf" in either case: a photo named "scan.PDF" becomes
    // "scan.jpg", while "scan.png" stays.
    return endsPdf ? name.chopped(4) + u".jpg"_s : name;
}

QString limitSize(qint64 bytes)
{
    constexpr qint64 megabyte = 1048576;
    // Only whole megabytes are shortened: 5242880 gives "5 MB", 1572864 goes to `fileSize`.
    if (bytes >= megabyte && bytes % megabyte == 0)
        return QString::number(bytes / megabyte) + u" MB"_s;
    return fileSize(bytes);
}

} // namespace qv
