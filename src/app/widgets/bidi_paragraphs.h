#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <Qt>

namespace qv {

// Text written by people in several scripts, split so that each paragraph
// runs in its own direction, judged from its own words rather than from the
// interface language.

struct BidiParagraph
{
    QString text;
    bool rightToLeft = false;

    bool operator==(const BidiParagraph &) const = default;
};

// The writing direction of a teacher's or a student's text, judged from its
// words (runs between white space), one 16-bit code unit at a time:
// right-to-left letters are U+0591-07FF, U+FB1D-FDFD and U+FE70-FEFC; A-Z,
// a-z and the rest of the letters and marks outside those ranges read left
// to right (Devanagari too, and the surrogates of characters beyond the
// basic plane). A word whose first letter reads right to left counts for
// right to left; one that begins "http://" counts for nothing, nor does a
// word of digits and punctuation alone. Right to left exactly when those
// words number more than 0.4 x the words counted.
Qt::LayoutDirection textDirectionOf(QStringView text);

// The text trimmed and split at every line feed (a carriage return before it
// belongs to the break); each piece unchanged, with its own direction.
QList<BidiParagraph> bidiParagraphs(const QString &text);

// The text as one paragraph for a line-limited view: every line feed, with
// the white space around it, becomes one space; then trimmed.
QString joinedParagraphs(const QString &text);

} // namespace qv
