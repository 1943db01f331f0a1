/*
 * Draws one note block through a QTextLayout and reports clicks on its links. Changes to the
 * block, the width or any style but the text colour go through relayout(), which rebuilds the
 * layout and sets the implicit height; paint() then just draws what is there. Link lookup maps a
 * point to a character in that layout and then to a run, so the layout text and the runs must keep
 * the same offsets.
 */
#include "features/material/note_text.h"

#include <QCursor>
#include <QPainter>
#include <QTextCharFormat>

#include <cmath>

namespace qv {

NoteText::NoteText(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

NoteText::~NoteText() = default;

void NoteText::setBlock(const QVariant &block)
{
    const NoteBlock value = block.value<NoteBlock>();
    if (value == m_block)
        return;
    m_block = value;
    const bool links = hasLinks();
    // Without links the item takes no mouse buttons or hover, so presses go to what lies beneath.
    setAcceptedMouseButtons(links ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(links);
    // The hand may still be set from the block before, and with hover off no later move would
    // clear it.
    if (!links)
        unsetCursor();
    // Done before the signal, so handlers already find the new implicit height.
    relayout();
    Q_EMIT blockChanged();
}

void NoteText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    relayout();
    Q_EMIT styleChanged();
}

void NoteText::setBold(bool bold)
{
    if (bold == m_bold)
        return;
    m_bold = bold;
    relayout();
    Q_EMIT styleChanged();
}

void NoteText::setItalic(bool italic)
{
    if (italic == m_italic)
        return;
    m_italic = italic;
    relayout();
    Q_EMIT styleChanged();
}

void NoteText::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    // A repaint is enough, as paint() passes this colour as the pen. The link colour is stored in
    // the layout's formats and so needs relayout().
    update();
    Q_EMIT styleChanged();
}

void NoteText::setLinkColor(const QColor &color)
{
    if (color == m_linkColor)
        return;
    m_linkColor = color;
    relayout();
    Q_EMIT styleChanged();
}

void NoteText::setLineHeight(double lineHeight)
{
    if (lineHeight == m_lineHeight)
        return;
    m_lineHeight = lineHeight;
    relayout();
    Q_EMIT styleChanged();
}

bool NoteText::hasLinks() const
{
    return std::any_of(
        m_block.runs.cbegin(), m_block.runs.cend(), [](const NoteRun &run) { return run.href.has_value(); });
}

void NoteText::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only the width affects line breaks. relayout() sets the implicit height, which can lead back
    // here, so reacting to height would lay out again for nothing.
    if (newGeometry.width() != oldGeometry.width())
        relayout();
}

void NoteText::relayout()
{
    // A line break of the markup is a line separator to the layout, which
    // breaks the line there; the text keeps its length, so run offsets hold.
    QString text = m_block.text();
    text.replace(u'\n', QChar::LineSeparator);
    QFont font = m_font;
    if (m_bold)
        font.setWeight(QFont::Bold);
    if (m_italic)
        font.setItalic(true);
    m_layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(m_block.rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // AlignAbsolute keeps right meaning right; without it Qt mirrors the alignment for
    // right-to-left text.
    option.setAlignment((m_block.rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    m_layout->setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    int start = 0;
    for (const NoteRun &run : std::as_const(m_block.runs)) {
        QTextCharFormat format;
        if (run.bold)
            format.setFontWeight(QFont::Bold);
        if (run.italic)
            format.setFontItalic(true);
        if (run.underline || run.href)
            format.setFontUnderline(true);
        if (run.strike)
            format.setFontStrikeOut(true);
        if (run.href)
            format.setForeground(m_linkColor);
        formats.append({start, int(run.text.size()), format});
        start += int(run.text.size());
    }
    m_layout->setFormats(formats);
    // The item may have no width yet; lines are then laid out at a width of 1 until geometryChange
    // brings the real one.
    const double width = std::max(1.0, this->width());
    double y = 0;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width);
        // Spreads the extra spacing evenly above and below the line: with a height of 20 and a
        // factor of 1.5 the box is 30, the line sits 5 down, and the next box starts at 30.
        const double box = line.height() * m_lineHeight;
        line.setPosition(QPointF(0, y + (box - line.height()) / 2));
        y += box;
    }
    m_layout->endLayout();
    setImplicitHeight(std::ceil(y));
    update();
}

void NoteText::paint(QPainter *painter)
{
    if (!m_layout)
        return;
    painter->setPen(m_color);
    m_layout->draw(painter, QPointF(0, 0));
}

QString NoteText::linkAt(double x, double y) const
{
    if (!m_layout)
        return {};
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        // Covers just the part of the line that holds text, so the empty space beside a short line
        // never counts as a link.
        const QRectF box = line.naturalTextRect();
        if (y < box.top() || y >= box.bottom() || x < box.left() || x > box.right())
            continue;
        // Asks for the character under x, not the nearest gap between two, so the right half of a
        // link's last letter still belongs to the link.
        const int at = line.xToCursor(x, QTextLine::CursorOnCharacter);
        int start = 0;
        for (const NoteRun &run : m_block.runs) {
            const int end = start + int(run.text.size());
            if (at >= start && at < end)
                return run.href.value_or(QString());
            start = end;
        }
    }
    return {};
}

void NoteText::activateFirstLink()
{
    for (const NoteRun &run : std::as_const(m_block.runs)) {
        if (run.href) {
            Q_EMIT linkActivated(*run.href);
            return;
        }
    }
}

void NoteText::mousePressEvent(QMouseEvent *event)
{
    m_pressedLink = linkAt(event->position().x(), event->position().y());
    // Presses beside links go on to the scrolling view.
    event->setAccepted(!m_pressedLink.isEmpty());
}

// A click needs press and release on the same address; letting go elsewhere cancels it. The
// pressed link is cleared either way.
void NoteText::mouseReleaseEvent(QMouseEvent *event)
{
    const QString link = linkAt(event->position().x(), event->position().y());
    if (!link.isEmpty() && link == m_pressedLink)
        Q_EMIT linkActivated(link);
    m_pressedLink.clear();
}

void NoteText::hoverMoveEvent(QHoverEvent *event)
{
    if (linkAt(event->position().x(), event->position().y()).isEmpty())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
}

} // namespace qv
