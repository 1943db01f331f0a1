/*
 * Re-reads a followed query's answer before announcing each change, so listeners find the new
 * value in place.
 */
#include "query_adapter.h"

namespace qv {

ErrorInfo QueryAdapter::error() const
{
    return m_query && m_query->failed() ? ErrorInfo::from(m_query->error()) : ErrorInfo();
}

void QueryAdapter::refresh()
{
    if (m_query)
        m_query->refresh();
}

void QueryAdapter::update()
{
    if (m_query)
        m_read();
    Q_EMIT changed();
}

} // namespace qv
