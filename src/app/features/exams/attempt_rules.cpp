/*
 * Turns what a student types or marks into values the attempt can use, and seconds into clock
 * text. Typed numbers are parsed by numericValueOf, and numericTextOf turns a number back into
 * text for the field. Highlights pass through mergeRanges, whose sorted, disjoint result is the
 * form highlightSpans needs to cut a passage without losing a range. The functions keep no state
 * between calls beyond their compiled patterns.
 */
#include "features/exams/attempt_rules.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qv {

bool AnswerState::isAnswered() const
{
    if (!selectedOptionIds.isEmpty() || !numeric.trimmed().isEmpty())
        return true;
    return std::any_of(
        blanks.cbegin(), blanks.cend(), [](const QString &blank) { return !blank.trimmed().isEmpty(); });
}

namespace {

// Digits grouped by commas: threes throughout ("12,345,678"), or the Indian
// way, twos before the last three ("12,34,567"). The first group has no
// leading zero, so "0,500" stays a decimal comma.
bool groupsDigits(const QString &whole)
{
    // Both patterns demand at least one full comma group, so "3,5" matches neither and is left for
    // the decimal comma reading in numericValueOf.
    static const QRegularExpression western(QStringLiteral("^[1-9]\\d{0,2}(,\\d{3})+$"));
    static const QRegularExpression indian(QStringLiteral("^[1-9]\\d?(,\\d{2})*,\\d{3}$"));
    return western.match(whole).hasMatch() || indian.match(whole).hasMatch();
}

} // namespace

std::optional<double> numericValueOf(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The sign comes off first because the patterns below accept digits only, and goes back on at
    // the end: "-1,000" becomes 1000, then -1000. A second minus stays in the text and fails the
    // check.
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    // Only the part before the dot decides the grouping: "12,345.5" tests "12,345" and gives
    // 12345.5. "1,5.2" and "1,2,3" fit neither reading and give none.
    if (text.contains(u',')) {
        const qsizetype dot = text.indexOf(u'.');
        const QString whole = dot < 0 ? text : text.left(dot);
        if (groupsDigits(whole))
            text = text.remove(u',');
        else if (dot < 0 && text.count(u',') == 1)
            text.replace(u',', u'.');
        else
            return std::nullopt;
    }
    static const QRegularExpression plain(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

bool numericReadingUnclear(const QString &typed)
{
    return typed.contains(u',');
}

QString numericTextOf(std::optional<double> value)
{
    if (!value)
        return {};
    // The 1e15 bound keeps the cast within qint64 and the whole number exact. Other values get the
    // shortest text that reads back as the same double.
    if (*value == std::round(*value) && std::abs(*value) < 1e15)
        return QString::number(static_cast<qint64>(std::round(*value)));
    return QString::number(*value, 'g', QLocale::FloatingPointShortest);
}

QList<CharRange> mergeRanges(const QList<CharRange> &ranges)
{
    QList<CharRange> kept;
    for (const CharRange &range : ranges) {
        // A range marked backwards, such as 9 to 4, is kept as 4 to 9.
        if (range.start < 0 || range.end < 0 || range.start == range.end)
            continue;
        kept.append({std::min(range.start, range.end), std::max(range.start, range.end)});
    }
    std::stable_sort(
        kept.begin(), kept.end(), [](const CharRange &a, const CharRange &b) { return a.start < b.start; });
    QList<CharRange> merged;
    for (const CharRange &range : kept) {
        // Sorting by start means only the last merged range can meet the next one. 0-5 and 5-8
        // give 0-8; the max keeps 0-10 whole when 2-4 lies inside it.
        if (!merged.isEmpty() && merged.last().end >= range.start)
            merged.last().end = std::max(merged.last().end, range.end);
        else
            merged.append(range);
    }
    return merged;
}

QList<TextSpan> highlightSpans(int length, const QList<CharRange> &ranges)
{
    QList<TextSpan> spans;
    if (length <= 0)
        return spans;
    int position = 0;
    for (const CharRange &range : ranges) {
        const int start = std::clamp(range.start, 0, length);
        const int end = std::clamp(range.end, 0, length);
        // With length 10, ranges 2-5 and 8-20 give plain 0-2, marked 2-5, plain 5-8 and marked
        // 8-10, with no plain tail.
        if (start >= end || start < position)
            continue;
        if (position < start)
            spans.append({position, start, false});
        spans.append({start, end, true});
        position = end;
    }
    if (position < length)
        spans.append({position, length, false});
    return spans;
}

namespace {

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString countdownText(qint64 seconds)
{
    // A time already past shows as 00:00. 125 gives "02:05" and 3725 gives "1:02:05".
    seconds = std::max<qint64>(seconds, 0);
    if (seconds < 3600)
        return twoDigits(seconds / 60) + u':' + twoDigits(seconds % 60);
    return QString::number(seconds / 3600) + u':' + twoDigits(seconds % 3600 / 60) + u':'
        + twoDigits(seconds % 60);
}

QString listeningClockText(std::chrono::milliseconds duration)
{
    // Part seconds are cut off, not rounded: 65,900 ms shows as "1:05".
    const qint64 seconds = std::max<qint64>(duration.count() / 1000, 0);
    if (seconds < 3600)
        return QString::number(seconds / 60) + u':' + twoDigits(seconds % 60);
    return QString::number(seconds / 3600) + u':' + twoDigits(seconds % 3600 / 60) + u':'
        + twoDigits(seconds % 60);
}

} // namespace qv
