/*
 * Turns chat data into the words, times and colours shown on screen. Fixed phrases go through
 * chatText, while dates and times go through formatLocal or clockTime to formatWallClock, which
 * uses ICU formatters cached per thread and falls back to QLocale when one cannot be built.
 * lastLine builds on messagePreview, which in turn takes system lines from systemText. Apart from
 * that cache and a few static constants nothing is kept between calls, so a switch of language
 * needs no reset.
 */
#include "chat/chat_texts.h"

#include "chat/chat_message_item.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTimeZone>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString chatText(Language language, const char *source)
{
    // This context must stay the same as the one in the QT_TRANSLATE_NOOP marks below, which pick
    // out phrases for translation but leave them in the source language.
    return textIn(language, "qv::Chat", source);
}

// The date and time shapes the chat screens use, as CLDR skeletons: the
// locale data picks the order, the day period and the month's short name.
enum class Skeleton { HourMinute, YearMonthDay, MonthDay, Weekday, Count };

const char16_t *skeletonText(Skeleton skeleton)
{
    // Count sizes the formatter cache and is no shape of its own. Its index lies past the end of
    // that cache, so it must stay last and must not be passed to formatterFor.
    switch (skeleton) {
    case Skeleton::HourMinute:
        // In a skeleton, j asks for the hour cycle the locale prefers, so 12-hour and 24-hour
        // locales both get their usual form.
        return u"jm";
    case Skeleton::YearMonthDay:
        return u"yMMMd";
    case Skeleton::MonthDay:
        return u"MMMd";
    case Skeleton::Weekday:
    case Skeleton::Count:
        break;
    }
    return u"E";
}

// One formatter per language and skeleton and thread, made at first use
// (building one reads the locale data). Formatters work on the wall-clock
// time handed to them as if it were UTC, so that ICU's idea of the local
// zone never has to agree with Qt's.
icu::SimpleDateFormat *formatterFor(Language language, Skeleton skeleton)
{
    // Thread-local because one ICU SimpleDateFormat must not be used by two threads at once. The
    // cache owns the formatters, so a caller must neither delete the returned pointer nor hand it
    // to another thread.
    thread_local std::array<std::array<std::unique_ptr<icu::SimpleDateFormat>, int(Skeleton::Count)>, 2>
        cache;
    auto &slot = cache[language == Language::Hindi ? 1 : 0][int(skeleton)];
    if (slot)
        return slot.get();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(language == Language::Hindi ? "hi_IN" : "en_US");
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    // A failure leaves the slot empty, so the next call tries again and the caller falls back in
    // the meantime.
    if (U_FAILURE(status))
        return nullptr;
    icu::UnicodeString pattern
        = generator->getBestPattern(icu::UnicodeString(skeletonText(skeleton)), status);
    if (U_FAILURE(status))
        return nullptr;
    // Newer locale data puts a narrow no-break space before the day period
    // ("6:00 AM"); the chat's texts use an ordinary space.
    pattern.findAndReplace(icu::UnicodeString(char16_t(0x202F)), icu::UnicodeString(char16_t(u' ')));
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    // The formatter takes ownership of the zone. It has to be UTC because formatWallClock encodes
    // its input as a UTC moment; another zone would shift the hours shown.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
    slot = std::move(format);
    return slot.get();
}

QString formatWallClock(const QDate &date, const QTime &time, Skeleton skeleton, Language language)
{
    icu::SimpleDateFormat *format = formatterFor(language, skeleton);
    if (!format) {
        // Without ICU's locale data the locale's short formats still read well.
        const QLocale locale = language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                                           : QLocale(QLocale::English, QLocale::UnitedStates);
        return skeleton == Skeleton::HourMinute ? locale.toString(time, QLocale::ShortFormat)
                                                : locale.toString(date, QLocale::ShortFormat);
    }
    // A wall-clock time of 18:05 becomes the moment 18:05 UTC, which the UTC formatter prints as
    // 18:05 again, whatever zone the machine is in.
    const auto moment = double(QDateTime(date, time, QTimeZone::utc()).toMSecsSinceEpoch());
    icu::UnicodeString text;
    format->format(moment, text);
    // Both libraries hold UTF-16 units, so the text is copied as it is. The length is passed
    // because ICU's buffer need not end in a zero.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QString formatLocal(const QDateTime &time, Skeleton skeleton, Language language)
{
    if (!time.isValid())
        return {};
    // The conversion comes before date and time are taken apart, since it can move a late evening
    // onto the next day.
    const QDateTime local = time.toLocalTime();
    return formatWallClock(local.date(), local.time(), skeleton, language);
}

QString bodyTrimmed(const ChatMessage &message)
{
    // A missing body and one of spaces alone both come out empty, so callers have one case to
    // test.
    return message.body.value_or(QString()).trimmed();
}

bool hasProperty(char32_t codePoint, UProperty property)
{
    return u_hasBinaryProperty(UChar32(codePoint), property);
}

// One code point that carries an emoji: a pictograph, a flag's letter or the
// keycap mark.
bool emojiCore(char32_t codePoint)
{
    return codePoint == 0x20E3 || hasProperty(codePoint, UCHAR_EXTENDED_PICTOGRAPHIC)
        || hasProperty(codePoint, UCHAR_REGIONAL_INDICATOR);
}

// A code point that may stand in an emoji: the cores, skin tones, the
// joiner, the emoji selector and the tag characters of subdivision flags.
bool emojiPart(char32_t codePoint)
{
    return emojiCore(codePoint) || codePoint == 0x200D || codePoint == 0xFE0F
        || (codePoint >= 0xE0020 && codePoint <= 0xE007F) || hasProperty(codePoint, UCHAR_EMOJI_MODIFIER);
}

// A cluster made only of emoji code points; a digit, "#" or "*" counts only
// as the base of a keycap (the keycap mark follows, perhaps after the emoji
// selector).
bool emojiCluster(const QList<uint> &codePoints)
{
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        if (emojiPart(c))
            continue;
        const bool keycapBase = (c >= u'0' && c <= u'9') || c == u'#' || c == u'*';
        // Reading past the end gives 0, which matches neither mark, so a bare digit is refused.
        // For "1", 0xFE0F, 0x20E3 the digit passes by the second test, and the two marks then pass
        // as emoji parts.
        const auto at = [&](qsizetype k) { return k < codePoints.size() ? char32_t(codePoints[k]) : 0; };
        if (!keycapBase || !(at(i + 1) == 0x20E3 || (at(i + 1) == 0xFE0F && at(i + 2) == 0x20E3)))
            return false;
    }
    return !codePoints.isEmpty();
}

} // namespace

QString systemText(const ChatMessage &message, Language language)
{
    // The trimmed body fills the %1 of a line. It is also the whole text for an event the table
    // does not know, so such a message still shows what was sent.
    const QString subject = bodyTrimmed(message);
    const QString event = message.systemEvent.value_or(QString());
    if (event == u"requested"_s)
        return subject.isEmpty()
            ? chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "Chat requested"))
            : chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "Chat requested: %1")).arg(subject);
    struct Line
    {
        const char16_t *event;
        const char *text;
    };
    // Texts with %1 name the member the event is about.
    static constexpr Line lines[] = {
        {u"accepted", QT_TRANSLATE_NOOP("qv::Chat", "Request accepted — you can chat now")},
        {u"declined", QT_TRANSLATE_NOOP("qv::Chat", "Request declined")},
        {u"closed", QT_TRANSLATE_NOOP("qv::Chat", "Chat closed")},
        {u"closedByStaff", QT_TRANSLATE_NOOP("qv::Chat", "Closed by your coaching")},
        {u"expired", QT_TRANSLATE_NOOP("qv::Chat", "Chat ended — no reply within 24 hours")},
        {u"created", QT_TRANSLATE_NOOP("qv::Chat", "Group created")},
        {u"added", QT_TRANSLATE_NOOP("qv::Chat", "%1 was added")},
        {u"removed", QT_TRANSLATE_NOOP("qv::Chat", "%1 was removed")},
        {u"madeAdmin", QT_TRANSLATE_NOOP("qv::Chat", "%1 is now an admin")},
        {u"notAdmin", QT_TRANSLATE_NOOP("qv::Chat", "%1 is no longer an admin")},
        {u"left", QT_TRANSLATE_NOOP("qv::Chat", "%1 left")},
        {u"onlyAdmins", QT_TRANSLATE_NOOP("qv::Chat", "Only admins can send messages now")},
        {u"everyone", QT_TRANSLATE_NOOP("qv::Chat", "Everyone can send messages now")},
    };
    for (const Line &line : lines) {
        if (event != QStringView(line.event))
            continue;
        const QString text = chatText(language, line.text);
        // The placeholder is looked for in the translated text, because arg on a text without one
        // makes Qt log a warning.
        return text.contains(u"%1"_s) ? text.arg(subject) : text;
    }
    return subject;
}

QString cannotPostText(
    const ChatSummary &chat, const QString &opensAt, const QString &otherName, Language language)
{
    // A missing reason becomes empty and ends at the last return, together with any reason not
    // tested for here. The chat's status matters only when the reason is "closed".
    const QString reason = chat.cannotPostReason.value_or(QString());
    if (reason == u"closed"_s) {
        switch (chat.status) {
        case ChatStatus::Expired:
            return chatText(language,
                QT_TRANSLATE_NOOP("qv::Chat",
                    "This chat ended because nobody replied within 24 hours. Send a new request to talk "
                    "again."));
        case ChatStatus::Declined:
            return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "This request was declined."));
        case ChatStatus::Requested:
            return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "Waiting for %1 to accept your request."))
                .arg(otherName);
        case ChatStatus::Open:
        case ChatStatus::Closed:
            break;
        }
        return chatText(language,
            QT_TRANSLATE_NOOP("qv::Chat", "This chat is closed. Send a new request to talk again."));
    }
    if (reason == u"night"_s)
        return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "Chat between students opens at %1."))
            .arg(opensAt);
    if (reason == u"muted"_s)
        return chatText(language,
            QT_TRANSLATE_NOOP("qv::Chat", "Your coaching has paused your chats with other students."));
    if (reason == u"adminsOnly"_s)
        return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "Only admins can send messages"));
    if (reason == u"rules"_s)
        return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "Accept the chat rules to write here."));
    return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "Your coaching has turned this chat off."));
}

QString messagePreview(const ChatMessage &message, Language language)
{
    // The order of the tests decides the text: a system line wins over the deleted notice, the
    // notice hides any body still present, and a body wins over its attachment, so a photo with a
    // caption shows the caption.
    if (isSystemMessage(message))
        return systemText(message, language);
    if (message.deleted)
        return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "This message was deleted"));
    const QString body = bodyTrimmed(message);
    if (!body.isEmpty())
        return body;
    if (!message.attachment)
        return {};
    if (!message.attachment->isImage)
        return message.attachment->fileName;
    return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "Photo"));
}

QString fileSize(qint64 bytes)
{
    constexpr qint64 mebibyte = 1048576;
    if (bytes >= mebibyte)
        return QString::number(double(bytes) / mebibyte, 'f', 1) + u" MB"_s;
    // Rounded up so that a small file does not read as 0 KB: 1 byte gives 1 KB, and 1500 bytes
    // (1.46) give 2 KB. Zero bytes stay 0 KB.
    return QString::number(qint64(std::ceil(double(bytes) / 1024))) + u" KB"_s;
}

quint32 senderColor(const QString &key)
{
    static constexpr quint32 colors[] = {0xFF0B8A6F, 0xFF1F6FD1, 0xFFC2185B, 0xFF6A5ACD, 0xFFB45309,
        0xFF00838F, 0xFF8E24AA, 0xFFD84315, 0xFF2E7D32, 0xFF5D4037};
    // The mask keeps the hash within 31 bits after each unit, so the multiplication cannot
    // overflow. For the key "a" it is 7 * 31 + 97 = 314, and 314 % 10 picks the fifth colour.
    // Changing the seed, the factor or the order of the table gives senders other colours.
    quint64 hash = 7;
    for (const QChar unit : key)
        hash = (hash * 31 + unit.unicode()) & 0x7FFFFFFF;
    return colors[hash % std::size(colors)];
}

QString clockTime(int minutes, Language language)
{
    // Hours cut towards zero, minutes always 0 to 59, as the settings count
    // them; an hour past 23 runs into the next day.
    const int hours = minutes / 60;
    const int rest = ((minutes % 60) + 60) % 60;
    // The date is arbitrary and serves only to let the hours roll over: 1500 minutes are 25 hours
    // and 0 minutes, which land on the next day at 1:00 AM. UTC has no clock changes that could
    // move the result.
    const QDateTime at
        = QDateTime(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc()).addSecs(hours * 3600 + rest * 60);
    return formatWallClock(at.date(), at.time(), Skeleton::HourMinute, language);
}

QString chatDay(const QDateTime &time, const QDateTime &now, Language language)
{
    if (!time.isValid())
        return {};
    // Calendar days are compared, not spans of 24 hours, so a message from 23:50 reads "Yesterday"
    // at 00:10. Dates ahead of now give a negative count and are written out in full.
    const qint64 days = time.toLocalTime().date().daysTo(now.toLocalTime().date());
    if (days == 0)
        return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "Today"));
    if (days == 1)
        return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "Yesterday"));
    return formatLocal(time, Skeleton::YearMonthDay, language);
}

QString firstName(const QString &name)
{
    // The Unicode option lets the expression split at spaces outside ASCII too, such as a no-break
    // space. A blank name yields no words and so an empty result.
    static const QRegularExpression space(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = name.trimmed().split(space, Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.first();
}

QString chatTime(const QDateTime &time, const QDateTime &now, Language language)
{
    // An invalid time has no date, for which daysTo gives 0, and formatLocal then returns an empty
    // text.
    const qint64 days = time.toLocalTime().date().daysTo(now.toLocalTime().date());
    if (days == 0)
        return formatLocal(time, Skeleton::HourMinute, language);
    // Six days ago still shows the weekday; from seven days on the same weekday would come round
    // again and be ambiguous, so the date is shown.
    if (days > 6)
        return formatLocal(time, Skeleton::MonthDay, language);
    return formatLocal(time, Skeleton::Weekday, language);
}

QString clockOf(const QDateTime &time, Language language)
{
    return formatLocal(time, Skeleton::HourMinute, language);
}

QString lastLine(const ChatSummary &chat, Language language)
{
    if (!chat.lastMessage)
        return chat.requestReason.value_or(QString());
    const ChatMessage &last = *chat.lastMessage;
    const QString preview = messagePreview(last, language);
    // These previews are notices and not something a sender wrote, so they take no "You:" or name
    // in front.
    if (isSystemMessage(last) || last.deleted)
        return preview;
    // Tested before the group case, so the student's own message in a group reads "You:" and not
    // their name.
    if (last.mine)
        return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "You: %1")).arg(preview);
    if (chat.kind == ChatKind::Group && !last.senderName.isEmpty())
        return last.senderName + u": "_s + preview;
    return preview;
}

QString timeLeft(std::chrono::milliseconds left, Language language)
{
    // The cast drops part minutes: 59 minutes 59 seconds read "59 min left", and 90 minutes read
    // "1h left". The lower bound of 1 also covers time that has run out.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left).count();
    if (minutes > 59)
        return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "%1h left"))
            .arg(std::chrono::duration_cast<std::chrono::hours>(left).count());
    return chatText(language, QT_TRANSLATE_NOOP("qv::Chat", "%1 min left")).arg(std::max<qint64>(minutes, 1));
}

int emojiOnlyCount(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    int count = 0;
    // Walking by grapheme cluster makes a joined family, a flag or a thumb with a skin tone count
    // as one emoji, though each is several code points.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, trimmed);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end != -1; end = clusters.toNextBoundary()) {
        const QString cluster = trimmed.mid(start, end - start);
        start = end;
        if (cluster.trimmed().isEmpty())
            continue;
        const QList<uint> codePoints = cluster.toUcs4();
        // One cluster that is no emoji makes the whole text ordinary, so the count so far is
        // dropped.
        if (!emojiCluster(codePoints))
            return 0;
        // A joiner, selector or skin tone standing alone passes emojiCluster but shows no emoji,
        // so at least one core is required.
        if (std::none_of(codePoints.cbegin(), codePoints.cend(), [](uint c) { return emojiCore(c); }))
            return 0;
        ++count;
    }
    return count;
}

} // namespace qv
