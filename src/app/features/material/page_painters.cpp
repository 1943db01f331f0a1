/*
 * Paints the decorations of a page turn and a complete demo page with plain QPainter calls. The
 * two fold shadings share a helper that moves the painter into the fold's own coordinates, so each
 * is a straight horizontal gradient there. The demo page is laid out from top to bottom with a
 * running y, gives the height left over to the wave panel and puts the watermark on last. The QML
 * item at the end holds the page number and texts and hands them to the same painting function,
 * which other painters can call directly.
 */
#include "features/material/page_painters.h"

#include "ui/palette.h"
#include "ui/qv_tokens.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace qv {
namespace {

// Moves the origin to the fold's middle and turns x along its normal.
void enterFoldFrame(QPainter &painter, const Fold &fold)
{
    // Changes the painter's transform and does not undo it, so the callers wrap it in save() and
    // restore().
    const QPointF normal = fold.normal();
    painter.translate(fold.middle());
    painter.rotate(qRadiansToDegrees(std::atan2(normal.y(), normal.x())));
}

QColor withAlpha(QRgb rgb, double alpha)
{
    // fromRgb() ignores the top byte of `rgb`, so `alpha` alone decides how opaque the colour is.
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

void paintUnderShadow(QPainter &painter, const Fold &fold, QSizeF size)
{
    // The strip reaches 2 × `longer` each way along the fold. A page's diagonal is at most about
    // 1.42 × its longer side, so a slanted fold is covered from edge to edge.
    const double longer = std::max(size.width(), size.height());
    // A fold distance of 400 gives a shadow 100 wide; below 96 the minimum of 24 takes over.
    const double w = std::max(24.0, fold.distance() * 0.25);
    painter.save();
    enterFoldFrame(painter, fold);
    QLinearGradient gradient(0, 0, w, 0);
    gradient.setColorAt(0, QColor(0, 0, 0, qRound(0.38 * 255)));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(0, -2 * longer, w, 4 * longer), gradient);
    painter.restore();
}

void paintFlapShade(QPainter &painter, const Fold &fold, QSizeF size)
{
    // The veil is drawn before the fold frame is entered, over the whole upright page. It stays on
    // the flap only because the caller has set the flap as the clip.
    painter.fillRect(QRectF(QPointF(0, 0), size), withAlpha(0xFFF4F4F6, 0.82));
    const double longer = std::max(size.width(), size.height());
    const double w = std::max(30.0, fold.distance() * 0.35);
    painter.save();
    enterFoldFrame(painter, fold);
    // Runs over negative x, the side of the fold away from the corner's resting place, and is
    // darkest at x = 0.
    QLinearGradient gradient(-w, 0, 0, 0);
    gradient.setColorAt(0, QColor(255, 255, 255, 0));
    gradient.setColorAt(1, QColor(0, 0, 0, qRound(0.18 * 255)));
    painter.fillRect(QRectF(-w, -2 * longer, w, 4 * longer), gradient);
    painter.restore();
}

void paintWave(QPainter &painter, QSizeF size, int seed)
{
    const double w = size.width();
    const double h = size.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(withAlpha(palette::violet, 0.3), 1));
    painter.drawLine(QPointF(10, h / 2), QPointF(w - 10, h / 2));
    // On a canvas too narrow for the wave the list is empty and only the baseline appears.
    const QList<QPointF> points = wavePoints(size, seed);
    if (!points.isEmpty()) {
        QPainterPath path(points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
        painter.setPen(QPen(QColor::fromRgb(palette::violet), 2.2));
        // drawPath() also fills with the current brush. The demo page leaves its violet panel
        // brush set, which would otherwise fill the wave.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

void paintDemoPage(QPainter &painter, QSizeF size, int page, const DemoPageTexts &texts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    // The page is drawn at its own scale: a small reader page shrinks its
    // text and lines with it.
    const double scale = std::clamp(size.width() / 360.0, 0.4, 3.0);
    const double inset = 22 * scale;
    const double width = size.width() - 2 * inset;
    double y = inset;

    QFont small = QvTokens::font(TextStyle::LabelSmall, false);
    // The lower bound keeps tiny pages legible: at scale 0.4 the size would round to 4, so 6 is
    // used.
    small.setPixelSize(std::max(6, qRound(11 * scale)));
    small.setWeight(QFont::Bold);
    painter.setFont(small);
    painter.setPen(QColor::fromRgb(palette::muted));
    // Page 7 gives "07 · " and the title. The number goes in first, so a "%1" inside the title is
    // not taken for a placeholder.
    const QString line = QStringLiteral("%1 · %2").arg(page, 2, 10, QLatin1Char('0')).arg(texts.title);
    const double smallHeight = QFontMetricsF(small).height();
    painter.drawText(QRectF(inset, y, width, smallHeight),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        QFontMetricsF(small).elidedText(line, Qt::ElideRight, width));
    y += smallHeight + 10 * scale;

    QFont heading = QvTokens::font(TextStyle::TitleLarge, false);
    heading.setPixelSize(std::max(8, qRound(22 * scale)));
    heading.setWeight(QFont::ExtraBold);
    painter.setFont(heading);
    painter.setPen(QColor::fromRgb(palette::navy));
    const double headingHeight = QFontMetricsF(heading).height();
    painter.drawText(QRectF(inset, y, width, headingHeight),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texts.heading);
    y += headingHeight + 12 * scale;

    const QColor grey(0xE3, 0xE2, 0xEA);
    // Draws one bar at the running `y` and moves `y` past it; the gap to the next bar is left to
    // the caller.
    const auto bar = [&](double fraction) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(grey);
        painter.drawRoundedRect(QRectF(inset, y, width * fraction, 6 * scale), 3 * scale, 3 * scale);
        y += 6 * scale;
    };
    for (int i = 0; i < 5; ++i) {
        bar(i % 2 == 0 ? 1.0 : 0.86);
        y += i < 4 ? 7 * scale : 0;
    }
    y += 12 * scale;
    // Room kept below the panel: a gap of 12, four bars of 6 and the three gaps of 7 between them,
    // 57 × scale in all. It must match the spacing of the last loop, or the bars miss the bottom
    // inset.
    const double after = 12 * scale + 4 * 6 * scale + 3 * 7 * scale;
    // The panel takes what is left, and shrinks to nothing on a page too short for it.
    const double panelHeight = std::max(0.0, size.height() - inset - after - y);
    const QRectF panel(inset, y, width, panelHeight);
    painter.setBrush(withAlpha(palette::violet, 0.08));
    painter.drawRoundedRect(panel, 10 * scale, 10 * scale);
    painter.save();
    painter.translate(panel.topLeft());
    paintWave(painter, panel.size(), page);
    painter.restore();
    y += panelHeight + 12 * scale;
    for (int i = 0; i < 4; ++i) {
        bar(i == 3 ? 0.6 : 0.95);
        y += 7 * scale;
    }

    // The watermark over the whole page, tiled and turned 30° counter-clockwise.
    if (!texts.watermark.isEmpty()) {
        QFont mark = QvTokens::font(TextStyle::LabelSmall, false);
        mark.setPixelSize(std::max(6, qRound(11 * scale)));
        mark.setWeight(QFont::DemiBold);
        painter.setFont(mark);
        painter.setPen(withAlpha(palette::navy, 0.09));
        const QFontMetricsF metrics(mark);
        // The wrap spans the page's diagonal, so its 40 marks cover the
        // turned page.
        const double area = std::min(2400.0, std::hypot(size.width(), size.height()));
        // Turns about the page's centre, so positions from here on run from -area / 2 to area / 2.
        // The final restore() undoes it.
        painter.translate(size.width() / 2, size.height() / 2);
        painter.rotate(-30);
        const double advance = metrics.horizontalAdvance(texts.watermark) + 30;
        const double rowHeight = metrics.height() + 46;
        double x = -area / 2;
        double rowY = -area / 2;
        for (int i = 0; i < 40 && rowY < area / 2; ++i) {
            // drawText() takes the baseline, so the ascent is added to make `rowY` the top of the
            // row.
            painter.drawText(QPointF(x, rowY + metrics.ascent()), texts.watermark);
            x += advance;
            // Starts a new row when the next mark would end beyond the right side. With an area of
            // 800 and an advance of 200, marks start at -400, -200, 0 and 200; one at 400 would
            // end at 570 and wraps instead.
            if (x + advance - 30 > area / 2) {
                x = -area / 2;
                rowY += rowHeight;
            }
        }
    }
    painter.restore();
}

DemoPage::DemoPage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The setters only need to emit `changed`; the repaint follows from this connection.
    connect(this, &DemoPage::changed, this, [this] { update(); });
}

void DemoPage::paint(QPainter *painter)
{
    paintDemoPage(*painter, size(), m_page, m_texts);
}

// Like the other setters, returns early on an equal value, so a binding that is evaluated again
// causes no repaint.
void DemoPage::setPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    Q_EMIT changed();
}

void DemoPage::setTitle(const QString &title)
{
    if (title == m_texts.title)
        return;
    m_texts.title = title;
    Q_EMIT changed();
}

void DemoPage::setWatermark(const QString &watermark)
{
    if (watermark == m_texts.watermark)
        return;
    m_texts.watermark = watermark;
    Q_EMIT changed();
}

void DemoPage::setHeading(const QString &heading)
{
    if (heading == m_texts.heading)
        return;
    m_texts.heading = heading;
    Q_EMIT changed();
}

} // namespace qv
