#include "bidi_paragraphs.h"

#include <QRegularExpression>

namespace qv {

namespace {

enum class Strong { None, LeftToRight, RightToLeft };

Strong strongDirection(QChar::Direction direction)
{
    switch (direction) {
    case QChar::DirL:
        return Strong::LeftToRight;
    case QChar::DirR:
    case QChar::DirAL:
        return Strong::RightToLeft;
    default:
        return Strong::None;
    }
}

// The direction of a word's first letter that has one.
Strong firstStrong(QStringView word)
{
    for (auto it = word.cbegin(); it != word.cend(); ++it) {
        const char32_t code = it->isHighSurrogate() && it + 1 != word.cend() && (it + 1)->isLowSurrogate()
            ? QChar::surrogateToUcs4(*it, *(it + 1))
            : it->unicode();
        if (code > 0xFFFF)
            ++it;
        if (const Strong strong = strongDirection(QChar::direction(code)); strong != Strong::None)
            return strong;
    }
    return Strong::None;
}

} // namespace

bool readsRightToLeft(const QString &text)
{
    static const QRegularExpression space(
        QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    int rightToLeft = 0;
    int counted = 0;
    for (const QString &word : text.split(space, Qt::SkipEmptyParts)) {
        switch (firstStrong(word)) {
        case Strong::RightToLeft:
            ++rightToLeft;
            ++counted;
            break;
        case Strong::LeftToRight:
            ++counted;
            break;
        case Strong::None:
            break;
        }
    }
    return counted > 0 && rightToLeft > 0.4 * counted;
}

QList<BidiParagraph> bidiParagraphs(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r?\\n"));
    QList<BidiParagraph> paragraphs;
    for (const QString &piece : text.trimmed().split(lineBreak))
        paragraphs.append({piece, readsRightToLeft(piece)});
    return paragraphs;
}

QString joinedParagraphs(const QString &text)
{
    static const QRegularExpression lineBreak(
        QStringLiteral("\\s*\\n\\s*"), QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).replace(lineBreak, QStringLiteral(" ")).trimmed();
}

} // namespace qv
