#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QVariantList>

namespace qv {

// The painters of the kit's progress views. Each repaints only when one of
// its inputs changes; the views drive them with their animated values, so
// they repaint every frame while animating and not at all afterwards.

// ProgressRing's ring: the track as a full circle, then the arc from
// 12 o'clock clockwise through `progress` (limited to 0..1) of the turn,
// with round ends and a sweep of `colors` that closes on its first colour.
class RingPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(double strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    // Colours of the arc's sweep, in order.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged)

public:
    explicit RingPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    double progress() const { return m_progress; }
    void setProgress(double progress);
    double strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(double width);
    QVariantList colors() const;
    void setColors(const QVariantList &colors);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);

Q_SIGNALS:
    void progressChanged();
    void strokeWidthChanged();
    void colorsChanged();
    void trackColorChanged();

private:
    double m_progress = 0;
    double m_strokeWidth = 8;
    QList<QColor> m_colors;
    QColor m_trackColor;
};

// GradientBar's track and fill: the track across the whole width, rounded
// by its height, and from the left a fill `share` of its width with a
// left-to-right gradient of `colors`.
class BarPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double share READ share WRITE setShare NOTIFY shareChanged)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged)

public:
    explicit BarPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    double share() const { return m_share; }
    void setShare(double share);
    QVariantList colors() const;
    void setColors(const QVariantList &colors);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);

Q_SIGNALS:
    void shareChanged();
    void colorsChanged();
    void trackColorChanged();

private:
    double m_share = 0;
    QList<QColor> m_colors;
    QColor m_trackColor;
};

// ScoreChart's area: five grid lines, then the smooth line through
// `values` (percentages, oldest first) with its gradient fill and a dot on
// every point, drawn from the left up to `reveal` (0..1) of the width.
// `bleed` is room above and below the area, inside the item, where dots on
// the top and bottom edges show whole.
class ChartPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(double reveal READ reveal WRITE setReveal NOTIFY revealChanged)
    Q_PROPERTY(double bleed READ bleed WRITE setBleed NOTIFY bleedChanged)

public:
    explicit ChartPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    QList<double> values() const { return m_values; }
    void setValues(const QList<double> &values);
    double reveal() const { return m_reveal; }
    void setReveal(double reveal);
    double bleed() const { return m_bleed; }
    void setBleed(double bleed);

Q_SIGNALS:
    void valuesChanged();
    void revealChanged();
    void bleedChanged();

private:
    QList<double> m_values;
    double m_reveal = 1;
    double m_bleed = 0;
};

} // namespace qv
