#include "error_info.h"

#include "api/remote_exceptions.h"

namespace qv {

ErrorInfo ErrorInfo::from(const std::exception_ptr &error)
{
    const FailureKind kind = failureKind(error);
    QString message;
    if (kind == FailureKind::ServerMessage) {
        try {
            std::rethrow_exception(error);
        } catch (const GraphqlException &failure) {
            message = failure.message();
        } catch (...) { }
    }
    return ErrorInfo(kind, message);
}

} // namespace qv
