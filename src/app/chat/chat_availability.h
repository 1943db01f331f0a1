#pragma once

#include "api/chat_models.h"

#include <QList>
#include <QString>

#include <optional>

// The two facts about chat that screens outside it show: whether chat
// exists for the student, and how many things in it wait for the student.
namespace qv {

// Chat counts as available until settings say otherwise (not loaded yet,
// or their first load failed).
bool chatAvailable(const std::optional<MyChatSettings> &settings);

// Each chat's unread messages unless it is muted, plus one for every chat
// request that waits for `studentId`'s answer (muted or not).
qint64 chatUnread(const QList<ChatSummary> &chats, const QString &studentId);

} // namespace qv
