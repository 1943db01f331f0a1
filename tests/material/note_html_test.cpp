// The note parser: its table of markup cases, the mends (style, script, head
// and comments dropped), and a seeded fuzz run over random and mutated notes.
#include "print_qstring.h"

#include "features/material/note_html.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

using K = NoteBlockKind;

// A compact form of the blocks: kind letter, number and depth when in a
// list, "<" when right to left, then the runs as text with their styles:
// *bold* /italic/ _underline_ ~strike~ [text](href).
QString shape(const QList<NoteBlock> &blocks)
{
    // Each block becomes one line, so a failing row prints as short text to be compared by eye.
    // The expected strings in the table depend on this exact notation; a change here means
    // rewriting them.
    QStringList out;
    for (const NoteBlock &block : blocks) {
        // The letters are indexed by the enum's numeric value, so their order must follow the
        // order of NoteBlockKind, and a kind added there needs its letter at the same position.
        static const char *const kinds[] = {"P", "H", "h", "B", "N", "Q"};
        QString line = QString::fromLatin1(kinds[int(block.kind)]);
        // Both are zero outside a list, which is how a loose item reads "B loose|" while the first
        // item of a real list reads "B1.0 x|".
        if (block.number || block.depth)
            line += QString::number(block.number) + u'.' + QString::number(block.depth);
        if (block.rtl)
            line += u'<';
        line += u' ';
        for (const NoteRun &run : block.runs) {
            QString text = run.text;
            // A break inside a block is spelled out as a backslash and an n, since a real newline
            // separates blocks in the joined result.
            text.replace(u'\n', u"\\n"_s);
            // The marks are wrapped from the inside out, bold first and the link last, so an
            // underlined link reads [_a_](href). Expected strings must nest in this order whatever
            // the order of the tags in the note.
            if (run.bold)
                text = u'*' + text + u'*';
            if (run.italic)
                text = u'/' + text + u'/';
            if (run.underline)
                text = u'_' + text + u'_';
            if (run.strike)
                text = u'~' + text + u'~';
            if (run.href)
                text = u'[' + text + u"]("_s + *run.href + u')';
            // The bar closes each run and so makes run borders visible: "a|b|" and "ab|" are
            // different results even though both read as ab.
            line += text + u'|';
        }
        out.append(line);
    }
    return out.join(u'\n');
}

// Besides the tags, the rows pin the finer rules. An entity is decoded once, so "&amp;lt;" ends as
// the text "&lt;", and one that is unknown or out of range stays as written. A link with a refused
// scheme keeps its text but forms a run of its own without href.
TEST(NoteHtml, Table)
{
    const struct
    {
        QString html;
        QString blocks;
    } cases[] = {
        {u""_s, u""_s},
        {u"<p> </p><div>\n\t</div><br>"_s, u""_s},
        {u"plain text"_s, u"P plain text|"_s},
        {u"<p>one</p>after"_s, u"P one|\nP after|"_s},
        {u"<h2>Title</h2><h3>Sub</h3><p>Body</p>"_s, u"H Title|\nh Sub|\nP Body|"_s},
        {u"<p>a  \n\t b</p>"_s, u"P a b|"_s},
        // Nested lists: the inner ordered list counts from 1 at depth 1, and
        // the outer list's count carries on after it.
        {u"<ul><li>x</li><li>y<ol><li>y1</li><li>y2</li></ol></li><li>z</li></ul>"_s,
            u"B1.0 x|\nB2.0 y|\nN1.1 y1|\nN2.1 y2|\nB3.0 z|"_s},
        {u"<li>loose</li>"_s, u"B loose|"_s},
        {u"</ul></ol><li>x</li>"_s, u"B x|"_s},
        {u"<blockquote><p>said</p><h2>head</h2></blockquote><p>out</p>"_s, u"Q said|\nH head|\nP out|"_s},
        {u"<blockquote></blockquote></blockquote><p>out</p>"_s, u"P out|"_s},
        {u"<p>&amp;lt; &#x41;&#65; &#X41; &bogus; &quot;&apos;&#39;</p>"_s,
            u"P &lt; AA &#X41; &bogus; \"''|"_s},
        {u"<p>&#x110000; &#99999999999999999999; &#0; &#xD800;</p>"_s,
            u"P &#x110000; &#99999999999999999999; &#0; &#xD800;|"_s},
        {u"<p>a&nbsp;b</p>"_s, u"P a\u00a0b|"_s},
        {u"<b><b>x</b></b></b>y"_s, u"P *x*|y|"_s},
        {u"<i>i</i><u>u</u><s>s</s><em>e</em><strong>t</strong>"_s, u"P /i/|_u_|~s~|/e/|*t*|"_s},
        {u"<a href=\"https://a.example/x?a=1&amp;b=2\">web</a>"_s,
            u"P [web](https://a.example/x?a=1&b=2)|"_s},
        {u"<a href='HTTP://A.EXAMPLE'>caps</a>"_s, u"P [caps](HTTP://A.EXAMPLE)|"_s},
        {u"<a HREF = \"mailto:t@a.example\">mail</a>"_s, u"P [mail](mailto:t@a.example)|"_s},
        {u"<a href=\"ftp://a.example\">ftp</a> <a href=\"/rel\">rel</a> <a href=\"javascript:x()\">js</a>"_s,
            u"P ftp| |rel| |js|"_s},
        {u"<a href=\"https://a.example\"><u>a<br>b</u></a>"_s,
            u"P [_a_](https://a.example)|\\n|[_b_](https://a.example)|"_s},
        {u"<span class=\"x\">in <font color=red>span</font></span><table><tr><td>cell</td></tr></table>"_s,
            u"P in |span|cell|"_s},
        // "<d</p>" is a tag named d: the closing p goes with it.
        {u"<p>a < b and c<d</p>"_s, u"P a < b and c|"_s},
        {u"<p>open <b"_s, u"P open <b|"_s},
        // Direction: the attribute wins, else the first strong character.
        {u"<p dir=\"ltr\">مرحبا</p>"_s, u"P مرحبا|"_s},
        {u"<p DIR=RTL>hello</p>"_s, u"P< hello|"_s},
        {u"<p dir=\"auto\">שלום</p>"_s, u"P< שלום|"_s},
        {u"<p>123 שלום</p>"_s, u"P< 123 שלום|"_s},
        {u"<p>नमस्ते سلام</p>"_s, u"P नमस्ते سلام|"_s},
        {u"<p>→ 🙂 سلام</p>"_s, u"P< → 🙂 سلام|"_s},
        // Comments and the bodies of style, script and head are no text.
        {u"<p>a<!-- hidden <b>x</b> -->b</p><!-- open"_s, u"P a|b|"_s},
        {u"<style>p { color: red }</style><script>alert(1)</script><p>text</p>"_s, u"P text|"_s},
        {u"<html><head><title>T</title><STYLE>x</STYLE></head><body><p>body</p></body></html>"_s,
            u"P body|"_s},
        {u"<head><title>open head</title><body>kept</body>"_s, u"P kept|"_s},
        {u"<p>before</p><script>never closed <p>lost</p>"_s, u"P before|"_s},
    };
    for (const auto &row : cases)
        EXPECT_EQ(shape(parseNoteHtml(row.html)), row.blocks) << row.html.toStdString();
}

// Digits, dots and brackets alone decide nothing; the first letter does. Latin or Chinese before
// Hebrew gives false, and U+FB1D checks a Hebrew letter outside the main Hebrew block.
TEST(NoteHtml, StartDetection)
{
    EXPECT_FALSE(startsRtl(u""_s));
    EXPECT_FALSE(startsRtl(u"123 ..."_s));
    EXPECT_TRUE(startsRtl(u"(١٢) نص"_s));
    EXPECT_TRUE(startsRtl(u"\ufb1d"_s));
    EXPECT_FALSE(startsRtl(u"Ab שלום"_s));
    EXPECT_FALSE(startsRtl(u"中文 שלום"_s));
}

TEST(NoteHtml, SpokenTextIsOnePlainLine)
{
    struct Case
    {
        QString text;
        QString spoken;
    };
    // Line breaks, U+2028 among them, become a space. Angle brackets are swapped for the single
    // quotation marks U+2039 and U+203A only where they enclose something like a tag: "a <b" has
    // no closing bracket and stays as it is.
    const Case cases[] = {
        {u"Units first"_s, u"Units first"_s},
        {u"Units first\nthen numbers"_s, u"Units first then numbers"_s},
        {u"one\u2028two"_s, u"one two"_s},
        {u"numbers & signs; <arrows> stay text."_s, u"numbers & signs; \u2039arrows\u203A stay text."_s},
        {u"</b> and <a href=x>"_s, u"\u2039/b\u203A and \u2039a href=x\u203A"_s},
        // Comparisons are no tags.
        {u"x < 3 and y > 2"_s, u"x < 3 and y > 2"_s},
        {u"a <b"_s, u"a <b"_s},
        {u"नमस्ते <शब्द>"_s, u"नमस्ते <शब्द>"_s},
    };
    for (const Case &row : cases)
        EXPECT_EQ(spokenNoteText(row.text), row.spoken) << row.text.toStdString();
}

// Always the same inputs: a failure names its round and can be replayed.
QString randomNote(QRandomGenerator &random)
{
    // Openers and closers are mismatched on purpose, such as h2 with h3 and i with em. &#1114112;
    // is 0x110000, one past the last Unicode code point, and the last two pieces are half a
    // surrogate pair and a null character.
    static const QStringList pieces{u"<p>"_s, u"</p>"_s, u"<div dir=rtl>"_s, u"<h2>"_s, u"</h3>"_s, u"<li>"_s,
        u"</li>"_s, u"<ul>"_s, u"</ul>"_s, u"<ol>"_s, u"</ol>"_s, u"<blockquote>"_s, u"</blockquote>"_s,
        u"<br>"_s, u"<b>"_s, u"</b>"_s, u"<i>"_s, u"</em>"_s, u"<u>"_s, u"</s>"_s,
        u"<a href=\"https://a.example\">"_s, u"<a href='mailto:x'>"_s, u"<a href=javascript:x>"_s, u"</a>"_s,
        u"<!--"_s, u"-->"_s, u"<style>"_s, u"</style>"_s, u"<script>"_s, u"<head>"_s, u"<body>"_s, u"&amp;"_s,
        u"&#x41;"_s, u"&#1114112;"_s, u"&#x"_s, u"&"_s, u"<"_s, u">"_s, u"/"_s, u"\""_s, u"'"_s, u" "_s,
        u"\n"_s, u"text"_s, u"שלום"_s, u"नमस्ते"_s, u"🙂"_s, QString(QChar(0xD800)), QString(QChar(0))};
    QString note;
    const int count = random.bounded(40);
    for (int i = 0; i < count; ++i)
        note += pieces[random.bounded(int(pieces.size()))];
    return note;
}

QString mutated(QString note, QRandomGenerator &random)
{
    // One to six edits. Each works on the result of the one before, so the note can become empty
    // on the way and the cases below must cope with that.
    const int edits = 1 + random.bounded(6);
    for (int i = 0; i < edits; ++i) {
        const int at = note.isEmpty() ? 0 : random.bounded(int(note.size()));
        switch (random.bounded(4)) {
        case 0:
            note.insert(at, QChar(char16_t(random.bounded(0x10000))));
            break;
        case 1:
            note.remove(at, random.bounded(8));
            break;
        case 2:
            // Copies up to 23 characters from elsewhere in the note, which yields doubled and cut
            // tags. The + 1 keeps the range valid for an empty note.
            note.insert(at, note.mid(random.bounded(int(note.size()) + 1), random.bounded(24)));
            break;
        default:
            // Overwriting needs a character to overwrite. The string holds twelve, so the bound of
            // 12 reaches them all but not the terminating null.
            if (!note.isEmpty())
                note[at] = QChar(char16_t(u"<>/&;#\"'= pa"[random.bounded(12)]));
        }
    }
    return note;
}

TEST(NoteHtml, FuzzedNotesParseToSoundBlocks)
{
    // Anchored at the start, so a scheme that merely occurs further along in the address does not
    // pass.
    static const QRegularExpression safeLink(
        u"^(https?:|mailto:)"_s, QRegularExpression::CaseInsensitiveOption);
    const QStringList seeds{
        u"<h2>Motion</h2><p>A <b>body</b> at <i>rest</i>.</p><ul><li>one<ol><li>a</li></ol></li></ul>"_s,
        u"<blockquote><p dir=rtl>שלום <a href=\"https://a.example\">link</a></p></blockquote><!-- c --><style>x</style>"_s,
        u"<p>&amp;&lt;&#x41;&#65;&nbsp;<br><u><s>x</s></u></p>"_s};
    // One generator serves all rounds, so a round's note depends on every draw before it.
    // Replaying a failure means running from the first round, and a changed piece or edit changes
    // the notes that follow.
    QRandomGenerator random(24);
    for (int round = 0; round < 100'000; ++round) {
        // Odd rounds build a note from pieces, even ones damage a seed. With three seeds the even
        // rounds still reach each: 0, 2 and 4 pick seeds 0, 2 and 1. An even number of seeds would
        // leave half of them unused.
        const QString note = round % 2 ? randomNote(random) : mutated(seeds[round % seeds.size()], random);
        const QList<NoteBlock> blocks = parseNoteHtml(note);
        for (const NoteBlock &block : blocks) {
            // ASSERT ends the whole test at the first bad note instead of reporting thousands.
            ASSERT_FALSE(block.text().trimmed().isEmpty()) << round << note.toStdString();
            ASSERT_GE(block.number, 0) << round;
            ASSERT_GE(block.depth, 0) << round;
            for (const NoteRun &run : block.runs) {
                ASSERT_FALSE(run.text.isEmpty()) << round;
                if (run.href) {
                    ASSERT_TRUE(safeLink.match(*run.href).hasMatch()) << round << note.toStdString();
                }
            }
        }
    }
}

TEST(NoteHtml, LargeHostileNotesParseInOnePass)
{
    // Each of these would cost quadratic time to a scanner that looked for a
    // tag's end again at every '<'.
    const QString openTags = u"<b"_s.repeated(500'000);
    // With no '>' anywhere, the whole input stays text in a single paragraph. No time is measured
    // here: a quadratic scan would show only as a very slow run.
    EXPECT_EQ(parseNoteHtml(openTags).size(), 1);
    EXPECT_TRUE(parseNoteHtml(u"<!--"_s.repeated(300'000)).isEmpty());
    // An opening body tag ends the skipped head, so each x is kept, and all of them join one
    // block.
    EXPECT_EQ(parseNoteHtml(u"<head><body>x"_s.repeated(100'000)).size(), 1);
    // The first list has depth 0, so 100,000 nested lists put the item at 99,999; depth is not
    // capped.
    EXPECT_EQ(parseNoteHtml(u"<ul>"_s.repeated(100'000) + u"<li>deep</li>"_s).first().depth, 99'999);
}

} // namespace
