#pragma once

#include <QHash>
#include <QObject>
#include <QString>

namespace qv {

// Which students are online, as the chat hub last said of each. Entries
// are only set, never removed, for the life of the app. The chat header
// and chat info bind to it.
class ChatPresenceState : public QObject
{
    Q_OBJECT
    // Grows with every change, so a binding that reads it follows the
    // invokables below.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    using QObject::QObject;

    void set(const QString &studentId, bool online);

    int revision() const { return m_revision; }
    // The hub said something of this student.
    Q_INVOKABLE bool knowsPresence(const QString &studentId) const { return m_online.contains(studentId); }
    // Online as last said; false for a student the hub said nothing of.
    Q_INVOKABLE bool online(const QString &studentId) const { return m_online.value(studentId, false); }

Q_SIGNALS:
    void changed();

private:
    QHash<QString, bool> m_online;
    int m_revision = 0;
};

} // namespace qv
