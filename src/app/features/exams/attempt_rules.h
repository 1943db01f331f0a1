#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace qv {

// The student's answer to one question, replaced whole on every change.
struct AnswerState
{
    // In the order they were chosen.
    QStringList selectedOptionIds;
    // The numeric answer exactly as typed.
    QString numeric;
    // One text per blank, by blank index.
    QStringList blanks;

    // Something is chosen, typed or filled in (white space alone is not).
    bool isAnswered() const;
    bool operator==(const AnswerState &) const = default;
};

// The number a typed numeric answer sends; none when it does not read as
// one (an empty text, a lone "-"). A comma is a decimal comma ("3,5" is
// 3.5) unless the commas group digits in threes, or in the Indian way
// ("1,000", "1,00,000", "12,345.5").
std::optional<double> numericValueOf(const QString &typed);
// Whether the student should see the number a typed text sends: a comma can
// be read either way.
bool numericReadingUnclear(const QString &typed);
// A saved numeric value as the answer field shows it: 12, not 12.0; 2.5.
QString numericTextOf(std::optional<double> value);

// A range of character offsets into a passage, start before end once
// normalised.
struct CharRange
{
    Q_GADGET
    Q_PROPERTY(int start MEMBER start CONSTANT)
    Q_PROPERTY(int end MEMBER end CONSTANT)

public:
    int start = 0;
    int end = 0;
    bool operator==(const CharRange &) const = default;
};

// Keeps ranges with both offsets at 0 or more that differ, puts each start
// first, sorts them and merges those that overlap or touch.
QList<CharRange> mergeRanges(const QList<CharRange> &ranges);

// One run of a passage, highlighted or not.
struct TextSpan
{
    int start = 0;
    int end = 0;
    bool highlighted = false;
    bool operator==(const TextSpan &) const = default;
};

// The passage of `length` characters cut into plain and highlighted runs by
// `ranges` in their order; a range that starts inside one already placed is
// skipped, ranges are cut to the text.
QList<TextSpan> highlightSpans(int length, const QList<CharRange> &ranges);

// The countdown: mm:ss under an hour, h:mm:ss from an hour on.
QString countdownText(qint64 seconds);
// The listening clock: m:ss under an hour, h:mm:ss from an hour on.
QString listeningClockText(std::chrono::milliseconds duration);

} // namespace qv
