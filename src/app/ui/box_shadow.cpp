#include "box_shadow.h"

#include <QHash>
#include <QMutex>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace qv {

namespace {

// How much of the pixel whose centre is (x, y) a rectangle with corners of
// `radius` covers, from its signed distance (one pixel of smoothing).
double shadowCoverage(double x, double y, const QRectF &rect, double radius)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return 0;
    radius = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const double qx = std::abs(x - rect.center().x()) - (rect.width() / 2 - radius);
    const double qy = std::abs(y - rect.center().y()) - (rect.height() / 2 - radius);
    const double distance
        = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

// A Gaussian of standard deviation `sigma` over one axis of `values` (rows
// of `width`), reaching `reach` samples each way; outside is nothing.
void blurShadowAxis(
    std::vector<double> &values, int width, int height, double sigma, int reach, bool alongRows)
{
    std::vector<double> kernel(static_cast<std::size_t>(2 * reach + 1));
    double sum = 0;
    for (int k = -reach; k <= reach; ++k)
        sum += kernel[std::size_t(k + reach)] = std::exp(-double(k * k) / (2 * sigma * sigma));
    for (double &weight : kernel)
        weight /= sum;
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    std::vector<double> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> double & {
            return values[std::size_t(alongRows ? l * width + i : i * width + l)];
        };
        for (int i = 0; i < length; ++i) {
            double total = 0;
            for (int k = std::max(-reach, -i); k <= std::min(reach, length - 1 - i); ++k)
                total += kernel[std::size_t(k + reach)] * at(i + k);
            line[std::size_t(i)] = total;
        }
        for (int i = 0; i < length; ++i)
            at(i) = line[std::size_t(i)];
    }
}

struct ShadowMetrics
{
    double radius, spread, offsetX, offsetY, sigma, shadowRadius, glowRadius;
    int reach;
    QMargins outset, inset;
};

ShadowMetrics shadowMetricsOf(const BoxShadowLook &look, double ratio)
{
    ShadowMetrics m{};
    m.radius = std::max(0.0, look.radius) * ratio;
    m.offsetX = look.offsetX * ratio;
    m.offsetY = look.offsetY * ratio;
    if (look.glow) {
        // The glow starts this far outside the box and is full as far inside.
        m.glowRadius = std::max(0.0, look.blur) * ratio / 2;
        m.reach = int(std::ceil(2 * m.glowRadius + m.radius));
        m.shadowRadius = m.radius + m.glowRadius;
    } else {
        m.spread = look.spread * ratio;
        m.sigma = std::max(0.0, look.blur) * ratio / 2;
        m.reach = m.sigma > 0 ? int(std::ceil(3 * m.sigma)) : 0;
        m.shadowRadius = m.radius > 0 ? std::max(0.0, m.radius + m.spread) : 0;
    }
    // One more pixel each way for the smoothed edges.
    const auto out
        = [&](double offset) { return std::max(0, int(std::ceil(m.spread + m.reach + offset)) + 1); };
    m.outset = QMargins(out(-m.offsetX), out(-m.offsetY), out(m.offsetX), out(m.offsetY));
    // Past the inset from a side, the shadow's corner and blur and the
    // knocked-out box's corner are behind: what is left is the straight edge.
    const int hole = look.knockout ? int(std::ceil(m.radius)) + 1 : 0;
    const double corner = look.glow ? m.shadowRadius : m.shadowRadius + m.reach;
    const auto in = [&](double offset) {
        return std::max({1, hole, int(std::ceil(offset - m.spread + corner)) + 1});
    };
    m.inset = QMargins(in(m.offsetX), in(m.offsetY), in(-m.offsetX), in(-m.offsetY));
    return m;
}

double smootherStep(double edge, double x)
{
    const double t = std::clamp(x / edge, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The glow's alpha over `rect` (the box, moved), as RectangularGlow's shader
// works it out: the corner radius is at most half the box's shorter side.
void drawGlow(std::vector<double> &values, int width, int height, const QRectF &rect, const ShadowMetrics &m)
{
    const double corner
        = std::min(m.radius + m.glowRadius, std::min(rect.width(), rect.height()) / 2 + m.glowRadius);
    const QRectF area = rect.adjusted(
        -m.glowRadius - corner, -m.glowRadius - corner, m.glowRadius + corner, m.glowRadius + corner);
    const double ramp = m.glowRadius + 2 * corner;
    for (int y = 0; y < height; ++y) {
        const double cy = y + 0.5;
        const double along = smootherStep(ramp, std::min(cy - area.top(), area.bottom() - cy));
        for (int x = 0; x < width; ++x) {
            const double cx = x + 0.5;
            const double across = smootherStep(ramp, std::min(cx - area.left(), area.right() - cx));
            const double alpha = along * across;
            values[std::size_t(y * width + x)] = alpha * alpha;
        }
    }
}

QImage drawShadow(const BoxShadowLook &look, const ShadowMetrics &m, QSize box)
{
    const int width = m.outset.left() + box.width() + m.outset.right();
    const int height = m.outset.top() + box.height() + m.outset.bottom();
    const QRectF boxRect(m.outset.left(), m.outset.top(), box.width(), box.height());
    const QRectF shadowRect
        = boxRect.translated(m.offsetX, m.offsetY).adjusted(-m.spread, -m.spread, m.spread, m.spread);
    std::vector<double> values(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (look.glow) {
        drawGlow(values, width, height, shadowRect, m);
    } else {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                values[std::size_t(y * width + x)]
                    = shadowCoverage(x + 0.5, y + 0.5, shadowRect, m.shadowRadius);
        }
        if (m.reach > 0) {
            blurShadowAxis(values, width, height, m.sigma, m.reach, true);
            blurShadowAxis(values, width, height, m.sigma, m.reach, false);
        }
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const QColor color = look.color.toRgb();
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double alpha = values[std::size_t(y * width + x)] * color.alphaF();
            if (look.knockout)
                alpha *= 1 - shadowCoverage(x + 0.5, y + 0.5, boxRect, m.radius);
            const int level = std::clamp(int(std::lround(alpha * 255)), 0, 255);
            row[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), level));
        }
    }
    return image;
}

// Nine-patches by look and ratio: a few kilobytes each, and the same few
// shadows recur all over the app.
const BoxShadowPatch &cachedShadowPatch(const BoxShadowLook &look, double ratio)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const BoxShadowPatch>> patches;
    const QString key = QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9")
                            .arg(look.radius)
                            .arg(look.blur)
                            .arg(look.spread)
                            .arg(look.offsetX)
                            .arg(look.offsetY)
                            .arg(look.color.rgba(), 0, 16)
                            .arg(look.knockout)
                            .arg(look.glow)
                            .arg(ratio);
    const QMutexLocker lock(&mutex);
    std::shared_ptr<const BoxShadowPatch> &patch = patches[key];
    if (!patch)
        patch = std::make_shared<const BoxShadowPatch>(boxShadowPatch(look, ratio));
    return *patch;
}

// The shadow's pieces over one texture: the nine patches, less the middle of
// a knocked-out box, or the whole picture of a small box.
class ShadowNode : public QSGNode
{
public:
    // Lays the pieces out; false, with nothing done, when that takes another
    // number of pieces than the node has already (see updatePaintNode).
    bool show(QQuickWindow &window, const BoxShadowLook &look, double ratio, QSizeF size)
    {
        const QSize box(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
        const BoxShadowPatch &patch = cachedShadowPatch(look, ratio);
        const bool whole = box.width() < patch.inset.left() + patch.inset.right() + 1
            || box.height() < patch.inset.top() + patch.inset.bottom() + 1;
        const int count = whole ? 1 : look.knockout ? 8 : 9;
        if (childCount() > 0 && childCount() != count)
            return false;
        const Key key{look, ratio, whole ? box : QSize()};
        if (!m_texture || !(key == m_key)) {
            m_key = key;
            m_picture = whole ? boxShadowPicture(look, ratio, box) : BoxShadowPatch();
            m_texture.reset(window.createTextureFromImage(whole ? m_picture.image : patch.image));
        }
        const BoxShadowPatch &shown = whole ? m_picture : patch;
        const QMargins out = shown.outset;
        const QMargins in = shown.inset;
        const QSize picture = shown.image.size();
        // Item edges and picture edges of the three columns and rows.
        const std::array<double, 4> xs{-out.left() / ratio, in.left() / ratio,
            size.width() - in.right() / ratio, size.width() + out.right() / ratio};
        const std::array<double, 4> ys{-out.top() / ratio, in.top() / ratio,
            size.height() - in.bottom() / ratio, size.height() + out.bottom() / ratio};
        const std::array<int, 4> us{
            0, out.left() + in.left(), picture.width() - out.right() - in.right(), picture.width()};
        const std::array<int, 4> vs{
            0, out.top() + in.top(), picture.height() - out.bottom() - in.bottom(), picture.height()};
        std::vector<std::pair<QRectF, QRectF>> pieces;
        if (whole) {
            pieces.emplace_back(
                QRectF(QPointF(xs[0], ys[0]), QPointF(xs[3], ys[3])), QRectF(QPoint(), picture));
        } else {
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    if (look.knockout && row == 1 && column == 1)
                        continue;
                    pieces.emplace_back(
                        QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1])),
                        QRectF(QPointF(us[column], vs[row]), QPointF(us[column + 1], vs[row + 1])));
                }
            }
        }
        Q_ASSERT(int(pieces.size()) == count);
        while (childCount() < count) {
            QSGImageNode *piece = window.createImageNode();
            piece->setFiltering(QSGTexture::Linear);
            piece->setOwnsTexture(false);
            appendChildNode(piece);
        }
        QSGNode *child = firstChild();
        for (const auto &[rect, source] : pieces) {
            auto *piece = static_cast<QSGImageNode *>(child);
            piece->setTexture(m_texture.get());
            piece->setRect(rect);
            piece->setSourceRect(source);
            child = child->nextSibling();
        }
        return true;
    }

private:
    struct Key
    {
        BoxShadowLook look;
        double ratio = 0;
        QSize box;

        bool operator==(const Key &) const = default;
    };

    Key m_key;
    BoxShadowPatch m_picture;
    std::unique_ptr<QSGTexture> m_texture;
};

} // namespace

BoxShadowPatch boxShadowPatch(const BoxShadowLook &look, double devicePixelRatio)
{
    const ShadowMetrics m = shadowMetricsOf(look, devicePixelRatio);
    const QSize box(m.inset.left() + 1 + m.inset.right(), m.inset.top() + 1 + m.inset.bottom());
    return {drawShadow(look, m, box), m.outset, m.inset};
}

BoxShadowPatch boxShadowPicture(const BoxShadowLook &look, double devicePixelRatio, QSize boxSize)
{
    const ShadowMetrics m = shadowMetricsOf(look, devicePixelRatio);
    return {drawShadow(look, m, boxSize), m.outset, QMargins()};
}

BoxShadow::BoxShadow(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void BoxShadow::change(BoxShadowLook look)
{
    if (look == m_look)
        return;
    m_look = std::move(look);
    Q_EMIT lookChanged();
    update();
}

void BoxShadow::setRadius(double radius)
{
    BoxShadowLook look = m_look;
    look.radius = radius;
    change(look);
}

void BoxShadow::setBlur(double blur)
{
    BoxShadowLook look = m_look;
    look.blur = blur;
    change(look);
}

void BoxShadow::setSpread(double spread)
{
    BoxShadowLook look = m_look;
    look.spread = spread;
    change(look);
}

void BoxShadow::setOffsetX(double offset)
{
    BoxShadowLook look = m_look;
    look.offsetX = offset;
    change(look);
}

void BoxShadow::setOffsetY(double offset)
{
    BoxShadowLook look = m_look;
    look.offsetY = offset;
    change(look);
}

void BoxShadow::setColor(const QColor &color)
{
    BoxShadowLook look = m_look;
    look.color = color;
    change(look);
}

void BoxShadow::setKnockout(bool knockout)
{
    BoxShadowLook look = m_look;
    look.knockout = knockout;
    change(look);
}

void BoxShadow::setGlow(bool glow)
{
    BoxShadowLook look = m_look;
    look.glow = glow;
    change(look);
}

QSGNode *BoxShadow::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (!window() || width() <= 0 || height() <= 0 || m_look.color.alpha() == 0) {
        delete old;
        return nullptr;
    }
    // A shadow that takes another number of pieces (a small box's whole
    // picture grown to the nine-patch, or back) is a new node: Qt's software
    // renderer places a node added to the scene by its parent's state only
    // under a transform, clip or opacity node, so a piece added later to
    // this plain node would lie at the window's origin (and a piece added
    // before its texture crashes it). A new node joins under the item's own.
    const double ratio = window()->effectiveDevicePixelRatio();
    auto *node = static_cast<ShadowNode *>(old);
    if (node && !node->show(*window(), m_look, ratio, size())) {
        delete node;
        node = nullptr;
    }
    if (!node) {
        node = new ShadowNode;
        node->show(*window(), m_look, ratio, size());
    }
    return node;
}

} // namespace qv
