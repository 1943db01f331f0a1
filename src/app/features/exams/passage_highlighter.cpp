/*
 * Paints a background behind chosen character ranges of a text document. Setting the document
 * hands its underlying QTextDocument to Qt's highlighter, and setting ranges reruns the
 * highlighting. Qt then calls highlightBlock for one block at a time, which shifts the ranges to
 * block positions and formats the spans marked as highlighted.
 */
#include "features/exams/passage_highlighter.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextDocument>

namespace qv {

PassageHighlighter::PassageHighlighter(QObject *parent) : QSyntaxHighlighter(parent) { }

void PassageHighlighter::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    m_document = document;
    QSyntaxHighlighter::setDocument(document ? document->textDocument() : nullptr);
    Q_EMIT documentChanged();
}

void PassageHighlighter::setRanges(const QList<CharRange> &ranges)
{
    if (m_ranges == ranges)
        return;
    m_ranges = ranges;
    rehighlight();
    Q_EMIT rangesChanged();
}

void PassageHighlighter::highlightBlock(const QString &text)
{
    const int blockStart = currentBlock().position();
    // The ranges count in the whole text; each block marks its own part.
    QList<CharRange> local;
    // With a block at 100, a range from 90 to 110 becomes -10 to 10, so local bounds can be
    // negative or exceed the block's length.
    for (const CharRange &range : m_ranges)
        local.append(CharRange{range.start - blockStart, range.end - blockStart});
    QTextCharFormat marked;
    marked.setBackground(QColor(0xFF, 0xF0, 0x9E));
    for (const TextSpan &span : highlightSpans(int(text.size()), local)) {
        if (span.highlighted)
            setFormat(span.start, span.end - span.start, marked);
    }
}

} // namespace qv
