#pragma once

#include <QObject>
#include <QPointF>
#include <QQmlEngine>

namespace qv {

// The player's formats and bar arithmetic for QML (the rules themselves are
// in media/video/video_controls_rules.h and video_clock.h).
class VideoKit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // m:ss or h:mm:ss of milliseconds.
    Q_INVOKABLE QString clock(double ms) const;
    Q_INVOKABLE QString speedLabel(double speed) const;
    Q_INVOKABLE QList<double> speeds() const;
    // "Next: " / "Previous: " and the title, or "Next video" / "Previous
    // video"; `language` as Kit.language gives it.
    Q_INVOKABLE QString stepTip(const QString &title, bool forward, const QString &language) const;
    // "Volume 40%", the slider's spoken value.
    Q_INVOKABLE QString volumeValue(double volume, const QString &language) const;
    Q_INVOKABLE double fraction(double valueMs, double totalMs) const;
    // Milliseconds to seek to for a point of the bar; -1 when the bar
    // cannot seek.
    Q_INVOKABLE double seekTargetAt(double x, double width, double totalMs) const;
    // The live seek bar's target: at most 6 s before the edge.
    Q_INVOKABLE double liveSeekTarget(double requestedMs, double edgeMs) const;
    Q_INVOKABLE QPointF markAlignment(int index) const;
    Q_INVOKABLE QString volumeIcon(double volume) const;
    // The desktop's double-click interval in milliseconds.
    Q_INVOKABLE int doubleClickInterval() const;
};

} // namespace qv
