/*
 * Turns mouse, wheel and key input into page turns, zooming and panning, and paints the result. A
 * turn is a direction and a value from 0 to 1, written by a drag or by the settling animation and
 * read by the painting code. Every turn that is let go or started by a tap or key ends in the
 * animation, and only its end changes the index. Pages count from 0 here but from 1 in the reader,
 * which supplies the pictures and is asked for the shown page and its neighbours whenever index,
 * count, size or statuses change.
 */
#include "features/material/page_turner.h"

#include "features/material/material_rules.h"
#include "features/material/page_painters.h"
#include "features/material/reader_controller.h"
#include "ui/palette.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

QPolygonF polygonOf(const QList<QPointF> &points)
{
    return QPolygonF(points);
}

} // namespace

PageTurner::PageTurner(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    // The animation writes the same `m_value` a drag writes, so painting need not know which of
    // the two moves the page.
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_value = value.toDouble();
        update();
        Q_EMIT turnChanged();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, &PageTurner::settled);
    // The samples for the release speed read this clock, and elapsed() is only meaningful once it
    // has been started.
    m_clock.start();
}

void PageTurner::setReader(ReaderController *reader)
{
    if (reader == m_reader)
        return;
    if (m_reader)
        m_reader->disconnect(this);
    m_reader = reader;
    if (m_reader) {
        connect(m_reader, &ReaderController::imagesChanged, this, [this](int page) {
            // `page` counts from 1 and `m_index` from 0. At index 4 the pages 4, 5 and 6 cause a
            // repaint, the ones that are shown or that a turn can bring into view.
            if (std::abs(page - 1 - m_index) <= 1)
                update();
        });
        connect(m_reader, &ReaderController::textsChanged, this, [this] { update(); });
        // The reader ignores requests while it has no screen or network, so they are made again
        // when its statuses change.
        connect(m_reader, &ReaderController::statusesChanged, this, &PageTurner::askPictures);
    }
    askPictures();
    update();
    Q_EMIT readerChanged();
}

void PageTurner::setCount(int count)
{
    count = std::max(0, count);
    if (count == m_count)
        return;
    m_count = count;
    // The inner max keeps the upper bound from falling to -1 at a count of 0, which std::clamp
    // does not allow; the index is then 0.
    m_index = std::clamp(m_index, 0, std::max(count - 1, 0));
    askPictures();
    update();
    Q_EMIT countChanged();
}

void PageTurner::setDragEnabled(bool enabled)
{
    if (enabled == m_dragEnabled)
        return;
    m_dragEnabled = enabled;
    Q_EMIT dragEnabledChanged();
}

bool PageTurner::next()
{
    // A forward turn starts with the shown page flat, at 0, and runs to 1.
    return go(-1, 0);
}

bool PageTurner::previous()
{
    // A turn back plays the same movement in reverse: the previous page starts fully turned, at 1,
    // and comes down to 0.
    return go(+1, 1);
}

bool PageTurner::go(int direction, double from)
{
    if (busy() || m_count == 0)
        return false;
    if ((direction < 0 && !hasNext()) || (direction > 0 && !hasPrevious()))
        return false;
    m_direction = direction;
    // Without a pointer the page is lifted as if held at its bottom edge.
    m_grab = 1;
    m_value = from;
    settle(true);
    return true;
}

void PageTurner::settle(bool complete)
{
    // Kept for settled(), which the animation's end calls without arguments.
    m_settleComplete = complete;
    // The end depends on both flags: a forward turn completes at 1 and falls back to 0, a turn
    // back completes at 0 and falls back to 1.
    const double target = complete == (m_direction < 0) ? 1 : 0;
    m_animation.stop();
    m_animation.setStartValue(m_value);
    m_animation.setEndValue(target);
    m_animation.setDuration(int(settleDuration(m_value, target).count()));
    m_animation.start();
    Q_EMIT turnChanged();
}

void PageTurner::settled()
{
    const bool done = m_settleComplete && m_direction != 0;
    if (done) {
        m_index += m_direction < 0 ? 1 : -1;
        // A page turned away is shown whole again when it comes back.
        resetZoom();
    }
    // The turn is cleared before `indexChanged` and `turned` go out, so their listeners find the
    // new index with no turn under way.
    m_direction = 0;
    m_value = 0;
    askPictures();
    update();
    Q_EMIT turnChanged();
    if (done) {
        Q_EMIT indexChanged();
        Q_EMIT turned(m_index);
    }
}

void PageTurner::tapAt(double x)
{
    if (m_count == 0)
        return;
    switch (tapZoneOf(x, width())) {
    case TapZone::Previous:
        previous();
        break;
    case TapZone::Next:
        next();
        break;
    case TapZone::Middle:
        Q_EMIT tapped();
        break;
    }
}

void PageTurner::dragStart(QPointF position)
{
    if (busy())
        return;
    // Only the height of the hold is noted here; the direction stays open until dragUpdate() sees
    // a movement. An item without height counts as held at the bottom.
    m_grab = height() > 0 ? std::clamp(position.y() / height(), 0.0, 1.0) : 1.0;
}

void PageTurner::dragUpdate(double dx, double dy)
{
    if (busy() || width() <= 0)
        return;
    if (m_direction == 0) {
        // The first movement that says which way decides the turn.
        if (dx < 0 && hasNext()) {
            m_direction = -1;
            m_value = 0;
        } else if (dx > 0 && m_index >= 1) {
            m_direction = +1;
            m_value = 1;
        } else {
            // No page lies that way. The direction stays 0, so the same drag can still start a
            // turn if it reverses.
            return;
        }
    }
    m_grab = std::clamp(m_grab + (height() > 0 ? dy / height() : 0), 0.0, 1.0);
    // A drag of 1.6 widths makes a whole turn: at width 400, 64 points to the left add 0.1. The
    // sign suits both directions, because a turn back starts at 1 and falls as the pointer moves
    // right.
    m_value = std::clamp(m_value - dx / width() / 1.6, 0.0, 1.0);
    update();
    Q_EMIT turnChanged();
}

void PageTurner::dragEnd(double velocity)
{
    if (m_direction == 0 || busy())
        return;
    settle(releaseCompletes(m_direction, m_value, velocity));
}

void PageTurner::zoomBy(double factor, double centreX, double centreY)
{
    const double zoom = std::clamp(m_zoom * factor, 1.0, 4.0);
    // Keep the point under the centre where it is.
    const QPointF centre(centreX, centreY);
    const QPointF middle(width() / 2, height() / 2);
    // Inverts the painting transform, view = middle + pan + content × zoom. At width 400, zoom 1
    // and no pan, x = 300 is content 100; doubling the zoom gives a pan of -100, and 200 - 100 +
    // 200 is 300 again.
    const QPointF content = (centre - middle - m_pan) / m_zoom;
    setZoom(zoom, centre - middle - content * zoom);
}

void PageTurner::resetZoom()
{
    setZoom(1, {});
}

void PageTurner::setZoom(double zoom, QPointF pan)
{
    if (zoom <= 1.0)
        pan = {};
    // The page never leaves the view entirely.
    const double limitX = width() * (zoom - 1) / 2;
    const double limitY = height() * (zoom - 1) / 2;
    pan = QPointF(std::clamp(pan.x(), -limitX, limitX), std::clamp(pan.y(), -limitY, limitY));
    if (zoom == m_zoom && pan == m_pan)
        return;
    m_zoom = zoom;
    m_pan = pan;
    update();
    Q_EMIT zoomChanged();
}

void PageTurner::mousePressEvent(QMouseEvent *event)
{
    if (m_count == 0) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_panning = false;
    m_pressAt = m_lastAt = event->position();
    // Starts the samples afresh, so an earlier gesture cannot affect this one's speed.
    m_samples = {{event->position().x(), m_clock.elapsed()}};
    event->accept();
}

void PageTurner::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPointF at = event->position();
    const QPointF moved = at - m_pressAt;
    const int slop = QGuiApplication::styleHints()->startDragDistance();
    // The first movement beyond the slop fixes the gesture as a pan or a turn until release. A
    // zoomed page never reaches the turn: its horizontal movement cannot exceed the Manhattan
    // length tested first.
    if (!m_dragging && !m_panning) {
        if (m_zoom > 1.01 && moved.manhattanLength() > slop) {
            m_panning = true;
        } else if (m_dragEnabled && std::abs(moved.x()) > slop) {
            m_dragging = true;
            dragStart(m_pressAt);
        } else {
            return;
        }
    }
    // `m_lastAt` is still the press position on the first step that counts, so the distance spent
    // on passing the slop is not lost.
    const QPointF step = at - m_lastAt;
    m_lastAt = at;
    if (m_panning) {
        setZoom(m_zoom, m_pan + step);
        return;
    }
    m_samples.append({at.x(), m_clock.elapsed()});
    // Drops samples older than 100 ms but keeps two, so the speed reflects the end of the drag and
    // not its whole course.
    while (m_samples.size() > 2 && m_clock.elapsed() - m_samples.first().second > 100)
        m_samples.removeFirst();
    dragUpdate(step.x(), step.y());
}

void PageTurner::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    if (m_dragging) {
        m_samples.append({event->position().x(), m_clock.elapsed()});
        const auto &[firstX, firstAt] = m_samples.first();
        const auto &[lastX, lastAt] = m_samples.last();
        const double seconds = double(lastAt - firstAt) / 1000.0;
        // 60 points within 80 ms give 750 points per second. Holding still before letting go
        // lengthens the time and lowers the speed; with no time between the samples the speed
        // counts as 0.
        dragEnd(seconds > 0 ? (lastX - firstX) / seconds : 0);
    } else if (!m_panning) {
        tapAt(event->position().x());
    }
    m_dragging = m_panning = false;
}

void PageTurner::wheelEvent(QWheelEvent *event)
{
    // A wheel without Ctrl is left to the items around, such as a scrolling view.
    if (!(event->modifiers() & Qt::ControlModifier) || m_count == 0) {
        event->ignore();
        return;
    }
    // A usual wheel notch is 120 units, so each notch zooms by 1.2 and two by 1.44; finer wheels
    // give fractions of a step.
    const double steps = event->angleDelta().y() / 120.0;
    zoomBy(std::pow(1.2, steps), event->position().x(), event->position().y());
    event->accept();
}

void PageTurner::keyPressEvent(QKeyEvent *event)
{
    const int step = pageStepOfKey(event->key(), event->modifiers());
    if (step == 0) {
        QQuickPaintedItem::keyPressEvent(event);
        return;
    }
    // A page key is taken even when there is no page that way (or a turn is
    // under way), so it never scrolls or moves the focus elsewhere.
    event->accept();
    if (step > 0)
        next();
    else
        previous();
}

void PageTurner::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The picture width asked for depends on the item's width, so a mere move needs no new
    // request.
    if (newGeometry.size() != oldGeometry.size())
        askPictures();
}

void PageTurner::askPictures()
{
    if (!m_reader || m_count == 0 || width() <= 0)
        return;
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The 12 is the 6-point margin on both sides of the paper. A width of 412 at a ratio of 2 asks
    // for 800 pixels.
    const int pixels = std::clamp(int(std::round((width() - 12) * ratio)), 600, 2000);
    // The page shown (index + 1) first, then the ones a turn shows next.
    m_reader->want(m_index + 1, pixels);
    // At either end of the document these numbers fall outside it, and want() ignores them.
    m_reader->want(m_index + 2, pixels);
    m_reader->want(m_index, pixels);
}

QRectF PageTurner::paperRect(int index) const
{
    const double aspect = m_reader ? m_reader->aspectOf(index + 1) : 0.72;
    const QRectF space = boundingRect().adjusted(6, 6, -6, -6);
    double w = space.width();
    double h = w / aspect;
    // The width is tried first. In a space of 400 × 400 an aspect of 0.8 would need a height of
    // 500, so the height becomes 400 and the width 320.
    if (h > space.height()) {
        h = space.height();
        w = h * aspect;
    }
    return QRectF(space.center().x() - w / 2, space.center().y() - h / 2, w, h);
}

void PageTurner::paintPageView(QPainter &painter, int index, bool zoomed) const
{
    // The ground is filled before the checks and outside the zoom, so it covers the view even when
    // there is no page to draw.
    painter.fillRect(boundingRect(), QColor::fromRgb(palette::readerGround));
    if (!m_reader || index < 0 || index >= m_count)
        return;
    painter.save();
    if (zoomed && m_zoom != 1) {
        const QPointF middle(width() / 2, height() / 2);
        painter.translate(middle + m_pan);
        painter.scale(m_zoom, m_zoom);
        painter.translate(-middle);
    }
    const QRectF paper = paperRect(index);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(paper.translated(0, 3).adjusted(-1, 0, 1, 2), 5, 5);
    m_reader->paintPaper(painter, paper, index + 1);
    painter.restore();
}

void PageTurner::paint(QPainter *painter)
{
    if (m_count == 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_direction == 0 || (m_direction < 0 && m_value == 0)) {
        paintPageView(*painter, m_index, true);
        return;
    }
    // A turn back at 0 has the previous page lying flat, although the index changes only in
    // settled().
    if (m_direction > 0 && m_value == 0) {
        paintPageView(*painter, m_index - 1, false);
        return;
    }
    // At index 4 a forward turn lifts page 4 off page 5, and a turn back lays page 3 over page 4.
    const int turning = m_direction < 0 ? m_index : m_index - 1;
    const int under = m_direction < 0 ? m_index + 1 : m_index;
    const Fold fold = Fold::at(size(), m_value, m_grab);
    paintPageView(*painter, under, false);
    // Drawn between the two pages, so the shadow falls on the lower one and the turning page
    // covers whatever reaches under it.
    paintUnderShadow(*painter, fold, size());
    if (fold.visible.size() >= 3) {
        painter->save();
        QPainterPath visible;
        visible.addPolygon(polygonOf(fold.visible));
        painter->setClipPath(visible);
        // The zoom belongs to the page at `m_index`, which is the turning one only in a forward
        // turn.
        paintPageView(*painter, turning, m_direction < 0);
        painter->restore();
    }
    if (fold.flap.size() >= 3) {
        painter->save();
        QPainterPath flap;
        flap.addPolygon(polygonOf(fold.flap));
        painter->setClipPath(flap);
        painter->save();
        const Affine &r = fold.reflection;
        // Combined with the painter's present transform; replacing it would lose the scaling set
        // up for the item. The clip was set before, so it stays in unmirrored coordinates.
        painter->setTransform(QTransform(r.m11, r.m12, r.m21, r.m22, r.dx, r.dy), true);
        paintPageView(*painter, turning, false);
        painter->restore();
        // The inner restore() has removed the mirroring but not the clip, so the shade is placed
        // in page coordinates and still ends at the flap.
        paintFlapShade(*painter, fold, size());
        painter->restore();
    }
}

} // namespace qv
