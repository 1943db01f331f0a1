#include "features/assignments/markup_rules.h"
#include "print_qstring.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace qv {

// A run in failure messages: its style and its text.
void PrintTo(const MarkupRun &run, std::ostream *out)
{
    static constexpr const char *styles[] = {"plain", "bold", "italic"};
    *out << styles[int(run.style)] << " \"" << run.text.toStdString() << '"';
}

} // namespace qv

namespace {

// A block in a short readable form, so a table of cases can name whole
// outcomes: "h2 word", "p text", "ol a|b", "ul a|b"; a list also shows each
// item's marker: "ol 1.a|2.b".
QString markupTestShow(const MarkupBlock &block)
{
    if (const auto *heading = std::get_if<MarkupHeading>(&block))
        return u"h%1 "_s.arg(heading->level) + heading->text;
    if (const auto *paragraph = std::get_if<MarkupParagraph>(&block))
        return u"p "_s + paragraph->text;
    const auto &list = std::get<MarkupList>(block);
    QStringList items;
    for (qsizetype i = 0; i < list.items.size(); ++i)
        items.append(markupListMarker(list.ordered, int(i)) + list.items.at(i));
    return (list.ordered ? u"ol "_s : u"ul "_s) + items.join(u'|');
}

QStringList markupTestShowAll(const QString &source)
{
    QStringList shown;
    for (const MarkupBlock &block : parseMarkup(source))
        shown.append(markupTestShow(block));
    return shown;
}

TEST(MarkupBlocks, ParseLineByLine)
{
    struct Case
    {
        QString source;
        QStringList blocks;
    };
    const Case cases[] = {
        {u""_s, {}},
        {u"  \n\t\n \u3000\uFEFF"_s, {}},
        // The numbers written are dropped; the list numbers its items.
        {u"3) first\n7. second"_s, {u"ol 1.first|2.second"_s}},
        {u"1. one\n\n2. two"_s, {u"ol 1.one"_s, u"ol 1.two"_s}},
        {u"- a\n1. b\n+ c"_s, {u"ul •a"_s, u"ol 1.b"_s, u"ul •c"_s}},
        {u"- a\n* b\n+ c"_s, {u"ul •a|•b|•c"_s}},
        // Indentation nests nothing.
        {u"- a\n    - b\n  2) c"_s, {u"ul •a|•b"_s, u"ol 1.c"_s}},
        {u"#word\n#### four"_s, {u"p #word\n#### four"_s}},
        {u"## word"_s, {u"h2 word"_s}},
        {u"  # word"_s, {u"h1 word"_s}},
        {u"###\tthree  deep  "_s, {u"h3 three  deep"_s}},
        {u"#"_s, {u"p #"_s}},
        {u"-\n-   "_s, {u"p -\n-"_s}},
        {u"1.\n2)x"_s, {u"p 1.\n2)x"_s}},
        {u"line\n  indented"_s, {u"p line\n  indented"_s}},
        {u"- a\n# Head\n- b"_s, {u"ul •a"_s, u"h1 Head"_s, u"ul •b"_s}},
        {u"text\n- item\nmore"_s, {u"p text"_s, u"ul •item"_s, u"p more"_s}},
        {u"one\n\ntwo"_s, {u"p one"_s, u"p two"_s}},
        {u"a\r\n- b\r\n\r\n## c\r\n"_s, {u"p a"_s, u"ul •b"_s, u"h2 c"_s}},
        // Whitespace beyond ASCII separates a mark from its text.
        {u"-\u00A0a\n1.\u2003b"_s, {u"ul •a"_s, u"ol 1.b"_s}},
        // A lone carriage return stays inside its line, where no rule reaches
        // past it.
        {u"- a\rb"_s, {u"p - a\rb"_s}},
        {u"<b>not bold</b> & co"_s, {u"p <b>not bold</b> & co"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(markupTestShowAll(c.source), c.blocks) << c.source.toStdString();
}

TEST(MarkupRuns, SplitPlainBoldAndItalic)
{
    using enum MarkupStyle;
    struct Case
    {
        QString text;
        QList<MarkupRun> runs;
    };
    const Case cases[] = {
        {u""_s, {}},
        {u"plain words"_s, {{u"plain words"_s, Plain}}},
        {u"**Read** the *notes*"_s, {{u"Read"_s, Bold}, {u" the "_s, Plain}, {u"notes"_s, Italic}}},
        // Everything between two single asterisks is italic, spaces included.
        {u"a * b * c"_s, {{u"a "_s, Plain}, {u" b "_s, Italic}, {u" c"_s, Plain}}},
        {u"a ** b"_s, {{u"a ** b"_s, Plain}}},
        {u"5 * 3"_s, {{u"5 * 3"_s, Plain}}},
        {u"**"_s, {{u"**"_s, Plain}}},
        // Runs do not nest: a single asterisk inside bold stays.
        {u"**a*b**"_s, {{u"a*b"_s, Bold}}},
        {u"****"_s, {{u"*"_s, Italic}, {u"*"_s, Plain}}},
        // A mark never spans a line break.
        {u"*open\nclose*"_s, {{u"*open\nclose*"_s, Plain}}},
        // The closing "**" cannot close the bold across the break, so its
        // second asterisk opens an italic that the next one closes.
        {u"**a\nb** *c*"_s, {{u"**a\nb"_s, Plain}, {u"* "_s, Italic}, {u"c*"_s, Plain}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(spans(c.text), c.runs) << c.text.toStdString();
}

TEST(MarkupRichText, EscapesTheSourceAndTagsOnlyTheRuns)
{
    const QString open = u"<span style=\"white-space:pre-wrap\">"_s;
    const QString close = u"</span>"_s;
    struct Case
    {
        QString text;
        QString html;
    };
    const Case cases[] = {
        {u"**<script>x</script>** & *\"q\"*"_s,
            u"<b>&lt;script&gt;x&lt;/script&gt;</b> &amp; <i>&quot;q&quot;</i>"_s},
        {u"<i>not italic</i>"_s, u"&lt;i&gt;not italic&lt;/i&gt;"_s},
        {u"line\n  indented"_s, u"line<br/>  indented"_s},
        {u""_s, u""_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(markupRichText(c.text), open + c.html + close) << c.text.toStdString();

    // As a view lays it out: the break stays one line break, the indent
    // stays, and a tag in the source is text.
    QTextDocument document;
    document.setHtml(markupRichText(u"line\n  indented **<b>x</b>**"_s));
    EXPECT_EQ(document.toPlainText(), u"line\n  indented <b>x</b>"_s);
}

} // namespace
