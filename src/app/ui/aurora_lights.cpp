/*
 * Paints three soft coloured glows and a set of small white sparkles with Qt Quick scene graph
 * nodes. The timer advances the phase, and setPhase asks for a repaint only when the phase reaches
 * another drawn step. updatePaintNode then lets auroraScene work out every light for that step,
 * and LightsNode::show writes the result into nodes kept from one frame to the next.
 */
#include "aurora_lights.h"

#include "seeded_random.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGVertexColorMaterial>

#include <cmath>
#include <numbers>

namespace qv {

namespace {

// Paired by index with the glows of auroraScene, so both lists must keep the same order.
constexpr QRgb kGlowColours[] = {0xFF80EDE8, 0xFF1B9BC0, 0xFFFF7E6B}; // mint, teal, coral
// A glow's texture: the gradient is smooth, so a small picture stretched
// with linear filtering looks the same as one drawn at full size.
constexpr int kGlowTextureSide = 128;
constexpr int kSparkleCount = int(std::tuple_size_v<decltype(AuroraScene::sparkles)>);
constexpr int kSparkleSegments = 12;
// Vertices of one sparkle: a fan of the inner disc and a ring that fades out
// over one device pixel, so the edge is smooth at any radius.
constexpr int kSparkleVertices = 9 * kSparkleSegments;

QImage glowPicture(QRgb rgb)
{
    QImage picture(kGlowTextureSide, kGlowTextureSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the disc drawn below leaves the corners untouched.
    picture.fill(Qt::transparent);
    const double half = kGlowTextureSide / 2.0;
    QRadialGradient gradient(QPointF(half, half), half);
    // Both stops share one colour and differ in alpha, so the light falls from full at the centre
    // to nothing at the picture's edge.
    QColor outer(rgb);
    outer.setAlphaF(0);
    gradient.setColorAt(0, QColor(rgb));
    gradient.setColorAt(1, outer);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(half, half), half, half);
    return picture;
}

// Moves the caller's `vertex` on by kSparkleVertices, so successive calls fill one buffer back to
// back.
void appendSparkle(QSGGeometry::ColoredPoint2D *&vertex, const AuroraLight &light, double fringe)
{
    // Needs an alpha from 0 to 1 to fit a uchar, which auroraScene's clamp ensures: 0.35 becomes
    // 89.
    const auto level = static_cast<uchar>(std::lround(light.alpha * 255));
    // The fringe straddles the radius: at a device pixel ratio of 2 it is 0.5 wide, and a radius
    // of 0.6 runs from 0.35 to 0.85. The lower bound stops the inner disc from turning inside out
    // when the radius is under half a fringe.
    const double inner = std::max(light.radius - fringe / 2, 0.0);
    const double outer = light.radius + fringe / 2;
    const auto point = [&](double radius, int step) {
        const double angle = 2 * std::numbers::pi * step / kSparkleSegments;
        return QPointF(
            light.centre.x() + radius * std::cos(angle), light.centre.y() + radius * std::sin(angle));
    };
    // White with premultiplied alpha.
    const auto put = [&](QPointF at, uchar alpha) {
        (vertex++)->set(float(at.x()), float(at.y()), alpha, alpha, alpha, alpha);
    };
    // Each step adds one triangle of the disc and two of the ring, 9 vertices, hence 108 for 12
    // steps. The last step's second edge lies at a full turn and closes the circle.
    for (int step = 0; step < kSparkleSegments; ++step) {
        const QPointF in0 = point(inner, step), in1 = point(inner, step + 1);
        const QPointF out0 = point(outer, step), out1 = point(outer, step + 1);
        put(light.centre, level);
        put(in0, level);
        put(in1, level);
        put(in0, level);
        put(out0, 0);
        put(out1, 0);
        put(in0, level);
        put(out1, 0);
        put(in1, level);
    }
}

// The item's nodes: one faded, moving picture per glow, and the sparkles as
// one piece of geometry.
class LightsNode : public QSGNode
{
public:
    explicit LightsNode(QQuickWindow &window)
    {
        for (std::size_t index = 0; index < std::size(kGlowColours); ++index) {
            auto *fade = new QSGOpacityNode;
            QSGImageNode *picture = window.createImageNode();
            QSGTexture *texture = window.createTextureFromImage(glowPicture(kGlowColours[index]));
            picture->setTexture(texture);
            // Hands the texture to the node, so deleting the node frees it.
            picture->setOwnsTexture(true);
            picture->setSourceRect(QRectF(QPointF(), texture->textureSize()));
            picture->setFiltering(QSGTexture::Linear);
            fade->appendChildNode(picture);
            appendChildNode(fade);
            m_glows[index] = {fade, picture};
        }
        auto *geometry = new QSGGeometry(
            QSGGeometry::defaultAttributes_ColoredPoint2D(), kSparkleVertices * kSparkleCount);
        // The default mode is a triangle strip, which would join separate sparkles together.
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        m_sparkles = new QSGGeometryNode;
        m_sparkles->setGeometry(geometry);
        m_sparkles->setMaterial(new QSGVertexColorMaterial);
        m_sparkles->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        appendChildNode(m_sparkles);
    }

    void show(const AuroraScene &scene, double devicePixelRatio)
    {
        for (std::size_t index = 0; index < m_glows.size(); ++index) {
            const AuroraLight &glow = scene.glows[index];
            m_glows[index].fade->setOpacity(glow.alpha);
            m_glows[index].picture->setRect(QRectF(
                glow.centre - QPointF(glow.radius, glow.radius), QSizeF(2 * glow.radius, 2 * glow.radius)));
        }
        QSGGeometry::ColoredPoint2D *vertex = m_sparkles->geometry()->vertexDataAsColoredPoint2D();
        for (const AuroraLight &sparkle : scene.sparkles)
            appendSparkle(vertex, sparkle, 1 / devicePixelRatio);
        // Vertices are written straight into the buffer, which the scene graph cannot notice by
        // itself; the opacity and rectangle setters need no such call.
        m_sparkles->markDirty(QSGNode::DirtyGeometry);
    }

private:
    struct Glow
    {
        QSGOpacityNode *fade;
        QSGImageNode *picture;
    };
    // Plain pointers for access only: the node tree owns these nodes and deletes them with this
    // one.
    std::array<Glow, 3> m_glows{};
    QSGGeometryNode *m_sparkles;
};

} // namespace

// Positions are fractions of the item's size, while glow radii follow its width alone. One unit of
// `phase` is a full turn of `t`.
AuroraScene auroraScene(QSizeF size, double phase, double intensity)
{
    const double w = size.width();
    const double h = size.height();
    const double t = 2 * std::numbers::pi * phase;
    const auto alpha = [intensity](double strength) { return std::clamp(strength * intensity, 0.0, 1.0); };
    AuroraScene scene;
    scene.glows = {{
        {{(0.82 + 0.06 * std::sin(t)) * w, (0.12 + 0.08 * std::cos(t)) * h}, 0.55 * w, alpha(0.34)},
        {{(0.12 + 0.08 * std::cos(0.8 * t)) * w, (0.95 + 0.05 * std::sin(t)) * h}, 0.6 * w, alpha(0.42)},
        {{(0.55 + 0.1 * std::sin(1.3 * t)) * w, (0.7 + 0.06 * std::cos(1.1 * t)) * h}, 0.35 * w, alpha(0.18)},
    }};
    // Restarted for every scene, so each sparkle keeps its place.
    SeededRandom random(4);
    // Each sparkle takes two random numbers, x before y; another draw in between would move the
    // sparkles after it. Heights stay in the upper 80 percent, and the radius swings between 0.6
    // and 1.5, with `i` shifting each sparkle's rhythm.
    for (std::size_t i = 0; i < scene.sparkles.size(); ++i) {
        const double x = random.next() * w;
        const double y = random.next() * 0.8 * h;
        const double radius = 0.6 + 0.9 * (0.5 + 0.5 * std::sin(double(i) + 2 * t));
        scene.sparkles[i] = {{x, y}, radius, alpha(0.35)};
    }
    return scene;
}

AuroraLights::AuroraLights(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents);
    // The glows reach past the edges; the picture ends at them.
    setClip(true);
    m_stepTimer.setInterval(kLoopMs / kStepsPerLoop);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] {
        // Goes to the nearest step before adding one, so a phase set between steps returns to the
        // grid. With 100 steps, 0.29 times 100 falls just below 29, yet still counts as 29 and
        // leads to 30.
        const double step = std::floor(m_phase * kStepsPerLoop + 0.5) + 1;
        setPhase(step >= kStepsPerLoop ? 0 : step / kStepsPerLoop);
    });
}

void AuroraLights::setRunning(bool running)
{
    if (running == m_stepTimer.isActive())
        return;
    if (running)
        m_stepTimer.start();
    else
        m_stepTimer.stop();
    Q_EMIT runningChanged();
}

void AuroraLights::setPhase(double phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
    // The timer's steps land on k / kStepsPerLoop, which the product may
    // put a hair below k.
    const double shown = std::floor(phase * kStepsPerLoop + 1e-9) / kStepsPerLoop;
    // Phases within one step share a picture, so they stop here without a repaint.
    if (shown == m_shownPhase)
        return;
    m_shownPhase = shown;
    Q_EMIT shownPhaseChanged();
    update();
}

// Any value is kept as given: zero or less removes the nodes in updatePaintNode, and large ones
// are limited light by light in auroraScene.
void AuroraLights::setIntensity(double intensity)
{
    if (intensity == m_intensity)
        return;
    m_intensity = intensity;
    Q_EMIT intensityChanged();
    update();
}

QSGNode *AuroraLights::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_intensity <= 0 || width() <= 0 || height() <= 0 || !window()) {
        // Deleting the node takes its children and textures along, and null is harmless; a later
        // call that can draw builds a new one.
        delete old;
        return nullptr;
    }
    auto *node = static_cast<LightsNode *>(old);
    if (!node)
        node = new LightsNode(*window());
    node->show(auroraScene(size(), m_shownPhase, m_intensity), window()->effectiveDevicePixelRatio());
    return node;
}

} // namespace qv
