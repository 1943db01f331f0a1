#pragma once

#include <QObject>

namespace qv {

// The one volume of every video player: the viewer sets and mutes it in any
// player and every open player follows at once; voice talk in a live class
// silences the players while it lasts (`duck`). Not kept between runs.
class PlayerVolume : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double volume READ volume NOTIFY changed)
    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    Q_PROPERTY(bool ducked READ ducked NOTIFY changed)
    // What players play at: 0 while muted or ducked, else the volume.
    Q_PROPERTY(double effective READ effective NOTIFY changed)

public:
    using QObject::QObject;

    double volume() const { return m_volume; }
    bool muted() const { return m_muted; }
    bool ducked() const { return m_ducked; }
    double effective() const;

    // The volume limited to 0..1, and unmuted. Always notifies.
    Q_INVOKABLE void set(double value);
    // Mutes a sounding volume; otherwise unmutes, and a volume of 0 becomes
    // 0.5. Always notifies.
    Q_INVOKABLE void toggleMute();
    // Silences (or no longer silences) the players; notifies on a change only.
    void duck(bool on);

Q_SIGNALS:
    void changed();

private:
    double m_volume = 1.0;
    bool m_muted = false;
    bool m_ducked = false;
};

} // namespace qv
