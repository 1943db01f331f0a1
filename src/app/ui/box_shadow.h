#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QQuickItem>
#include <QSize>

namespace qv {

// A box shadow as CSS draws one: the box (with rounded corners of `radius`)
// grown by `spread`, moved by the offset, blurred by a Gaussian of standard
// deviation `blur` / 2, in `color`. With `knockout` nothing is drawn inside
// the box itself, for a box that is drawn over its shadow in one piece
// except at its rounded corners.
//
// With `glow` (spread 0) the falloff is the one of the kit's card shadows,
// which were drawn by Qt's RectangularGlow with a glow radius of `blur` / 2
// and a corner radius of `radius` plus that: across the glow, from that far
// outside the box, each axis rises along a smoothstep to the colour in full,
// and the two rises are multiplied and squared.
struct BoxShadowLook
{
    double radius = 0;
    double blur = 0;
    double spread = 0;
    double offsetX = 0;
    double offsetY = 0;
    QColor color;
    bool knockout = false;
    bool glow = false;

    bool operator==(const BoxShadowLook &) const = default;
};

// The shadow of a box as a nine-patch picture, in device pixels. The box
// lies at `outset.left()`, `outset.top()` of the picture; `outset` is how far
// the shadow reaches past each side of the box, and `inset` how far into the
// box from each side its corners differ from its straight edges. The one
// column and the one row after the left and top insets are the straight
// edges and the middle, which stretch to any larger box.
struct BoxShadowPatch
{
    QImage image;
    QMargins outset;
    QMargins inset;
};

// The nine-patch of `look` at `devicePixelRatio`.
BoxShadowPatch boxShadowPatch(const BoxShadowLook &look, double devicePixelRatio);
// The whole shadow of a box of `boxSize` device pixels, for a box too small
// for the nine-patch: its `inset` is empty.
BoxShadowPatch boxShadowPicture(const BoxShadowLook &look, double devicePixelRatio, QSize boxSize);

// Draws the box shadow of its own rectangle (see BoxShadowLook) from one
// small picture stretched as a nine-patch, so a shadow costs a texture of a
// few kilobytes and the pipeline every picture uses: no offscreen pass and
// no shader of its own, which the software renderer would pay for with
// every frame and in memory.
class BoxShadow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY lookChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY lookChanged)
    Q_PROPERTY(double spread READ spread WRITE setSpread NOTIFY lookChanged)
    Q_PROPERTY(double offsetX READ offsetX WRITE setOffsetX NOTIFY lookChanged)
    Q_PROPERTY(double offsetY READ offsetY WRITE setOffsetY NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(bool knockout READ knockout WRITE setKnockout NOTIFY lookChanged)
    Q_PROPERTY(bool glow READ glow WRITE setGlow NOTIFY lookChanged)

public:
    explicit BoxShadow(QQuickItem *parent = nullptr);

    double radius() const { return m_look.radius; }
    void setRadius(double radius);
    double blur() const { return m_look.blur; }
    void setBlur(double blur);
    double spread() const { return m_look.spread; }
    void setSpread(double spread);
    double offsetX() const { return m_look.offsetX; }
    void setOffsetX(double offset);
    double offsetY() const { return m_look.offsetY; }
    void setOffsetY(double offset);
    QColor color() const { return m_look.color; }
    void setColor(const QColor &color);
    bool knockout() const { return m_look.knockout; }
    void setKnockout(bool knockout);
    bool glow() const { return m_look.glow; }
    void setGlow(bool glow);

Q_SIGNALS:
    void lookChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void change(BoxShadowLook look);

    BoxShadowLook m_look;
};

} // namespace qv
