#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>

namespace qv {

// A disc filling the item, shaded radially from `from` at `focus` (a point
// of the item's box, 0 to 1 each way) to `to` at its far edge, with an
// optional rim. Painted once into a picture: moving the item repaints
// nothing. The bubbles and the breathing circle.
class GameDisc : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor from MEMBER m_from NOTIFY looksChanged)
    Q_PROPERTY(QColor to MEMBER m_to NOTIFY looksChanged)
    Q_PROPERTY(QPointF focus MEMBER m_focus NOTIFY looksChanged)
    Q_PROPERTY(QColor rim MEMBER m_rim NOTIFY looksChanged)
    Q_PROPERTY(double rimWidth MEMBER m_rimWidth NOTIFY looksChanged)

public:
    explicit GameDisc(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void looksChanged();

private:
    QColor m_from;
    QColor m_to;
    QPointF m_focus{0.5, 0.5};
    QColor m_rim{Qt::transparent};
    double m_rimWidth = 0;
};

// A rounded card shaded diagonally from `from` at the top left to `to` at
// the bottom right, edged in `edge`: a memory card's back.
class GameCardBack : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor from MEMBER m_from NOTIFY looksChanged)
    Q_PROPERTY(QColor to MEMBER m_to NOTIFY looksChanged)
    Q_PROPERTY(QColor edge MEMBER m_edge NOTIFY looksChanged)
    Q_PROPERTY(double edgeWidth MEMBER m_edgeWidth NOTIFY looksChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY looksChanged)

public:
    explicit GameCardBack(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void looksChanged();

private:
    QColor m_from;
    QColor m_to;
    QColor m_edge{Qt::transparent};
    double m_edgeWidth = 0;
    double m_radius = 14;
};

} // namespace qv
