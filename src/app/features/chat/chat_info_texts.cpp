/*
 * Builds chat info's strings by looking up templates under one translation context and filling in
 * names, counts and dates. Nothing is cached: each call takes its language as an argument. Wording
 * shared with the chat room comes from `roomSubtitle` and `chatActionLabel`, so only the cases
 * that differ are decided here.
 */
#include "features/chat/chat_info_texts.h"

#include "chat/chat_texts.h"
#include "features/chat/chat_room_texts.h"
#include "ui/kit_format.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString chatInfoText(Language language, const char *source)
{
    return textIn(language, "qv::ChatInfo", source);
}

} // namespace

QString infoSubtitle(const ChatSummary &chat, bool online, const QString &otherCourse, Language language)
{
    if (chat.kind != ChatKind::Group)
        return roomSubtitle(chat, std::nullopt, online, otherCourse, GroupLine{}, language);
    const QString group = chatInfoText(language, QT_TRANSLATE_NOOP("qv::ChatInfo", "Group"));
    if (chat.memberCount < 1)
        return group;
    return group + u" · "_s + memberCountText(chat.memberCount, language);
}

QString infoRowLabel(
    ChatAction action, const ChatSummary &chat, const QString &otherName, bool otherKnown, Language language)
{
    // Only report is worded differently here. A direct chat whose other member is unknown, like
    // the doubts chat, falls through to the shared label at the end.
    if (action != ChatAction::Report)
        return chatActionLabel(action, chat, otherName, language);
    if (chat.kind == ChatKind::Group)
        return chatInfoText(language, QT_TRANSLATE_NOOP("qv::ChatInfo", "Report group"));
    if (chat.kind == ChatKind::Direct && otherKnown)
        return chatInfoText(language, QT_TRANSLATE_NOOP("qv::ChatInfo", "Report %1")).arg(otherName);
    return chatActionLabel(action, chat, otherName, language);
}

QString createdLine(const ChatCreation &creation, Language language)
{
    if (!creation.at)
        return {};
    const QString date = formatDateTime(*creation.at, language);
    if (creation.creator.isEmpty())
        return chatInfoText(language, QT_TRANSLATE_NOOP("qv::ChatInfo", "Created on %1")).arg(date);
    // Both values go in with one `arg` call, so a creator named "%2" is inserted as it is; with
    // chained calls the date would replace it.
    return chatInfoText(language, QT_TRANSLATE_NOOP("qv::ChatInfo", "Created by %1 on %2"))
        .arg(creation.creator, date);
}

QString mediaFileLine(qint64 sizeBytes, const QDateTime &at, Language language)
{
    return fileSize(sizeBytes) + u" · "_s + formatDate(at, language);
}

} // namespace qv
