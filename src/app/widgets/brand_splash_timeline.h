#pragma once

#include <QObject>
#include <QQmlEngine>

namespace qv {

// The start-up brand animation's timeline: given the elapsed milliseconds
// (0 to 2300), the value of each of its seven curves.
class BrandSplashTimeline : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double elapsed READ elapsed WRITE setElapsed NOTIFY elapsedChanged)
    Q_PROPERTY(double firstWordmark READ firstWordmark NOTIFY elapsedChanged)
    Q_PROPERTY(double secondWordmark READ secondWordmark NOTIFY elapsedChanged)
    Q_PROPERTY(double bar READ bar NOTIFY elapsedChanged)
    Q_PROPERTY(double cap READ cap NOTIFY elapsedChanged)
    Q_PROPERTY(double capFade READ capFade NOTIFY elapsedChanged)
    Q_PROPERTY(double byLine READ byLine NOTIFY elapsedChanged)
    Q_PROPERTY(double fadeOut READ fadeOut NOTIFY elapsedChanged)
    // Right edge of the bar's reveal as a share of the artboard's width.
    Q_PROPERTY(double barEdge READ barEdge NOTIFY elapsedChanged)

public:
    static constexpr double kDuration = 2300;
    // Every layer is fully drawn from here on; reduced motion starts here.
    static constexpr double kFullyDrawn = 1500;

    using QObject::QObject;

    double elapsed() const { return m_elapsed; }
    void setElapsed(double elapsed);

    double firstWordmark() const;
    double secondWordmark() const;
    double bar() const;
    double cap() const;
    double capFade() const;
    double byLine() const;
    double fadeOut() const;
    double barEdge() const;

Q_SIGNALS:
    void elapsedChanged();

private:
    double m_elapsed = 0;
};

} // namespace qv
