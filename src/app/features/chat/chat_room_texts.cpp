/*
 * Makes the chat room's words: titles, subtitles, menu labels, confirmations, short notices and
 * attachment limits. Nothing is kept between calls; the language comes in as an argument, and each
 * fixed text is looked up through one helper by its English source. QT_TRANSLATE_NOOP merely marks
 * a literal for the translation tools and yields it unchanged, so the lookup itself happens at run
 * time. Names, counts and sizes go in with arg() after the lookup, which lets a translation put %1
 * where its grammar wants it.
 */
#include "features/chat/chat_room_texts.h"

#include "features/chat/chat_composer_rules.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The context passed here must stay equal to the first argument of the QT_TRANSLATE_NOOP marks
// below: the tools file a text under the mark's context, while the lookup asks with this one.
QString chatRoomText(Language language, const char *source)
{
    return textIn(language, "qv::ChatRoom", source);
}

} // namespace

QString roomTitle(const ChatSummary &chat, Language language)
{
    if (chat.kind == ChatKind::Doubt)
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Doubts"));
    return chat.title;
}

QString memberCountText(qint64 count, Language language)
{
    // Just 1 takes the singular; 0 gives "0 members" and 5 gives "5 members" in English. These are
    // two separate source texts, not Qt's plural forms, so a translation has to supply both.
    if (count == 1)
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "1 member"));
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "%1 members")).arg(count);
}

QString groupLineText(const GroupLine &line, Language language)
{
    // Names win over a description, even when both are set. "Asha" and "Ravi" give "Asha, Ravi,
    // You" in English; since "You" is added here, the names must not already hold the student.
    if (!line.names.isEmpty())
        return (line.names + QStringList{youText(language)}).join(u", "_s);
    // The test is whether a description is set, not whether it has text: an empty one is returned
    // as an empty line and the member count is not used.
    if (line.description)
        return *line.description;
    return memberCountText(line.memberCount, language);
}

QString roomSubtitle(const ChatSummary &chat, const std::optional<QString> &typer, bool online,
    const QString &otherCourse, const GroupLine &group, Language language)
{
    // Typing comes before what the chat's kind would show. A group names the typer, as several
    // members could be writing; the other kinds say just "typing…".
    if (typer) {
        if (chat.kind == ChatKind::Group)
            return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "%1 is typing…")).arg(*typer);
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "typing…"));
    }
    switch (chat.kind) {
    case ChatKind::Direct:
        // An offline member's course is returned as it came, so an empty course leaves the
        // subtitle empty.
        return online ? chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "online")) : otherCourse;
    case ChatKind::Group:
        return groupLineText(group, language);
    // Doubt leaves the switch to reach the return at the end, which keeps a return on each path.
    // With no default here, a compiler can warn when a new kind is left out; until it gets a case,
    // that kind would show the tutors line.
    case ChatKind::Doubt:
        break;
    }
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Ask your tutors — they answer here"));
}

QString chatActionLabel(
    ChatAction action, const ChatSummary &chat, const QString &otherName, Language language)
{
    // `otherName` matters for Block and Unblock alone, `chat` for Info and Mute alone. Leave
    // breaks out to the last return, so an action without a case of its own would be labelled
    // "Leave group".
    switch (action) {
    case ChatAction::Info:
        return chat.kind == ChatKind::Group
            ? chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Group info"))
            : chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Chat info"));
    case ChatAction::Search:
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Search"));
    case ChatAction::Media:
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Media and documents"));
    case ChatAction::Mute:
        return chat.muted ? chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Muted — change"))
                          : chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Mute notifications"));
    case ChatAction::Block:
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Block %1")).arg(otherName);
    case ChatAction::Unblock:
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Unblock %1")).arg(otherName);
    case ChatAction::Report:
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Report chat"));
    case ChatAction::Close:
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Close chat"));
    case ChatAction::Leave:
        break;
    }
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Leave group"));
}

QString messageActionLabel(MessageAction action, bool pinned, Language language)
{
    // `pinned` changes the Pin entry and nothing else. Report uses the final return, which is also
    // where an action without a case would end up.
    switch (action) {
    case MessageAction::Reply:
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Reply"));
    case MessageAction::Copy:
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Copy"));
    case MessageAction::Pin:
        return pinned ? chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Unpin"))
                      : chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Pin"));
    case MessageAction::Delete:
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Delete"));
    case MessageAction::Report:
        break;
    }
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Report"));
}

QString muteSheetTitle(Language language)
{
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Mute notifications for"));
}

// The three durations are matched by their exact keys and whatever else comes in, an empty or
// misspelt key included, reads "Unmute". A new duration therefore needs its own branch before the
// last return.
QString muteChoiceLabel(const QString &key, Language language)
{
    if (key == u"mute-8h"_s)
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "8 hours"));
    if (key == u"mute-week"_s)
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "1 week"));
    if (key == u"mute-always"_s)
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Always"));
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Unmute"));
}

// The result is filled by position: title, body, yes, danger. Reordering the fields of ChatConfirm
// would silently swap the texts. Empty braces leave the body empty, and Unblock is the one
// question not marked as dangerous.
ChatConfirm actionConfirm(ChatAction action, const QString &name, const QString &title, Language language)
{
    switch (action) {
    case ChatAction::Block:
        return {chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Block %1?")).arg(name),
            chatRoomText(language,
                QT_TRANSLATE_NOOP(
                    "qv::ChatRoom", "This chat closes and neither of you can send the other a request.")),
            chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Block")), true};
    case ChatAction::Unblock:
        return {chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Unblock %1?")).arg(name), {},
            chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Unblock")), false};
    case ChatAction::Close:
        return {chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Close this chat?")),
            chatRoomText(language,
                QT_TRANSLATE_NOOP("qv::ChatRoom",
                    "Neither of you can write here any more. To talk again, one of you sends a new "
                    "request.")),
            chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Close chat")), true};
    // Info, Search, Media, Mute and Report land here together with Leave and would ask the leave
    // question, so callers should pass just the four actions that need confirming. The default
    // also keeps the compiler quiet about an action added later.
    default:
        break;
    }
    return {chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Leave %1?")).arg(title), {},
        chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Leave group")), true};
}

ChatConfirm deleteMessageConfirm(Language language)
{
    return {chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Delete this message?")),
        chatRoomText(language,
            QT_TRANSLATE_NOOP("qv::ChatRoom",
                "It is deleted for everyone in the chat. Your coaching still keeps a record.")),
        chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Delete")), true};
}

// `blocked` is the state after the action: true once the member has been blocked, false once
// unblocked.
QString blockedText(const QString &name, bool blocked, Language language)
{
    return blocked ? chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "%1 is blocked")).arg(name)
                   : chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "%1 is unblocked")).arg(name);
}

QString reportedText(Language language)
{
    return chatRoomText(
        language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Reported. Your coaching will look into it."));
}

QString copiedText(Language language)
{
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Copied"));
}

QString requestLine(const QString &title, Language language)
{
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "%1 wants to chat with you")).arg(title);
}

QString waitingLine(const QString &name, Language language)
{
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Waiting for %1 to accept your request."))
        .arg(name);
}

// The same word closes the group line in groupLineText, so a change here shows there too.
QString youText(Language language)
{
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "You"));
}

QString photoText(Language language)
{
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Photo"));
}

QString attachChoiceLabel(const QString &choice, Language language)
{
    if (choice == u"gallery"_s)
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Photos"));
    if (choice == u"camera"_s)
        return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Camera"));
    // "pdf" is not compared: a key other than "gallery" and "camera" gets this label.
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Document"));
}

QString attachNote(const MyChatSettings &limits, Language language)
{
    // Both sizes go in with one arg() call that fills %1 and %2 in a single pass, images first and
    // PDFs second. A translation may swap the markers but must keep their meaning.
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "Photos up to %1, PDFs up to %2"))
        .arg(limitSize(limits.maxImageBytes), limitSize(limits.maxPdfBytes));
}

QString pdfTooLargeText(const MyChatSettings &limits, Language language)
{
    // The size is formatted by limitSize, as in attachNote, so the refusal and the note under the
    // choices name the same figure.
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "A PDF can be up to %1."))
        .arg(limitSize(limits.maxPdfBytes));
}

QString photoTooLargeText(const MyChatSettings &limits, Language language)
{
    return chatRoomText(language, QT_TRANSLATE_NOOP("qv::ChatRoom", "A photo can be up to %1."))
        .arg(limitSize(limits.maxImageBytes));
}

QString photoUnreadableText(Language language)
{
    return chatRoomText(
        language, QT_TRANSLATE_NOOP("qv::ChatRoom", "This photo could not be read. Try another one."));
}

} // namespace qv
