/*
 * Keeps the chosen volume apart from the mute and duck flags, so that ending either brings the
 * earlier level back; effective() combines the three whenever it is read.
 */
#include "player/player_volume.h"

#include <algorithm>

namespace qv {

double PlayerVolume::effective() const
{
    return m_muted || m_ducked || m_volume == 0 ? 0 : m_volume;
}

void PlayerVolume::set(double value)
{
    m_volume = std::clamp(value, 0.0, 1.0);
    m_muted = false;
    Q_EMIT changed();
}

void PlayerVolume::toggleMute()
{
    if (!m_muted && m_volume != 0) {
        m_muted = true;
    } else {
        m_muted = false;
        if (m_volume == 0)
            m_volume = 0.5;
    }
    Q_EMIT changed();
}

void PlayerVolume::duck(bool on)
{
    if (on == m_ducked)
        return;
    m_ducked = on;
    Q_EMIT changed();
}

} // namespace qv
