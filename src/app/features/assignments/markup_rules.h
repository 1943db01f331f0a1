#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// Teachers write an assignment's instructions in a small fixed markup:
// "#" to "###" headings, paragraphs, "-", "*" or "+" bullet items, "1." or
// "1)" numbered items, and "**bold**" and "*italic*" runs inside any of them.
// Nothing nests and nothing escapes; whatever matches no rule is shown as
// written, asterisks and hashes included.
namespace qv {

// A "#", "##" or "###" line: `level` is the number of hashes, `text` the
// rest of the line with its inline marks.
struct MarkupHeading
{
    int level = 1;
    QString text;
    friend bool operator==(const MarkupHeading &, const MarkupHeading &) = default;
};

// Consecutive text lines, joined with "\n" (a single line break stays one).
struct MarkupParagraph
{
    QString text;
    friend bool operator==(const MarkupParagraph &, const MarkupParagraph &) = default;
};

// Consecutive items of one kind; the numbers written before numbered items
// are dropped, as the list numbers its items itself. Never empty.
struct MarkupList
{
    bool ordered = false;
    QStringList items;
    friend bool operator==(const MarkupList &, const MarkupList &) = default;
};

using MarkupBlock = std::variant<MarkupHeading, MarkupParagraph, MarkupList>;

// The blocks of a markup text, top to bottom; none for a blank text.
QList<MarkupBlock> parseMarkup(const QString &text);

enum class MarkupStyle { Plain, Bold, Italic };

struct MarkupRun
{
    QString text;
    MarkupStyle style = MarkupStyle::Plain;
    friend bool operator==(const MarkupRun &, const MarkupRun &) = default;
};

// The styled runs of one block's text, without the marks' asterisks. A mark
// never spans a line break, and runs never nest: a "*" inside a bold run
// stays visible. An empty text gives no run.
QList<MarkupRun> spans(const QString &text);

// The runs of `text` as rich text for a view: the text itself is escaped, so
// anything that looks like HTML in it shows as written; bold and italic runs
// are the only tags, line breaks stay line breaks and leading spaces stay.
QString markupRichText(const QString &text);

// The marker in front of a list's item: "•" in a bullet list, the item's
// position counted from 1 and "." in a numbered one ("1.", "2.", …).
QString markupListMarker(bool ordered, int index);

} // namespace qv
