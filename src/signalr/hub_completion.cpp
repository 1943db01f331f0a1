/*
 * Records one result or error: the first call wins, and its outcome is stored before `finished` is
 * emitted.
 */
#include "signalr/hub_completion.h"

namespace qv {

void HubCompletion::succeed(QJsonValue result)
{
    if (m_done)
        return;
    m_done = true;
    m_result = std::move(result);
    Q_EMIT finished();
}

void HubCompletion::fail(QString error)
{
    if (m_done)
        return;
    m_done = true;
    m_error = std::move(error);
    Q_EMIT finished();
}

} // namespace qv
