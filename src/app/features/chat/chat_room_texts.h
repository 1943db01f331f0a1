#pragma once

#include "api/chat_models.h"
#include "features/chat/chat_menu_rules.h"
#include "features/chat/chat_room_rules.h"
#include "ui/kit_language.h"

#include <QString>

#include <optional>

// The chat room's own words, made in the language given when they are asked
// for, so a view that asks again after a language switch gets the new one.
namespace qv {

// "Doubts" for the doubts chat, else the chat's title.
QString roomTitle(const ChatSummary &chat, Language language);

// "1 member", "<n> members".
QString memberCountText(qint64 count, Language language);

// The group line: names followed by "You", else the description, else the
// member count.
QString groupLineText(const GroupLine &line, Language language);

// The line under the room's title. `typer` is the name of whoever types
// now; `online` holds only for an open direct chat; `otherCourse` is the
// other member's course.
QString roomSubtitle(const ChatSummary &chat, const std::optional<QString> &typer, bool online,
    const QString &otherCourse, const GroupLine &group, Language language);

// A room menu entry ("Group info", "Muted — change", "Block <name>" …).
QString chatActionLabel(
    ChatAction action, const ChatSummary &chat, const QString &otherName, Language language);

// A message menu entry ("Reply" … "Unpin" for a pinned message).
QString messageActionLabel(MessageAction action, bool pinned, Language language);

// The mute sheet: its title and the label of a choice's key.
QString muteSheetTitle(Language language);
QString muteChoiceLabel(const QString &key, Language language);

// A question the student answers before something happens.
struct ChatConfirm
{
    QString title;
    QString body;
    QString yes;
    bool danger = false;
};

// The confirmation before block, unblock, close and leave; `name` is the
// other member's, `title` the chat's.
ChatConfirm actionConfirm(ChatAction action, const QString &name, const QString &title, Language language);
ChatConfirm deleteMessageConfirm(Language language);

// The messages after an action worked.
QString blockedText(const QString &name, bool blocked, Language language);
QString reportedText(Language language);
QString copiedText(Language language);

// The request panel's line, and the line while the student's own request
// waits.
QString requestLine(const QString &title, Language language);
QString waitingLine(const QString &name, Language language);

// "You", for the reply strip over the student's own message.
QString youText(Language language);
// "Photo", for the pending file strip.
QString photoText(Language language);

// The attach sheet: a choice's label ("gallery", "camera", "pdf") and the
// note under the choices, naming the limits.
QString attachChoiceLabel(const QString &choice, Language language);
QString attachNote(const MyChatSettings &limits, Language language);
// Refusals of a picked file.
QString pdfTooLargeText(const MyChatSettings &limits, Language language);
QString photoTooLargeText(const MyChatSettings &limits, Language language);
QString photoUnreadableText(Language language);

} // namespace qv
