/*
 * Derives what a chat bubble shows from its message and picture sizes. BubbleRules holds the
 * decisions as static functions without state; the ChatLook methods forward to them or to shared
 * helpers, turning QML's language name into a Language where one is needed. photoPages and
 * photoStart must agree on when a list counts, because the start index refers to the pages built.
 */
#include "chat_look.h"

#include "api/safe_file_name.h"
#include "chat/chat_texts.h"

#include <QVariantMap>

#include <algorithm>

namespace qv {

QColor BubbleRules::nameColor(const ChatMessageItem &message)
{
    // The same teal is the `staff` colour in ChatLook; change both together.
    if (message.senderKind == QLatin1String("staff"))
        return QColor::fromRgba(0xFF1B9BC0);
    return QColor::fromRgba(senderColor(message.senderKey));
}

int BubbleRules::emojiCount(const ChatMessageItem &message)
{
    if (message.deleted || message.hasAttachment || message.hasReply)
        return 0;
    return emojiOnlyCount(message.body.trimmed());
}

QString BubbleRules::quoteText(const ChatMessageItem &message, Language language)
{
    // Text wins over an attachment, so a captioned photo is quoted by its caption. A reply with
    // neither text nor file falls through to the deleted notice.
    const QString body = message.replyBody.trimmed();
    if (!body.isEmpty())
        return body;
    if (message.replyHasAttachment && message.replyIsImage)
        return textIn(language, "qv::ChatLook", QT_TRANSLATE_NOOP("qv::ChatLook", "Photo"));
    if (message.replyHasAttachment)
        return textIn(language, "qv::ChatLook", QT_TRANSLATE_NOOP("qv::ChatLook", "PDF"));
    return textIn(language, "qv::ChatLook", QT_TRANSLATE_NOOP("qv::ChatLook", "This message was deleted"));
}

QString BubbleRules::spokenText(const ChatMessageItem &message, Language language)
{
    // The deleted flag is tested first, so a body still present is not read out. The literals must
    // match those marked in quoteText, where QT_TRANSLATE_NOOP exposes them for translation.
    QString content;
    if (message.deleted)
        content = textIn(language, "qv::ChatLook", "This message was deleted");
    else if (!message.body.trimmed().isEmpty())
        content = message.body.trimmed();
    else if (message.hasAttachment && message.attachmentIsImage)
        content = textIn(language, "qv::ChatLook", "Photo");
    else if (message.hasAttachment)
        content = safeFileName(message.fileName);
    QStringList parts;
    if (!message.mine && !message.senderName.isEmpty())
        parts.append(message.senderName);
    parts.append(content);
    parts.append(clockOf(message.at, language));
    // Drops empty parts so that no stray comma is spoken: an own message without content reads as
    // its time alone.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString BubbleRules::fileLine(qint64 sizeBytes)
{
    return QStringLiteral("PDF · ") + fileSize(sizeBytes);
}

QVariantList BubbleRules::photoPages(const QString &imageUrl, const QStringList &imageUrls)
{
    const auto page = [](const QString &url) {
        return QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("caption"), QString()}};
    };
    // A list of one is ignored in favour of `imageUrl`, even if the two differ.
    if (imageUrls.size() < 2)
        return {page(imageUrl)};
    QVariantList pages;
    for (const QString &url : imageUrls)
        pages.append(page(url));
    return pages;
}

int BubbleRules::photoStart(const QStringList &imageUrls, int startIndex)
{
    // Below two addresses photoPages builds a single page, so only 0 is valid then.
    if (imageUrls.size() < 2 || startIndex < 0 || startIndex >= imageUrls.size())
        return 0;
    return startIndex;
}

QSizeF BubbleRules::photoBox(double width, double height)
{
    // Written as negated comparisons so that NaN also takes the default box.
    if (!(width > 0) || !(height > 0))
        return {220, 150};
    // The smaller ratio makes both sides fit, and enlarges small pictures too: 1000 × 500 gives
    // 0.25 and a box of 250 × 125.
    const double scale = std::min(250 / width, 300 / height);
    // The lower bounds can break the picture's proportions: 100 × 1000 scales to 30 × 300 and
    // becomes 140 × 300, so the view must cope with a box of another shape.
    return {std::clamp(width * scale, 140.0, 250.0), std::clamp(height * scale, 100.0, 300.0)};
}

QColor ChatLook::nameColor(const ChatMessageItem &message)
{
    return BubbleRules::nameColor(message);
}

QColor ChatLook::quoteColor(const QString &senderName)
{
    // Keyed by the name passed in, without the staff case; nameColor goes by senderKey instead.
    return QColor::fromRgba(senderColor(senderName));
}

int ChatLook::emojiCount(const ChatMessageItem &message)
{
    return BubbleRules::emojiCount(message);
}

QString ChatLook::quoteText(const ChatMessageItem &message, const QString &language)
{
    return BubbleRules::quoteText(message, languageNamed(language));
}

QString ChatLook::spokenText(const ChatMessageItem &message, const QString &language)
{
    return BubbleRules::spokenText(message, languageNamed(language));
}

QString ChatLook::clock(const QDateTime &time, const QString &language)
{
    return clockOf(time, languageNamed(language));
}

QString ChatLook::fileLine(const ChatMessageItem &message)
{
    return BubbleRules::fileLine(message.sizeBytes);
}

QString ChatLook::fileName(const QString &name)
{
    return safeFileName(name);
}

QVariantList ChatLook::photoPages(const QString &imageUrl, const QStringList &imageUrls)
{
    return BubbleRules::photoPages(imageUrl, imageUrls);
}

int ChatLook::photoStart(const QStringList &imageUrls, int startIndex)
{
    return BubbleRules::photoStart(imageUrls, startIndex);
}

QSizeF ChatLook::photoBox(double width, double height)
{
    return BubbleRules::photoBox(width, height);
}

} // namespace qv
