#include "error_info.h"

namespace qv {

ErrorInfo ErrorInfo::from(const std::exception_ptr &error)
{
    return ErrorInfo(failureKind(error), serverMessageOf(error));
}

} // namespace qv
