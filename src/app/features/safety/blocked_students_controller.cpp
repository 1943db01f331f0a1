/*
 * Shows one shared blocked-students query through an adapter it owns, and leaves unblocking to
 * CommentSafety, which invalidates that same query after the backend agrees.
 */
#include "features/safety/blocked_students_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/safety/comment_safety.h"
#include "ui/query_adapter.h"

namespace qv {

BlockedStudentsController::~BlockedStudentsController() = default;

void BlockedStudentsController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    // Null on the first call, which delete accepts; a later call drops the old adapter before the
    // new one takes its place.
    delete m_students;
    m_students = new QueryAdapter(m_deps.data->blockedStudents(), this);
    Q_EMIT studentsChanged();
}

BlockedStudentsController::Dependencies BlockedStudentsController::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    return {.data = &services.data(), .safety = &services.commentSafety()};
}

void BlockedStudentsController::unblock(const QString &studentId)
{
    if (m_deps.safety)
        m_deps.safety->unblock(studentId, this);
}

} // namespace qv
