#pragma once

#include <QList>
#include <QString>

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

// Whether a text reads right to left: more than 40 % of its words (runs
// between white space) that hold a letter with a direction begin, at their
// first such letter, with a right-to-left one. Words of digits and
// punctuation alone do not count, so such a text reads left to right.
bool readsRightToLeft(const QString &text);

// The text trimmed and split at every line feed (a carriage return before it
// belongs to the break); each piece unchanged, with its own direction.
QList<BidiParagraph> bidiParagraphs(const QString &text);

// The text as one paragraph for a line-limited view: every line feed, with
// the white space around it, becomes one space; then trimmed.
QString joinedParagraphs(const QString &text);

} // namespace qv
