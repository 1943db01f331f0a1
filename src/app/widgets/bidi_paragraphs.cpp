/*
 * Judges writing direction by counting words, and cuts text into paragraphs for layout. Each code
 * unit is classed, the first classed unit decides its word, and the words together decide the
 * text. bidiParagraphs runs that judgement per line, while joinedParagraphs only flattens white
 * space and leaves the direction to its caller. The functions share nothing but constant patterns.
 */
#include "bidi_paragraphs.h"

#include <QRegularExpression>

namespace qv {

namespace {

enum class BidiLetter { Neutral, LeftToRight, RightToLeft };

// Code units, not characters: a surrogate is a left-to-right letter, so an
// emoji counts as a left-to-right word.
BidiLetter bidiLetterOf(char16_t unit)
{
    if ((unit >= 0x0591 && unit <= 0x07FF) || (unit >= 0xFB1D && unit <= 0xFDFD)
        || (unit >= 0xFE70 && unit <= 0xFEFC))
        return BidiLetter::RightToLeft;
    if ((unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= 0x00C0 && unit <= 0x00D6)
        || (unit >= 0x00D8 && unit <= 0x00F6) || (unit >= 0x00F8 && unit <= 0x02B8)
        || (unit >= 0x0300 && unit <= 0x0590) || (unit >= 0x0800 && unit <= 0x1FFF)
        || (unit >= 0x2C00 && unit <= 0xFB1C) || (unit >= 0xFDFE && unit <= 0xFE6F) || unit >= 0xFEFD)
        return BidiLetter::LeftToRight;
    return BidiLetter::Neutral;
}

BidiLetter bidiFirstLetter(QStringView word)
{
    // Leading digits and punctuation are skipped, so "(abc" is judged by its "a".
    for (const QChar unit : word) {
        if (const BidiLetter letter = bidiLetterOf(unit.unicode()); letter != BidiLetter::Neutral)
            return letter;
    }
    return BidiLetter::Neutral;
}

} // namespace

Qt::LayoutDirection textDirectionOf(QStringView text)
{
    static const QRegularExpression space(
        QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    int rightToLeft = 0;
    int counted = 0;
    for (const QStringView word : text.split(space, Qt::SkipEmptyParts)) {
        const BidiLetter first = bidiFirstLetter(word);
        if (first == BidiLetter::RightToLeft) {
            ++rightToLeft;
            ++counted;
        } else if (word.startsWith(u"http://")) {
            continue;
        } else if (first == BidiLetter::LeftToRight) {
            ++counted;
        }
    }
    // The comparison is strict: 2 of 5 counted words give 2 > 2.0, so left to right, while 3 of 5
    // turn the text. With nothing counted it stays left to right.
    return counted > 0 && rightToLeft > 0.4 * counted ? Qt::RightToLeft : Qt::LeftToRight;
}

QList<BidiParagraph> bidiParagraphs(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r?\\n"));
    QList<BidiParagraph> paragraphs;
    // Empty pieces are kept, so blank lines survive as paragraphs and empty text still gives one
    // empty paragraph.
    for (const QString &piece : text.trimmed().split(lineBreak))
        paragraphs.append({piece, textDirectionOf(piece) == Qt::RightToLeft});
    return paragraphs;
}

QString joinedParagraphs(const QString &text)
{
    // White space here includes line feeds, so "a \n\n b" is a single match and becomes "a b".
    static const QRegularExpression lineBreak(
        QStringLiteral("\\s*\\n\\s*"), QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).replace(lineBreak, QStringLiteral(" ")).trimmed();
}

} // namespace qv
