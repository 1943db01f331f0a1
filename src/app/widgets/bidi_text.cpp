#include "bidi_text.h"

#include "bidi_paragraphs.h"

namespace qv {

namespace {

// U+200F RIGHT-TO-LEFT MARK and U+200E LEFT-TO-RIGHT MARK: invisible, they
// set the direction a paragraph lays out in.
QString marked(const QString &text, bool rightToLeft)
{
    return QChar(rightToLeft ? 0x200F : 0x200E) + text;
}

} // namespace

QVariantList BidiTextRules::paragraphs(const QString &text)
{
    QVariantList list;
    for (const BidiParagraph &paragraph : bidiParagraphs(text)) {
        list.append(QVariantMap{
            {QStringLiteral("text"), marked(paragraph.text, paragraph.rightToLeft)},
            {QStringLiteral("rightToLeft"), paragraph.rightToLeft},
            {QStringLiteral("blank"), paragraph.text.trimmed().isEmpty()},
        });
    }
    return list;
}

QString BidiTextRules::joined(const QString &text)
{
    const QString joined = joinedParagraphs(text);
    return marked(joined, textDirectionOf(joined) == Qt::RightToLeft);
}

bool BidiTextRules::rightToLeft(const QString &text)
{
    return textDirectionOf(joinedParagraphs(text)) == Qt::RightToLeft;
}

} // namespace qv
