#pragma once

#include <QObject>

namespace qv {

// Whether shorts play with sound: one choice for the whole run, so a feed
// opened later starts with the choice last made. Off at every start and
// never stored, so a new run plays muted until the student turns sound on.
class ShortsSound : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool on() const { return m_on; }
    void setOn(bool on)
    {
        if (m_on == on)
            return;
        m_on = on;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    bool m_on = false;
};

} // namespace qv
