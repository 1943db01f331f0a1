#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QSizeF>
#include <QTimer>

#include <array>

namespace qv {

// One glow or sparkle of an `Aurora`: a disc fading from `alpha` (0 to 1) in
// its centre to nothing at its rim (glows), or a plain disc (sparkles).
struct AuroraLight
{
    QPointF centre;
    double radius = 0;
    double alpha = 0;
};

// Where the aurora's lights stand at `phase` (0 to 1 over its 18 s loop) on
// an area of `size`, at `intensity`: three glows (mint, teal, coral) drifting
// on their own paths, and fourteen sparkles that keep their places and
// twinkle between radius 0.6 and 1.5, each with its own phase.
struct AuroraScene
{
    std::array<AuroraLight, 3> glows;
    std::array<AuroraLight, 14> sparkles;
};
AuroraScene auroraScene(QSizeF size, double phase, double intensity);

// The drifting glows and twinkling sparkles over an `Aurora`'s gradient,
// clipped to the item. The glows are drawn once into small textures; a new
// phase only moves them and re-lays the sparkles' few vertices, so a frame
// costs composition, not painting.
//
// The drift is slow: between two of the `kStepsPerLoop` steps of the 18 s
// loop (0.4 s) no pixel changes by more than about two and a half levels of
// 255 at full intensity, at any size (a larger aurora moves its glows
// faster, but their gradients are as much wider). So while `running` the
// lights take a new place once a step, on a timer of their own: each frame of
// a Qt Quick window redraws and presents the whole window, which a software
// renderer does on the processor, and a running Qt Quick animation (even one
// whose value changes nothing on screen) has the window draw a frame on every
// display refresh. Under three steps a second leave room for a countdown
// beside the aurora (a frame a second) within the twelve frames that a page
// left alone may draw in 3 s.
class AuroraLights : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY phaseChanged)
    // The phase the lights stand at: `phase` at the start of its step.
    Q_PROPERTY(double shownPhase READ shownPhase NOTIFY shownPhaseChanged)
    Q_PROPERTY(double intensity READ intensity WRITE setIntensity NOTIFY intensityChanged)
    // Steps the phase on by one step every 18 s / `kStepsPerLoop`.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    static constexpr int kStepsPerLoop = 45;
    static constexpr int kLoopMs = 18000;

    explicit AuroraLights(QQuickItem *parent = nullptr);

    double phase() const { return m_phase; }
    void setPhase(double phase);
    double shownPhase() const { return m_shownPhase; }
    double intensity() const { return m_intensity; }
    void setIntensity(double intensity);
    bool running() const { return m_stepTimer.isActive(); }
    void setRunning(bool running);

Q_SIGNALS:
    void phaseChanged();
    void shownPhaseChanged();
    void intensityChanged();
    void runningChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    double m_phase = 0;
    double m_shownPhase = 0;
    double m_intensity = 1;
    QTimer m_stepTimer;
};

} // namespace qv
