/*
 * Reduces a caught exception to its kind and message, leaving the wording to text().
 */
#include "error_info.h"

namespace qv {

ErrorInfo ErrorInfo::from(const std::exception_ptr &error)
{
    return ErrorInfo(failureKind(error), serverMessageOf(error));
}

QString ErrorInfo::text(Language language) const
{
    return m_failed ? errorText(m_kind, m_message, language) : QString();
}

} // namespace qv
