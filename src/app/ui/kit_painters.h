#pragma once

#include <QQuickPaintedItem>

namespace qv {

// The drifting glows and twinkling sparkles over an `Aurora`'s gradient.
// `phase` is the 18-second loop's value (0 to 1), `intensity` the strength.
class AuroraPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double phase MEMBER m_phase NOTIFY phaseChanged)
    Q_PROPERTY(double intensity MEMBER m_intensity NOTIFY intensityChanged)

public:
    explicit AuroraPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void phaseChanged();
    void intensityChanged();

private:
    double m_phase = 0;
    double m_intensity = 1;
};

// One confetti burst; `progress` runs from 0 to 1 over the burst, and nothing
// is drawn at 1.
class ConfettiPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress MEMBER m_progress NOTIFY progressChanged)

public:
    explicit ConfettiPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void progressChanged();

private:
    double m_progress = 0;
};

} // namespace qv
