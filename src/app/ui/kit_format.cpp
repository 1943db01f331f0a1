/*
 * Makes the texts people read from raw times, numbers, amounts and names. The time functions
 * convert to local time before they take a date or hour, and take their wording and month names
 * from the language passed in. The number functions take no language and write digits the same way
 * in both. Nothing here keeps state, so a result depends on its arguments and the system's time
 * zone.
 */
#include "kit_format.h"

#include "kit_texts.h"

#include "api/model_reading.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cmath>

namespace qv {

namespace {

QLocale localeFor(Language language)
{
    return language == Language::Hindi ? QLocale(QLocale::Hindi, QLocale::India)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

// The first user-perceived character, so a letter keeps its combining marks, such as a Devanagari
// vowel sign. An empty word has no next boundary and comes back as it is.
QString firstGrapheme(const QString &word)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = finder.toNextBoundary();
    return end <= 0 ? word : word.left(end);
}

// Digits of a non-negative whole number with Indian grouping: the last
// three digits, then groups of two.
QString indianGrouping(const QString &digits)
{
    if (digits.size() <= 3)
        return digits;
    QString head = digits.left(digits.size() - 3);
    const QString tail = digits.right(3);
    QString grouped;
    // "1234567" splits into "1234" and "567"; one pass moves "34" to `grouped`, and "12" stays in
    // front: "12,34,567". The loop stops at two digits so that no comma leads.
    while (head.size() > 2) {
        grouped.prepend(QLatin1Char(',') + head.right(2));
        head.chop(2);
    }
    return head + grouped + QLatin1Char(',') + tail;
}

} // namespace

QString timeAgo(const QDateTime &time, const QDateTime &now, Language language)
{
    if (!isGivenMoment(time))
        return {};
    // Negative for a future `time`, which the first test below then catches as under a minute. The
    // divisions drop the remainder: 119 minutes is 1 hour.
    const qint64 elapsedMs = time.msecsTo(now);
    const qint64 minutes = elapsedMs / 60000;
    const qint64 hours = elapsedMs / 3600000;
    const qint64 days = elapsedMs / 86400000;
    if (minutes < 1)
        return kitText(KitText::JustNow, language);
    if (hours < 1)
        return kitText(KitText::MinutesAgo, language).arg(minutes);
    if (days < 1)
        return kitText(hours == 1 ? KitText::OneHourAgo : KitText::HoursAgo, language).arg(hours);
    // Tested before the day texts, so those see 1 to 6 only.
    if (days >= 7)
        return formatDate(time, language);
    if (days == 1)
        return kitText(KitText::OneDayAgo, language);
    return kitText(KitText::DaysAgo, language).arg(days);
}

QString formatDate(const QDateTime &date, Language language)
{
    const QLocale locale = localeFor(language);
    const QDate day = date.toLocalTime().date();
    return locale.toString(
        day, language == Language::Hindi ? QStringLiteral("d MMM yyyy") : QStringLiteral("MMM d, yyyy"));
}

QString formatDateTime(const QDateTime &time, Language language)
{
    if (!isGivenMoment(time))
        return {};
    const QLocale locale = localeFor(language);
    const QDateTime local = time.toLocalTime();
    const QString day = locale.toString(
        local.date(), language == Language::Hindi ? QStringLiteral("d MMM") : QStringLiteral("MMM d"));
    return day + QStringLiteral(", ") + locale.toString(local.time(), QStringLiteral("h:mm AP"));
}

QString formatWeekday(const QDateTime &date, Language language)
{
    return localeFor(language).toString(date.toLocalTime().date(), QStringLiteral("dddd, d MMMM"));
}

QString formatNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    // A whole value is written in full, without a cast: it may lie far
    // beyond any integer type.
    if (value == std::round(value))
        return value == 0 ? QStringLiteral("0") : QString::number(value, 'f', 0);
    // 2.5 becomes "2.50" and loses one zero; 2.999 becomes "3.00", loses both and then its point.
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A small negative value rounds to "-0", which is no number a person writes.
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    return text;
}

QString formatRupees(double amount)
{
    if (!std::isfinite(amount))
        return QString();
    // Decided before rounding, so 2.999 keeps its decimals and reads ₹3.00, while 3 reads ₹3.
    const bool whole = amount == std::round(amount);
    QString text = QString::number(std::abs(amount), 'f', whole ? 0 : 2);
    // The sign is judged on the rounded digits: -0.001 gives "0.00", which has no digit from 1 to
    // 9, and so shows no minus.
    const bool negative = amount < 0 && text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    return (negative ? QStringLiteral("-") : QString()) + QStringLiteral("₹") + indianGrouping(integer)
        + fraction;
}

double percentOf(double part, double whole)
{
    // Written as a negation so that a NaN `whole` gives 0 too.
    if (!(whole > 0))
        return 0;
    return std::clamp(part / whole * 100.0, 0.0, 100.0);
}

QString countBadgeText(int count)
{
    return count < 10 ? QString::number(count) : QStringLiteral("9+");
}

QString avatarInitials(const QString &name)
{
    // With Unicode properties `\s` also splits at spaces outside ASCII, such as the no-break
    // space.
    static const QRegularExpression space(
        QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    const QStringList words = name.trimmed().split(space, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("?");
    QString initials = firstGrapheme(words.first());
    // A single word gives one initial, not the same one twice; middle words are skipped.
    if (words.size() >= 2)
        initials += firstGrapheme(words.last());
    return initials.toUpper();
}

} // namespace qv
