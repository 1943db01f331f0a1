#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QString>

namespace qv {

// How far dot `k` (0 to 2) of the typing bubble is raised at `t` (0 to 1 of
// its 1.2 s loop), from 0 at rest to 1 at the top: each dot rises and falls
// once in the first 0.4 of its own phase, the next dot 0.18 later.
double typingDotStrength(double t, int k);
// The dot's lift in pixels (3 at the top) and its colour, pale grey-violet at
// rest darkening to grey at the top.
double typingDotLift(double strength);
QColor typingDotColour(double strength);

// The typing bubble's three dots, painted at `progress` (0 to 1).
class TypingDotsPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress MEMBER m_progress NOTIFY progressChanged)

public:
    explicit TypingDotsPainter(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    // Where dot `k`'s top edge stands now, and its colour (for tests).
    Q_INVOKABLE double dotTop(int k) const;
    Q_INVOKABLE QColor dotColour(int k) const;

Q_SIGNALS:
    void progressChanged();

private:
    double m_progress = 0;
};

// One study icon of the chat wallpaper, placed by its centre and turned by
// `degrees`.
struct DoodleMark
{
    QString icon;
    QPointF centre;
    double size = 0;
    double degrees = 0;

    bool operator==(const DoodleMark &) const = default;
};

// The wallpaper's marks over an area of `size`: tiles of 112 in rows 112
// apart, every second row shifted left by half a tile, six marks a tile whose
// icons alternate between two sets from cell to cell.
QList<DoodleMark> doodleMarks(QSizeF size);

// The chat wallpaper's faint doodles, painted only inside the item.
class ChatDoodles : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChatDoodles(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
};

} // namespace qv
