#include "features/assignments/markup_rules.h"

#include <QStringView>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

// The rules are matched by hand rather than by regular expressions: the
// whitespace and line-terminator sets they need are not those of the regex
// engine, whose "\s" and "." differ outside ASCII and whose "$" also matches
// before a final line break.
namespace qv {

namespace {

// Whitespace as the markup counts it.
bool markupIsSpace(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680
        || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F
        || u == 0x3000 || u == 0xFEFF;
}

// Characters that end a line: no mark or rule reaches past one.
bool markupEndsLine(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029;
}

QString markupTrimmedEnd(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && markupIsSpace(line.at(end - 1)))
        --end;
    return line.first(end);
}

QString markupTrimmedStart(const QString &line)
{
    qsizetype start = 0;
    while (start < line.size() && markupIsSpace(line.at(start)))
        ++start;
    return line.sliced(start);
}

// The text after a rule's prefix that ends at `from`: at least one
// whitespace character, then the rest of the line, which must hold no line
// terminator. None when the line does not go on that way.
std::optional<QString> markupRestAfter(const QString &line, qsizetype from)
{
    qsizetype at = from;
    while (at < line.size() && markupIsSpace(line.at(at)))
        ++at;
    if (at == from)
        return std::nullopt;
    const QString rest = line.sliced(at);
    if (std::any_of(rest.cbegin(), rest.cend(), markupEndsLine))
        return std::nullopt;
    return rest;
}

std::optional<MarkupHeading> markupHeadingOf(const QString &line)
{
    qsizetype hashes = 0;
    while (hashes < line.size() && line.at(hashes) == u'#')
        ++hashes;
    if (hashes < 1 || hashes > 3)
        return std::nullopt;
    const std::optional<QString> text = markupRestAfter(line, hashes);
    if (!text)
        return std::nullopt;
    return MarkupHeading{int(hashes), *text};
}

std::optional<QString> markupBulletOf(const QString &line)
{
    if (line.isEmpty() || !u"-*+"_s.contains(line.front()))
        return std::nullopt;
    return markupRestAfter(line, 1);
}

std::optional<QString> markupNumberedOf(const QString &line)
{
    qsizetype digits = 0;
    while (digits < line.size() && line.at(digits) >= u'0' && line.at(digits) <= u'9')
        ++digits;
    if (digits == 0 || digits == line.size() || (line.at(digits) != u'.' && line.at(digits) != u')'))
        return std::nullopt;
    return markupRestAfter(line, digits + 1);
}

// Where the first "**" (`width` 2) or "*" (`width` 1) that closes a mark
// opened at `open` stands: the marked text between is at least one
// character long and holds no line terminator. -1 when nothing closes it.
qsizetype markupCloseOf(const QString &text, qsizetype open, qsizetype width)
{
    for (qsizetype at = open + width; at < text.size(); ++at) {
        if (markupEndsLine(text.at(at)))
            return -1;
        if (at > open + width && QStringView(text).sliced(at).startsWith(QStringView(u"**").first(width)))
            return at;
    }
    return -1;
}

} // namespace

QList<MarkupBlock> parseMarkup(const QString &text)
{
    QList<MarkupBlock> blocks;
    QStringList paragraph;
    std::optional<QStringList> list;
    bool ordered = false;
    const auto flushParagraph = [&] {
        if (!paragraph.isEmpty())
            blocks.append(MarkupParagraph{paragraph.join(u'\n')});
        paragraph.clear();
    };
    const auto flushList = [&] {
        if (list && !list->isEmpty())
            blocks.append(MarkupList{ordered, *list});
        list.reset();
    };
    QString source = text;
    source.replace(u"\r\n"_s, u"\n"_s);
    for (const QString &raw : source.split(u'\n')) {
        const QString line = markupTrimmedEnd(raw);
        const QString trimmed = markupTrimmedStart(line);
        if (trimmed.isEmpty()) {
            flushParagraph();
            flushList();
            continue;
        }
        if (std::optional<MarkupHeading> heading = markupHeadingOf(trimmed)) {
            flushParagraph();
            flushList();
            blocks.append(*heading);
            continue;
        }
        const std::optional<QString> bullet = markupBulletOf(trimmed);
        const std::optional<QString> numbered = markupNumberedOf(trimmed);
        if (!bullet && !numbered) {
            flushList();
            paragraph.append(line);
            continue;
        }
        flushParagraph();
        const bool itemOrdered = numbered.has_value();
        if (list && ordered != itemOrdered)
            flushList();
        ordered = itemOrdered;
        if (!list)
            list.emplace();
        list->append(numbered ? *numbered : *bullet);
    }
    flushParagraph();
    flushList();
    return blocks;
}

QList<MarkupRun> spans(const QString &text)
{
    QList<MarkupRun> runs;
    qsizetype plainFrom = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text.at(at) != u'*') {
            ++at;
            continue;
        }
        // Bold is tried first, so "**a**" is bold and never an italic "*a".
        qsizetype width = 2;
        qsizetype close = QStringView(text).sliced(at).startsWith(u"**") ? markupCloseOf(text, at, 2) : -1;
        if (close < 0) {
            width = 1;
            close = markupCloseOf(text, at, 1);
        }
        if (close < 0) {
            ++at;
            continue;
        }
        if (at > plainFrom)
            runs.append({text.sliced(plainFrom, at - plainFrom), MarkupStyle::Plain});
        runs.append({text.sliced(at + width, close - at - width),
            width == 2 ? MarkupStyle::Bold : MarkupStyle::Italic});
        at = close + width;
        plainFrom = at;
    }
    if (plainFrom < text.size())
        runs.append({text.sliced(plainFrom), MarkupStyle::Plain});
    return runs;
}

QString markupRichText(const QString &text)
{
    QString html = u"<span style=\"white-space:pre-wrap\">"_s;
    for (const MarkupRun &run : spans(text)) {
        const QString escaped = run.text.toHtmlEscaped().replace(u'\n', u"<br/>"_s);
        switch (run.style) {
        case MarkupStyle::Plain:
            html += escaped;
            break;
        case MarkupStyle::Bold:
            html += u"<b>"_s + escaped + u"</b>"_s;
            break;
        case MarkupStyle::Italic:
            html += u"<i>"_s + escaped + u"</i>"_s;
            break;
        }
    }
    return html + u"</span>"_s;
}

QString markupListMarker(bool ordered, int index)
{
    return ordered ? QString::number(index + 1) + u'.' : u"•"_s;
}

} // namespace qv
