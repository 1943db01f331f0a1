#pragma once

#include <QQuickPaintedItem>

namespace qv {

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
