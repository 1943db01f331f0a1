#pragma once

#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QVariant>

namespace qv {

// The score-trend chart: guide lines at 0, 50 and 100 %, the class average
// dashed in grey, the topper in blue and the student in violet with dots
// (with one test, every series shows a dot).
class TrendPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // One entry per test, oldest first: {score, average, topper} in percent.
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)

public:
    explicit TrendPainter(QQuickItem *parent = nullptr);

    QVariantList points() const { return m_points; }
    void setPoints(const QVariantList &points);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void pointsChanged();

private:
    QVariantList m_points;
};

} // namespace qv
