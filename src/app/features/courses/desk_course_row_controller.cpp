/*
 * Follows the content of one course to show its completion percent, and pushes the routes for that
 * course and its materials. The dependencies and the course id may arrive in either order: both
 * `use` and `setCourseId` call `watch`, which subscribes once both are there and then runs
 * `update`. The stored percent changes only in `update`, which signals real changes alone.
 */
#include "features/courses/desk_course_row_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/courses/course_percent.h"
#include "router.h"
#include "routing/route_table.h"

#include <QUrl>

namespace qv {

DeskCourseRowController::DeskCourseRowController(QObject *parent) : QObject(parent) { }

DeskCourseRowController::~DeskCourseRowController() = default;

void DeskCourseRowController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    watch();
}

DeskCourseRowController::Dependencies DeskCourseRowController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router()};
}

void DeskCourseRowController::setCourseId(const QString &courseId)
{
    if (courseId == m_courseId)
        return;
    m_courseId = courseId;
    Q_EMIT courseIdChanged();
    watch();
}

void DeskCourseRowController::watch()
{
    // The previous course's query is let go first; otherwise its changes would keep triggering
    // `update` for a row that now shows another course.
    disconnect(m_watching);
    m_content = nullptr;
    if (m_deps.data && !m_courseId.isEmpty()) {
        QueryOf<MyCourseContent> &content = m_deps.data->courseContent(m_courseId);
        m_content = &content;
        m_watching = connect(&content, &Query::changed, this, &DeskCourseRowController::update);
    }
    // Run directly as well, since the signal reports only later changes: content already there is
    // read now, and a cleared course id falls back to -1.
    update();
}

void DeskCourseRowController::update()
{
    std::optional<int> percent;
    // The pointer clears itself if the query is destroyed. The cast holds because `watch` stores
    // nothing but a course content query here.
    if (m_content)
        percent = home::coursePercent(static_cast<QueryOf<MyCourseContent> *>(m_content.data())->value());
    const int shown = percent.value_or(-1);
    if (shown == m_percent)
        return;
    m_percent = shown;
    Q_EMIT percentChanged();
}

void DeskCourseRowController::openCourse()
{
    if (m_deps.router && !m_courseId.isEmpty())
        m_deps.router->push(
            pathFor(QStringLiteral("/course/:courseId"), {{QStringLiteral("courseId"), m_courseId}}));
}

void DeskCourseRowController::openMaterial(const QString &materialId)
{
    if (materialId.isEmpty()) {
        openCourse();
        return;
    }
    if (!m_deps.router)
        return;
    QString route
        = pathFor(QStringLiteral("/material/:materialId"), {{QStringLiteral("materialId"), materialId}});
    // The id is encoded as a query value, so "a&b" becomes "a%26b" and cannot start a second
    // parameter.
    if (!m_courseId.isEmpty())
        route += QStringLiteral("?course=") + QString::fromLatin1(QUrl::toPercentEncoding(m_courseId));
    m_deps.router->push(route);
}

} // namespace qv
