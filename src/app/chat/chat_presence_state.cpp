/*
 * Keeps each student's latest presence; a repeated value still emits changed.
 */
#include "chat/chat_presence_state.h"

namespace qv {

void ChatPresenceState::set(const QString &studentId, bool online)
{
    m_online.insert(studentId, online);
    ++m_revision;
    Q_EMIT changed();
}

} // namespace qv
