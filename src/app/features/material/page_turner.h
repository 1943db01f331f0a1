#pragma once

#include "features/material/page_geometry.h"
#include "features/material/reader_controller.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariantAnimation>

namespace qv {

// Shows one page of a document at a time and turns pages like paper. A tap
// in the outer quarter of either side turns one page with an animation; a
// tap in the middle says `tapped`. A horizontal drag lifts the page's free
// corner and folds the page along a straight line over the page beneath; let
// go past a third of the turn, or faster than 700 points per second its way,
// the turn completes, else the page falls back. While zoomed (above 1.01) a
// drag moves the page instead of turning it. With the focus, the page keys
// (Page Down, Page Up, the arrows, Space) turn a page on or back.
class PageTurner : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qv::ReaderController *reader READ reader WRITE setReader NOTIFY readerChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    // The page shown, from 0.
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled NOTIFY dragEnabledChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY turnChanged)
    // The turn under way: −1 forward, +1 back, 0 none; its value 0..1.
    Q_PROPERTY(int direction READ direction NOTIFY turnChanged)
    Q_PROPERTY(double value READ value NOTIFY turnChanged)

public:
    explicit PageTurner(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    ReaderController *reader() const { return m_reader; }
    void setReader(ReaderController *reader);
    int count() const { return m_count; }
    void setCount(int count);
    int index() const { return m_index; }
    bool dragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool enabled);
    double zoom() const { return m_zoom; }
    bool busy() const { return m_animation.state() == QAbstractAnimation::Running; }
    int direction() const { return m_direction; }
    double value() const { return m_value; }
    double grab() const { return m_grab; }

    // Start an animated turn; false when busy or there is no page that way.
    Q_INVOKABLE bool next();
    Q_INVOKABLE bool previous();
    // A tap at `x` points from the left edge.
    Q_INVOKABLE void tapAt(double x);
    // A horizontal drag: where it started, each movement, and the speed
    // along x (points per second) at its end.
    Q_INVOKABLE void dragStart(QPointF position);
    Q_INVOKABLE void dragUpdate(double dx, double dy);
    Q_INVOKABLE void dragEnd(double velocity);
    // Multiplies the page's zoom (1 to 4), keeping `centre` in place.
    Q_INVOKABLE void zoomBy(double factor, double centreX, double centreY);
    Q_INVOKABLE void resetZoom();

Q_SIGNALS:
    void readerChanged();
    void countChanged();
    void indexChanged();
    void dragEnabledChanged();
    void zoomChanged();
    void turnChanged();
    // A completed turn; `index` is the new page, from 0.
    void turned(int index);
    void tapped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    bool go(int direction, double from);
    void settle(bool complete);
    void settled();
    bool hasNext() const { return m_index < m_count - 1; }
    bool hasPrevious() const { return m_index > 0; }
    void paintPageView(QPainter &painter, int index, bool zoomed) const;
    QRectF paperRect(int index) const;
    void askPictures();
    void setZoom(double zoom, QPointF pan);

    QPointer<ReaderController> m_reader;
    int m_count = 0;
    int m_index = 0;
    bool m_dragEnabled = true;
    int m_direction = 0;
    double m_value = 0;
    double m_grab = 1;
    bool m_settleComplete = false;
    QVariantAnimation m_animation;

    double m_zoom = 1;
    QPointF m_pan;

    // The gesture under way.
    QPointF m_pressAt;
    QPointF m_lastAt;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_panning = false;
    // Recent positions along x with their times, for the release speed.
    QList<std::pair<double, qint64>> m_samples;
    QElapsedTimer m_clock;
};

} // namespace qv
