/*
 * Turns note markup into a flat list of styled blocks, with helpers for character references,
 * spoken text and text direction. parse() walks the markup once, handing the text between tags to
 * text() and each tag to tag(). Both work on shared state: text() collects runs for the block
 * being built, while tag() changes the styles, lists and quotes and calls flush() at block
 * borders. flush() turns the collected runs into a block and resets what belongs to that block
 * alone, so it has to run before the state of the next block is set.
 */
#include "features/material/note_html.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {
namespace {

bool isHtmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool isTagNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
}

// Unlike isHtmlSpace, this counts a no-break space as blank, so a paragraph holding just &nbsp;
// gives no block. Empty text is blank too.
bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The reference at `at` (which holds '&'): its text and where it ends, or
// none when no reference starts there.
std::optional<std::pair<QString, qsizetype>> referenceAt(QStringView text, qsizetype at)
{
    // The names carry their semicolon and match by exact case, so "&amp" without one stays as
    // written.
    static const struct
    {
        QStringView name;
        QStringView value;
    } named[] = {
        {u"amp;", u"&"},
        {u"lt;", u"<"},
        {u"gt;", u">"},
        {u"quot;", u"\""},
        {u"apos;", u"'"},
        {u"nbsp;", u"\u00a0"},
    };
    const QStringView rest = text.mid(at + 1);
    for (const auto &entry : named) {
        if (rest.startsWith(entry.name))
            return std::pair(entry.value.toString(), at + 1 + entry.name.size());
    }
    if (!rest.startsWith(u'#'))
        return std::nullopt;
    const bool hex = rest.size() > 1 && rest[1] == u'x';
    // For "&#x41;" at 0, rest is "#x41;": the digits start at 2, the loop stops on the semicolon
    // at 4 with the value 4 * 16 + 1 = 65, and the reference ends at 0 + 1 + 4 + 1 = 6.
    qsizetype i = hex ? 2 : 1;
    const qsizetype digitsStart = i;
    // Past the Unicode range the value stops growing: such a reference
    // stays as written.
    char32_t value = 0;
    bool tooLarge = false;
    for (; i < rest.size(); ++i) {
        const int digit = hex
            ? hexValue(rest[i])
            : (rest[i].isDigit() && rest[i].unicode() < 128 ? rest[i].unicode() - u'0' : -1);
        if (digit < 0)
            break;
        // Digits past the limit are still read, so that the end of the reference is found, but no
        // longer added, so the value can't wrap round to a valid character.
        if (!tooLarge) {
            value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
            tooLarge = value > 0x10FFFF;
        }
    }
    if (i == digitsStart || i >= rest.size() || rest[i] != u';')
        return std::nullopt;
    const qsizetype end = at + 1 + i + 1;
    if (tooLarge || value == 0 || (value >= 0xD800 && value <= 0xDFFF))
        return std::pair(text.mid(at, end - at).toString(), end);
    return std::pair(QString::fromUcs4(&value, 1), end);
}

// One list that is still open; next is the number its next item gets.
struct OpenList
{
    int next = 1;
    bool ordered = false;
};

// Holds the state of one pass. parse() moves the blocks out at the end, so each note gets a new
// parser.
class NoteParser
{
public:
    QList<NoteBlock> parse(const QString &html);

private:
    void text(QStringView raw);
    void tag(bool closing, const QString &name, QStringView attributes);
    void flush();
    void addRun(QString text, bool underline, bool strike, std::optional<QString> href);

    QList<NoteBlock> m_blocks;
    QList<NoteRun> m_runs;
    NoteBlockKind m_kind = NoteBlockKind::Paragraph;
    // The direction given by the block's dir attribute. Unset or "auto" leaves the choice to
    // startsRtl in flush().
    std::optional<QString> m_dir;
    // The styles are depths, not flags: after "<b><strong>x</b>" the depth is still 1, so the text
    // that follows stays bold.
    int m_bold = 0;
    int m_italic = 0;
    int m_underline = 0;
    int m_strike = 0;
    std::optional<QString> m_link;
    int m_quote = 0;
    QList<OpenList> m_lists;
    // The number for the block being built; flush() puts it back to 0, so that text after an item
    // doesn't inherit it.
    int m_number = 0;
};

// Where the dropped body of a <style>, <script> or <head> element ends (the
// position after it), from `from` on.
qsizetype endOfDropped(const QString &html, const QString &name, qsizetype from)
{
    qsizetype limit = html.size();
    if (name == u"head"_s) {
        // A head left open ends where the body starts, so the note's text
        // is not lost with it.
        const qsizetype body = html.indexOf(u"<body"_s, from, Qt::CaseInsensitive);
        if (body >= 0)
            limit = body;
    }
    // The search stops at the limit, so a closing tag inside the body can't move the end of an
    // open head past the note's text. Without a closing tag, the drop runs to the limit.
    const qsizetype close
        = QStringView(html).first(limit).indexOf(QString(u"</"_s + name), from, Qt::CaseInsensitive);
    if (close < 0)
        return limit;
    const qsizetype gt = html.indexOf(u'>', close);
    return gt < 0 ? html.size() : gt + 1;
}

QList<NoteBlock> NoteParser::parse(const QString &html)
{
    const qsizetype n = html.size();
    // textStart marks the first character not yet handed to text(), at the place where the search
    // for '<' goes on. They part when a '<' starts no tag: in "3 < 5" at moves past the bracket
    // while textStart stays, so the bracket is kept as text.
    qsizetype textStart = 0;
    qsizetype at = 0;
    qsizetype gt = -1;
    while (at < n) {
        const qsizetype lt = html.indexOf(u'<', at);
        if (lt < 0)
            break;
        if (QStringView(html).mid(lt).startsWith(u"<!--")) {
            text(QStringView(html).mid(textStart, lt - textStart));
            const qsizetype end = html.indexOf(u"-->"_s, lt + 4);
            // A comment left open swallows the rest of the note.
            at = textStart = end < 0 ? n : end + 3;
            continue;
        }
        qsizetype p = lt + 1;
        const bool closing = p < n && html[p] == u'/';
        if (closing)
            ++p;
        const qsizetype nameStart = p;
        while (p < n && isTagNameChar(html[p]))
            ++p;
        if (p == nameStart) {
            at = lt + 1;
            continue;
        }
        if (gt < p)
            gt = html.indexOf(u'>', p);
        // Without a '>' further on no tag can follow: the rest is text.
        if (gt < 0)
            break;
        text(QStringView(html).mid(textStart, lt - textStart));
        const QString name = html.mid(nameStart, p - nameStart).toLower();
        at = textStart = gt + 1;
        if (!closing && (name == u"style"_s || name == u"script"_s || name == u"head"_s)) {
            at = textStart = endOfDropped(html, name, gt + 1);
            continue;
        }
        tag(closing, name, QStringView(html).mid(p, gt - p));
    }
    text(QStringView(html).mid(textStart));
    // Ends the last block, which may have no closing tag.
    flush();
    return std::move(m_blocks);
}

// Spaces are collapsed before references are decoded, so spacing written as references, such as
// "&#32;&#32;", keeps its full width.
void NoteParser::text(QStringView raw)
{
    if (raw.isEmpty())
        return;
    QString collapsed;
    collapsed.reserve(raw.size());
    bool inSpace = false;
    for (const QChar c : raw) {
        if (isHtmlSpace(c)) {
            if (!inSpace)
                collapsed.append(u' ');
            inSpace = true;
        } else {
            collapsed.append(c);
            inSpace = false;
        }
    }
    QString decoded = decodeNoteEntities(collapsed);
    // Blank text before a block's first run is only the gap between tags. Later it is kept, since
    // in "<b>a</b> <i>b</i>" it parts two words.
    if (decoded.isEmpty() || (m_runs.isEmpty() && isBlank(decoded)))
        return;
    addRun(std::move(decoded), m_underline > 0, m_strike > 0, m_link);
}

// Underline, strike and link are passed in rather than read from the state because a <br> run
// takes none of them: a line break is neither decorated nor part of a link.
void NoteParser::addRun(QString text, bool underline, bool strike, std::optional<QString> href)
{
    m_runs.append(NoteRun{std::move(text), m_bold > 0, m_italic > 0, underline, strike, std::move(href)});
}

void NoteParser::tag(bool closing, const QString &name, QStringView attributes)
{
    static const QRegularExpression hrefPattern(
        uR"re(href\s*=\s*(?:"([^"]*)"|'([^']*)'))re"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dirPattern(
        uR"re(dir\s*=\s*["']?(rtl|ltr|auto))re"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression linkScheme(
        u"^(https?:|mailto:)"_s, QRegularExpression::CaseInsensitiveOption);

    // A surplus closing tag takes a depth to -1 here; the clamps at the end of tag() bring it back
    // to 0 before any text reads it.
    const auto step = [closing](int &depth) { depth += closing ? -1 : 1; };
    if (name == u"p"_s || name == u"div"_s || name == u"h2"_s || name == u"h3"_s || name == u"li"_s) {
        // Comes first, as flush() stores and then resets the kind, direction and number, which the
        // lines below set for the new block.
        flush();
        if (!closing) {
            if (name == u"h2"_s)
                m_kind = NoteBlockKind::Heading;
            else if (name == u"h3"_s)
                m_kind = NoteBlockKind::Subheading;
            else if (name == u"li"_s)
                m_kind = !m_lists.isEmpty() && m_lists.last().ordered ? NoteBlockKind::Numbered
                                                                      : NoteBlockKind::Bullet;
            else
                m_kind = NoteBlockKind::Paragraph;
            const QRegularExpressionMatch dir = dirPattern.match(attributes.toString());
            if (dir.hasMatch())
                m_dir = dir.captured(1).toLower();
            // Each open list counts for itself. In "<ol><li>a<ul><li>b</ul><li>c</ol>" a gets 1, b
            // gets 1 from the inner list, and c gets 2 because the outer count was kept on the
            // stack.
            if (name == u"li"_s && !m_lists.isEmpty())
                m_number = m_lists.last().next++;
        }
    } else if (name == u"ul"_s || name == u"ol"_s) {
        // Runs before the stack changes, so that the text collected so far gets the depth of the
        // list it stood in.
        flush();
        if (!closing)
            m_lists.append(OpenList{1, name == u"ol"_s});
        else if (!m_lists.isEmpty())
            m_lists.removeLast();
    } else if (name == u"blockquote"_s) {
        flush();
        m_quote = std::max(0, m_quote + (closing ? -1 : 1));
    } else if (name == u"br"_s) {
        addRun(u"\n"_s, false, false, std::nullopt);
    } else if (name == u"strong"_s || name == u"b"_s) {
        step(m_bold);
    } else if (name == u"em"_s || name == u"i"_s) {
        step(m_italic);
    } else if (name == u"u"_s) {
        step(m_underline);
    } else if (name == u"s"_s) {
        step(m_strike);
    } else if (name == u"a"_s) {
        // Links don't nest: an opening <a> ends the one before it, even if its own address is then
        // refused.
        m_link.reset();
        if (!closing) {
            const QRegularExpressionMatch href = hrefPattern.match(attributes.toString());
            QString value;
            // An unmatched group starts at -1, which tells a missing double-quoted value from an
            // empty one.
            if (href.hasMatch())
                value = href.capturedStart(1) >= 0 ? href.captured(1) : href.captured(2);
            // Decoded before the scheme is checked, so the test sees the very address that is
            // stored.
            value = decodeNoteEntities(value);
            if (linkScheme.match(value).hasMatch())
                m_link = value;
        }
    }
    m_bold = std::max(0, m_bold);
    m_italic = std::max(0, m_italic);
    m_underline = std::max(0, m_underline);
    m_strike = std::max(0, m_strike);
}

// Closes the block being built. Blank content yields no block, yet the state is reset all the
// same, so nothing leaks into the next one.
void NoteParser::flush()
{
    QString joined;
    for (const NoteRun &run : std::as_const(m_runs))
        joined += run.text;
    if (!isBlank(joined)) {
        NoteBlock block;
        // Headings and list items inside a quote keep their own kind; just plain paragraphs become
        // quotes.
        block.kind = m_quote > 0 && m_kind == NoteBlockKind::Paragraph ? NoteBlockKind::Quote : m_kind;
        block.runs = m_runs;
        block.rtl = m_dir == u"rtl"_s ? true : m_dir == u"ltr"_s ? false : startsRtl(joined);
        block.number = m_number;
        block.depth = m_lists.isEmpty() ? 0 : int(m_lists.size()) - 1;
        m_blocks.append(std::move(block));
    }
    m_runs.clear();
    m_kind = NoteBlockKind::Paragraph;
    m_dir.reset();
    m_number = 0;
}

} // namespace

QString NoteBlock::text() const
{
    QString joined;
    for (const NoteRun &run : runs)
        joined += run.text;
    return joined;
}

QList<NoteBlock> parseNoteHtml(const QString &html)
{
    return NoteParser().parse(html);
}

// Works in one pass and never reads its own output again, so "&amp;lt;" becomes "&lt;" and not
// "<".
QString decodeNoteEntities(const QString &text)
{
    qsizetype amp = text.indexOf(u'&');
    if (amp < 0)
        return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype from = 0;
    while (amp >= 0) {
        if (const auto reference = referenceAt(text, amp)) {
            decoded += QStringView(text).mid(from, amp - from);
            decoded += reference->first;
            from = reference->second;
            amp = text.indexOf(u'&', from);
        } else {
            // from stays where it was, so this '&' is copied along with the text around it.
            amp = text.indexOf(u'&', amp + 1);
        }
    }
    decoded += QStringView(text).mid(from);
    return decoded;
}

QString spokenNoteText(const QString &text)
{
    // Possessive: each "<" looks no further than the next bracket, so a long
    // note costs time in step with its length.
    static const QRegularExpression tagLike(QStringLiteral("<(\\s*+/?\\s*+[A-Za-z][^<>]*+)>"));
    QString spoken = text;
    spoken.replace(u'\n', u' ');
    spoken.replace(QChar::LineSeparator, u' ');
    // The pattern wants a letter after the bracket, spaces and a slash aside, so "3 < 5" stays as
    // it is.
    spoken.replace(tagLike, QStringLiteral("\u2039\\1\u203A"));
    return spoken;
}

bool startsRtl(const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        // Joins a surrogate pair into one code point, as the ranges below reach beyond U+FFFF; a
        // lone surrogate is tested as it stands.
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
        // Has to come before the next test, which would take these symbols and emoji for
        // left-to-right letters because they lie above U+0900.
        if ((c >= 0x2000 && c <= 0x2BFF) || c >= 0x1F000)
            continue;
        if (c >= 0x0900 || QChar::toLower(c) != QChar::toUpper(c))
            return false;
    }
    // Text without any strong character, such as "123", counts as left to right.
    return false;
}

} // namespace qv
