/*
 * Holds the course id and dependencies for its subclasses and calls their follow when either is
 * set.
 */
#include "features/courses/course_keyed_controller.h"

#include "app.h"
#include "app_services.h"

namespace qv {

CourseKeyedController::CourseKeyedController(QObject *parent) : QObject(parent) { }

void CourseKeyedController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    follow();
}

void CourseKeyedController::setCourseId(const QString &courseId)
{
    // Setting the same id again neither signals nor reconnects.
    if (courseId == m_courseId)
        return;
    m_courseId = courseId;
    Q_EMIT courseIdChanged();
    // Before `use` the id is only stored, and `use` then calls follow itself.
    if (m_deps.data)
        follow();
}

CourseKeyedController::Dependencies CourseKeyedController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router()};
}

} // namespace qv
