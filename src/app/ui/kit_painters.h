#pragma once

#include <QColor>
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

// A disc filling the item, shaded from `from` at the top-left corner of the
// item to `to` at its bottom-right one. Painted once into a picture, it
// draws with the pipeline every picture uses (a gradient turned on its side
// would need a pipeline of its own, and an effect an offscreen pass).
class DiscPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor from MEMBER m_from NOTIFY coloursChanged)
    Q_PROPERTY(QColor to MEMBER m_to NOTIFY coloursChanged)

public:
    explicit DiscPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void coloursChanged();

private:
    QColor m_from;
    QColor m_to;
};

} // namespace qv
