#pragma once

#include "features/exams/test_rows.h"

#include <QQmlEngine>
#include <QQuickPaintedItem>

namespace qv {

// The score-trend chart: guide lines at 0, 50 and 100 %, the class average
// dashed in grey, the topper in blue and the student in violet with dots
// (with one test, every series shows a dot).
class TrendPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // One entry per test, oldest first.
    Q_PROPERTY(QList<qv::TrendPointEntry> points READ points WRITE setPoints NOTIFY pointsChanged)

public:
    explicit TrendPainter(QQuickItem *parent = nullptr);

    QList<TrendPointEntry> points() const { return m_points; }
    void setPoints(const QList<TrendPointEntry> &points);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void pointsChanged();

private:
    QList<TrendPointEntry> m_points;
};

} // namespace qv
