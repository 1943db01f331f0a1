#pragma once

#include "api/chat_models.h"
#include "ui/kit_language.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <chrono>

// The words and colours the chat screens make of chat data. Every text is
// made when it is asked for, in the language given, so a caller that asks
// again after a language switch gets the new language.
namespace qv {

// The line a system message shows ("Chat closed", "<name> was added" …).
QString systemText(const ChatMessage &message, Language language);

// Why the student cannot write in `chat`. `opensAt` is the clock time when
// the night pause ends; `otherName` the other member's name, empty if none.
QString cannotPostText(
    const ChatSummary &chat, const QString &opensAt, const QString &otherName, Language language);

// One line for a message: the system line, the deleted notice, the trimmed
// body, "Photo" or the file's name.
QString messagePreview(const ChatMessage &message, Language language);

// "0 KB", "1 KB", "1024 KB", "1.0 MB", "1.5 MB".
QString fileSize(qint64 bytes);

// One of ten colours for a sender's key (id, else name); one sender keeps
// one colour everywhere. ARGB, as QColor::fromRgba reads it.
quint32 senderColor(const QString &key);

// The clock time of `minutes` after midnight in the language's locale
// ("6:00 AM").
QString clockTime(int minutes, Language language);

// "Today", "Yesterday" or the date of `time`, counted in calendar days
// from `now`.
QString chatDay(const QDateTime &time, const QDateTime &now, Language language);

// The first word of the trimmed name.
QString firstName(const QString &name);

// A chat's time in a list: the clock time today, the weekday within six
// days, else month and day.
QString chatTime(const QDateTime &time, const QDateTime &now, Language language);

// The clock time of a message.
QString clockOf(const QDateTime &time, Language language);

// One line for a chat's last message ("You: …", "<sender>: …"), or its
// request reason without messages.
QString lastLine(const ChatSummary &chat, Language language);

// "59 min left", "1h left"; anything under two minutes reads "1 min left".
QString timeLeft(std::chrono::milliseconds left, Language language);

// The number of emoji when `text` is made only of emoji (and spaces), else 0.
int emojiOnlyCount(const QString &text);

} // namespace qv
