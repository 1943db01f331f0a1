#pragma once

#include "api/chat_models.h"
#include "features/chat/chat_info_rules.h"
#include "features/chat/chat_menu_rules.h"
#include "ui/kit_language.h"

#include <QString>

// Chat info's words that hold values, made in the language given when they
// are asked for, so a view that asks again after a language switch gets the
// new one. Its fixed labels are the view's own.
namespace qv {

// The line under the title: for a group "Group", with " · " and the member
// count when it is 1 or more; for the doubts chat its hint; for a direct
// chat "online" when `online`, else the other member's course.
QString infoSubtitle(const ChatSummary &chat, bool online, const QString &otherCourse, Language language);

// An action row's label: "Block <name>", "Unblock <name>", "Close chat",
// "Leave group"; report reads "Report <name>" in a direct chat with a known
// other member, "Report group" in a group, else "Report chat".
QString infoRowLabel(
    ChatAction action, const ChatSummary &chat, const QString &otherName, bool otherKnown, Language language);

// "Created by <creator> on <date and time>", "Created on <date and time>",
// or "" without a date.
QString createdLine(const ChatCreation &creation, Language language);

// A document's line in the media view: its size, " · " and its date.
QString mediaFileLine(qint64 sizeBytes, const QDateTime &at, Language language);

} // namespace qv
