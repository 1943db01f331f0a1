#pragma once

#include "features/material/page_geometry.h"

#include <QQuickPaintedItem>
#include <QString>

class QPainter;

namespace qv {

// The shading of a page turn, drawn in a frame turned so that the fold line
// is its y axis and x runs across it towards the uncovered page.
// The shadow the turning page casts on the page beneath, next to the fold:
// black at 0.38 on the line fading out over max(24, d / 4).
void paintUnderShadow(QPainter &painter, const Fold &fold, QSizeF size);
// Over the mirrored flap: a paper veil (0xFFF4F4F6 at 0.82) through which the
// page shows faintly, and a shade darkening to black at 0.18 towards the fold
// over max(30, d × 0.35).
void paintFlapShade(QPainter &painter, const Fold &fold, QSizeF size);
// The demo page's figure: a faint baseline and the wave of the page's seed.
void paintWave(QPainter &painter, QSizeF size, int seed);

// The texts of a demo page, made by the caller in the current language.
struct DemoPageTexts
{
    QString title;
    QString watermark;
    QString heading;
};
// A demo page (white, heading, grey text lines, the wave panel, the tiled
// watermark) filling `size`.
void paintDemoPage(QPainter &painter, QSizeF size, int page, const DemoPageTexts &texts);

// A demo page as a view, for the desktop reader's column.
class DemoPage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString watermark READ watermark WRITE setWatermark NOTIFY changed)
    Q_PROPERTY(QString heading READ heading WRITE setHeading NOTIFY changed)

public:
    explicit DemoPage(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    int page() const { return m_page; }
    void setPage(int page);
    QString title() const { return m_texts.title; }
    void setTitle(const QString &title);
    QString watermark() const { return m_texts.watermark; }
    void setWatermark(const QString &watermark);
    QString heading() const { return m_texts.heading; }
    void setHeading(const QString &heading);

Q_SIGNALS:
    void changed();

private:
    int m_page = 1;
    DemoPageTexts m_texts;
};

} // namespace qv
