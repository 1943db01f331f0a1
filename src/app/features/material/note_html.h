#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace qv {

// Text notes arrive as a small subset of HTML. They are never handed to a
// rich-text renderer: `parseNoteHtml` turns them into a flat list of blocks of
// styled runs, which the note view draws itself.
enum class NoteBlockKind { Paragraph, Heading, Subheading, Bullet, Numbered, Quote };

struct NoteRun
{
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Only web and mail addresses (http:, https:, mailto:).
    std::optional<QString> href;

    bool operator==(const NoteRun &) const = default;
};

struct NoteBlock
{
    NoteBlockKind kind = NoteBlockKind::Paragraph;
    // At least one non-blank character in all.
    QList<NoteRun> runs;
    bool rtl = false;
    // The item's place in its list, from 1; 0 outside lists.
    int number = 0;
    // How deeply the item's list is nested: 0 for a top-level list and
    // outside lists.
    int depth = 0;

    QString text() const;
    bool operator==(const NoteBlock &) const = default;
};

// The blocks of a note, in document order. Never fails: unknown tags are
// ignored (their text stays), surplus closing tags are absorbed, comments and
// the bodies of <style>, <script> and <head> are dropped, a tag left open at
// the end stays as text, and links other than web and mail addresses keep
// their text without the link. Runs in time linear in the text's length.
QList<NoteBlock> parseNoteHtml(const QString &html);

// The character references a note may use: &amp; &lt; &gt; &quot; &apos;
// &nbsp; &#39; and numeric ones (&#65; &#x41;). One that does not name a
// character (beyond Unicode, a surrogate, zero) stays as written.
QString decodeNoteEntities(const QString &text);

// A block's text as a screen reader is given it (its accessible name): one
// line, line breaks as spaces, and a word in angle brackets ("<arrows>", as
// a note may write it) between the single angle quotation marks instead
// ("‹arrows›"), which nothing takes for a tag: a name is plain text, and a
// speech pipeline that reads markup would drop the word whole.
QString spokenNoteText(const QString &text);

// Whether a text reads right to left, by its first strong character:
// Hebrew, Arabic, Syriac, Thaana and their presentation forms say yes; a
// cased letter or any character from Devanagari (U+0900) upward says no;
// symbols, emoji, digits, spaces and punctuation are skipped.
bool startsRtl(const QString &text);

} // namespace qv

Q_DECLARE_METATYPE(qv::NoteBlock)
