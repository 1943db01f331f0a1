/*
 * Stores the message also as UTF-8, so what() can return a lasting pointer.
 */
#include "signalr/hub_exception.h"

namespace qv {

// m_message is declared first, so it is filled before m_utf8 reads it.
HubException::HubException(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) { }

} // namespace qv
