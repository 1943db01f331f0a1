#include "api/safe_file_name.h"

#include <QTextBoundaryFinder>

namespace qv {

namespace {

constexpr qsizetype kMaxBytes = 255;
// An ending this long or longer is no file type worth keeping whole.
constexpr qsizetype kMaxEndingBytes = 20;

bool isControl(char32_t c)
{
    const auto category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format
        || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// Without control characters and without halves of surrogate pairs.
QString cleaned(QStringView text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (!isControl(QChar::surrogateToUcs4(c, text[i + 1]))) {
                clean.append(c);
                clean.append(text[i + 1]);
            }
            ++i;
        } else if (!c.isSurrogate() && !isControl(c.unicode())) {
            clean.append(c);
        }
    }
    return clean;
}

// Bytes of UTF-8 for text that holds no lone surrogates.
qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (const QChar c : text) {
        // Each half of a pair stands for two of the pair's four bytes.
        bytes += c.isSurrogate() ? 2 : c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
    }
    return bytes;
}

// The longest start of `text` within `budget` bytes of UTF-8 that ends where
// a character (a letter with its marks, an emoji sequence) ends.
QString headWithin(const QString &text, qsizetype budget)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    qsizetype bytes = 0;
    for (qsizetype next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
        // After a Devanagari letter the finder also reports the middle of a
        // surrogate pair; no character ends there.
        if (next < text.size() && text[next].isLowSurrogate())
            continue;
        bytes += utf8Length(QStringView(text).sliced(end, next - end));
        if (bytes > budget)
            break;
        end = next;
    }
    return text.left(end);
}

} // namespace

QString safeFileName(QStringView name, const QString &fallback)
{
    const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    QString clean = cleaned(name.mid(slash + 1)).trimmed();

    if (utf8Length(clean) > kMaxBytes) {
        const qsizetype dot = clean.lastIndexOf(u'.');
        const QString ending = dot > 0 ? clean.mid(dot) : QString();
        const qsizetype endingBytes = utf8Length(ending);
        const bool keepEnding = !ending.isEmpty() && endingBytes < kMaxEndingBytes;
        clean = keepEnding ? headWithin(clean.left(dot), kMaxBytes - endingBytes) + ending
                           : headWithin(clean, kMaxBytes);
    }

    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String(".."))
        return fallback;
    return clean;
}

} // namespace qv
