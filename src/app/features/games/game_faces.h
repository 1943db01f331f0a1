#pragma once

#include "features/games/game_round_layouts.h"

#include <QColor>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The small pictures of the games (cards, options, pattern tiles): a picture
// from an address, a short text, one of 24 icons or one of 10 painted
// shapes, in one of six colours.
namespace qv {

// Turns a picture path that begins with "/" into an address (the backend's
// base address resolution).
using GameImageResolver = std::function<QUrl(const QString &path)>;

// The six-colour game palette: entry `color` mod 6 (non-negative, so -1 is
// cyan); none is entry 0, blue.
QColor gamePaletteColour(std::optional<qint64> color);
// The Material icon of entry `icon` mod 24 (non-negative), in the round
// style: 0 star … 23 anchor.
QString gameIconName(qint64 icon);
// The closed outline of shape `shape` mod 10 (non-negative) in `area`: its
// points lie on a 100 × 100 grid scaled into the area.
QPainterPath shapePath(qint64 shape, const QRectF &area);

// What one face shows, decided by the first rule that applies: a picture, a
// text that is not empty, an icon, else a shape. A picture's address that
// is not http(s) shows the broken-picture mark instead.
class GameFaceItem
{
    Q_GADGET
    QML_VALUE_TYPE(gameFace)
    // "image", "broken", "text", "icon" or "shape".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QUrl image MEMBER image CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    // The palette colour of an icon.
    Q_PROPERTY(QColor colour MEMBER colour CONSTANT)
    // A shape's number, palette entry (as sent) and quarter turns.
    Q_PROPERTY(int shape MEMBER shape CONSTANT)
    Q_PROPERTY(int colorIndex MEMBER colorIndex CONSTANT)
    Q_PROPERTY(int rot MEMBER rot CONSTANT)

public:
    QString kind = QStringLiteral("shape");
    QUrl image;
    QString text;
    QString icon;
    QColor colour;
    int shape = 0;
    int colorIndex = 0;
    int rot = 0;

    static GameFaceItem from(const GameFace &face, const GameImageResolver &resolve);
    // A pattern tile draws a face as a shape whatever else it holds.
    static GameFaceItem shapeOf(const GameFace &face);

    bool operator==(const GameFaceItem &) const = default;
};

// One painted shape filling the item: filled in its palette colour, outlined
// in black at 18 %, turned by quarter turns about its centre.
class GameShape : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int shape READ shape WRITE setShape NOTIFY looksChanged)
    // The palette entry, taken modulo 6.
    Q_PROPERTY(int color READ color WRITE setColor NOTIFY looksChanged)
    Q_PROPERTY(int rot READ rot WRITE setRot NOTIFY looksChanged)

public:
    explicit GameShape(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    int shape() const { return m_shape; }
    int color() const { return m_color; }
    int rot() const { return m_rot; }
    void setShape(int shape);
    void setColor(int color);
    void setRot(int rot);

Q_SIGNALS:
    void looksChanged();

private:
    int m_shape = 0;
    int m_color = 0;
    int m_rot = 0;
};

} // namespace qv
