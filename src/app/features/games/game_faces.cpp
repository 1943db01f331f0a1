/*
 * Turns a face from a round into something QML can draw, and paints the shapes among them.
 * GameFaceItem settles the kind of face and reduces its numbers to table entries; GameShape paints
 * an outline from shapePath() in a palette colour. Numbers may be negative or too large, so each
 * table lookup goes through faceEntry(), which wraps them into range.
 */
#include "features/games/game_faces.h"

#include <QPainter>

#include <array>
#include <numbers>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// C++ keeps the sign of the dividend in a remainder, so one % is not enough: for -1 of 6 it gives
// -1, adding 6 gives 5, and the second % keeps 5. A value of 8 goes 2, 8, 2. `count` must be above
// 0.
qint64 faceEntry(qint64 value, qint64 count)
{
    return ((value % count) + count) % count;
}

// A closed polygon through grid points of the 100 × 100 square.
QPainterPath facePolygon(std::initializer_list<QPointF> points, double sx, double sy)
{
    QPolygonF polygon;
    for (const QPointF &point : points)
        polygon << QPointF(point.x() * sx, point.y() * sy);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// A host is required too, so a bare path that was never resolved against a base address fails here
// and shows as broken.
bool faceAddressAllowed(const QUrl &address)
{
    return address.isValid() && !address.host().isEmpty()
        && (address.scheme() == u"https"_s || address.scheme() == u"http"_s);
}

} // namespace

QColor gamePaletteColour(std::optional<qint64> color)
{
    static constexpr std::array<QRgb, 6> palette
        = {0xFF2563EB, 0xFFDC2626, 0xFF16A34A, 0xFFD97706, 0xFF7C3AED, 0xFF0891B2};
    return QColor::fromRgba(palette[std::size_t(faceEntry(color.value_or(0), 6))]);
}

QString gameIconName(qint64 icon)
{
    // The position in this list is the icon's number, so a new order would change the pictures of
    // existing rounds. The size 24 is repeated in the lookup below and must change with the list.
    static const std::array<const char *, 24> icons = {"star", "favorite", "nightlight", "wb_sunny", "bolt",
        "notifications", "music_note", "local_florist", "apple", "rocket", "sports_soccer", "celebration",
        "set_meal", "flutter_dash", "park", "beach_access", "key", "lightbulb", "card_giftcard", "alarm",
        "photo_camera", "flight", "home", "anchor"};
    return QString::fromLatin1(icons[std::size_t(faceEntry(icon, 24))]) + u"_rounded"_s;
}

// The outline is built from the origin, with x and y scaled separately, and moved to the area's
// corner only at the end. In an area 200 wide and 100 high, grid point (50, 8) lands at (100, 8)
// before that move.
QPainterPath shapePath(qint64 shape, const QRectF &area)
{
    const double sx = area.width() / 100;
    const double sy = area.height() / 100;
    QPainterPath path;
    switch (faceEntry(shape, 10)) {
    case 0:
        // Round even in an area that is not square.
        path.addEllipse(QPointF(50 * sx, 50 * sy), 42 * sx, 42 * sx);
        break;
    case 1:
        path = facePolygon({{12, 12}, {88, 12}, {88, 88}, {12, 88}}, sx, sy);
        break;
    case 2:
        path = facePolygon({{50, 8}, {92, 88}, {8, 88}}, sx, sy);
        break;
    case 3:
        path = facePolygon({{50, 6}, {94, 50}, {50, 94}, {6, 50}}, sx, sy);
        break;
    case 4:
        path = facePolygon({{50, 6}, {94, 38}, {77, 90}, {23, 90}, {6, 38}}, sx, sy);
        break;
    case 5:
        path = facePolygon({{28, 8}, {72, 8}, {94, 50}, {72, 92}, {28, 92}, {6, 50}}, sx, sy);
        break;
    case 6:
        path = facePolygon({{50, 4}, {62, 38}, {97, 38}, {69, 59}, {80, 94}, {50, 73}, {20, 94}, {31, 59},
                               {3, 38}, {38, 38}},
            sx, sy);
        break;
    case 7: {
        const auto p = [sx, sy](double x, double y) { return QPointF(x * sx, y * sy); };
        // Drawn from the bottom tip up the left side, into the notch at (50, 30), then over the
        // right side and back to the tip.
        path.moveTo(p(50, 90));
        path.cubicTo(p(10, 60), p(2, 30), p(26, 16));
        path.cubicTo(p(38, 10), p(48, 20), p(50, 30));
        path.cubicTo(p(52, 20), p(62, 10), p(74, 16));
        path.cubicTo(p(98, 30), p(90, 60), p(50, 90));
        path.closeSubpath();
        break;
    }
    case 8:
        path = facePolygon({{10, 40}, {58, 40}, {58, 18}, {92, 50}, {58, 82}, {58, 60}, {10, 60}}, sx, sy);
        break;
    default:
        path = facePolygon({{36, 6}, {64, 6}, {64, 36}, {94, 36}, {94, 64}, {64, 64}, {64, 94}, {36, 94},
                               {36, 64}, {6, 64}, {6, 36}, {36, 36}},
            sx, sy);
        break;
    }
    return path.translated(area.topLeft());
}

GameFaceItem GameFaceItem::from(const GameFace &face, const GameImageResolver &resolve)
{
    GameFaceItem item;
    if (face.image) {
        const QString &image = *face.image;
        // Only a path with a leading "/" goes to the resolver; other text, or any path when no
        // resolver is set, is parsed as it stands.
        const QUrl address = image.startsWith(u'/') && resolve ? resolve(image) : QUrl(image);
        if (faceAddressAllowed(address)) {
            item.kind = u"image"_s;
            item.image = address;
        } else {
            item.kind = u"broken"_s;
        }
        // A picture ends the choice even when its address is refused: the face shows the broken
        // mark and does not fall back to its text or icon.
        return item;
    }
    if (face.text && !face.text->isEmpty()) {
        item.kind = u"text"_s;
        item.text = *face.text;
        return item;
    }
    if (face.icon) {
        item.kind = u"icon"_s;
        item.icon = gameIconName(*face.icon);
        item.colour = gamePaletteColour(face.color);
        return item;
    }
    return shapeOf(face);
}

// Missing numbers count as 0, which gives an upright blue circle. The values are wrapped as 64-bit
// numbers before the cast to int, so a huge one cannot be cut off on the way; a rot of 5 becomes
// 1.
GameFaceItem GameFaceItem::shapeOf(const GameFace &face)
{
    GameFaceItem item;
    item.kind = u"shape"_s;
    item.shape = int(faceEntry(face.shape.value_or(0), 10));
    item.colorIndex = int(faceEntry(face.color.value_or(0), 6));
    item.rot = int(faceEntry(face.rot.value_or(0), 4));
    item.colour = gamePaletteColour(face.color);
    return item;
}

GameShape::GameShape(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The three setters share this one signal, so a single connection repaints for all of them.
    // They emit it only on a real change, which spares needless repaints.
    connect(this, &GameShape::looksChanged, this, [this] { update(); });
}

void GameShape::setShape(int shape)
{
    if (shape != m_shape) {
        m_shape = shape;
        Q_EMIT looksChanged();
    }
}

void GameShape::setColor(int color)
{
    if (color != m_color) {
        m_color = color;
        Q_EMIT looksChanged();
    }
}

void GameShape::setRot(int rot)
{
    if (rot != m_rot) {
        m_rot = rot;
        Q_EMIT looksChanged();
    }
}

void GameShape::paint(QPainter *painter)
{
    const QRectF area(0, 0, width(), height());
    if (area.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Quarter turns, clockwise on screen, about the square's centre.
    painter->translate(area.center());
    // Painter transforms apply to the points in reverse order of the calls: the centre moves to
    // the origin, the turn happens there, and the first translate moves it back. Without the pair
    // the shape would turn about the item's top left corner.
    painter->rotate(90.0 * double(faceEntry(m_rot, 4)));
    painter->translate(-area.center());
    const QPainterPath outline = shapePath(m_shape, area);
    painter->fillPath(outline, gamePaletteColour(m_color));
    // Stroked after the fill, because half of the pen's width lies inside the outline and the fill
    // would cover it.
    painter->strokePath(outline, QPen(QColor(0, 0, 0, 46), 1.5));
    painter->restore();
}

} // namespace qv
