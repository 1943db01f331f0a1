#pragma once

#include "features/material/note_html.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QTextLayout>

#include <memory>

namespace qv {

// One block of a note drawn from its runs: bold, italic, underline and
// strike as the runs say, links underlined in `linkColor` with the pointing
// hand over them. Nothing here reads markup: the runs' text is laid out as
// plain text. A click on a link (or Enter on a focused block) gives its
// address through `linkActivated`.
class NoteText : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A NoteBlock (NoteDocument's "block" role).
    Q_PROPERTY(QVariant block READ block WRITE setBlock NOTIFY blockChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY styleChanged)
    // The whole block bold (headings) or italic (quotes).
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY styleChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY styleChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY styleChanged)
    // The line spacing as a multiple of the font's line height.
    Q_PROPERTY(double lineHeight READ lineHeight WRITE setLineHeight NOTIFY styleChanged)
    Q_PROPERTY(QString text READ text NOTIFY blockChanged)
    // The text as a screen reader is given it (spokenNoteText): the block's
    // accessible name.
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY blockChanged)
    Q_PROPERTY(bool hasLinks READ hasLinks NOTIFY blockChanged)

public:
    explicit NoteText(QQuickItem *parent = nullptr);
    ~NoteText() override;

    void paint(QPainter *painter) override;

    QVariant block() const { return QVariant::fromValue(m_block); }
    void setBlock(const QVariant &block);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    bool bold() const { return m_bold; }
    void setBold(bool bold);
    bool italic() const { return m_italic; }
    void setItalic(bool italic);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &color);
    double lineHeight() const { return m_lineHeight; }
    void setLineHeight(double lineHeight);
    QString text() const { return m_block.text(); }
    QString spokenText() const { return spokenNoteText(m_block.text()); }
    bool hasLinks() const;

    // The link under a point of the item, "" when none.
    Q_INVOKABLE QString linkAt(double x, double y) const;
    // Opens the block's first link (the keyboard's way in).
    Q_INVOKABLE void activateFirstLink();

Q_SIGNALS:
    void blockChanged();
    void styleChanged();
    void linkActivated(const QString &href);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;

private:
    void relayout();

    NoteBlock m_block;
    QFont m_font;
    bool m_bold = false;
    bool m_italic = false;
    QColor m_color = Qt::black;
    QColor m_linkColor = QColor(0xFF6A5ACD);
    double m_lineHeight = 1.0;
    std::unique_ptr<QTextLayout> m_layout;
    QString m_pressedLink;
};

} // namespace qv
