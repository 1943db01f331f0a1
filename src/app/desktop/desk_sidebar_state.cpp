#include "desktop/desk_sidebar_state.h"

namespace qv {

void DeskSidebarState::toggleCourse(const QString &courseId)
{
    setOpenCourse(m_openCourse == courseId ? QString(QLatin1String("")) : courseId);
}

void DeskSidebarState::setCollapsed(bool collapsed)
{
    if (m_collapsed == collapsed)
        return;
    m_collapsed = collapsed;
    Q_EMIT changed();
}

void DeskSidebarState::choose(
    const QStringList &courseIds, const std::optional<QString> &placeCourse, bool &synced)
{
    if (courseIds.isEmpty() || (synced && m_openChosen))
        return;
    if (placeCourse && courseIds.contains(*placeCourse)) {
        if (!synced)
            setOpenCourse(*placeCourse);
    } else if (!m_openChosen) {
        setOpenCourse(courseIds.first());
    }
    m_openChosen = true;
    synced = true;
}

void DeskSidebarState::setOpenCourse(const QString &courseId)
{
    if (m_openCourse == courseId)
        return;
    m_openCourse = courseId;
    Q_EMIT changed();
}

} // namespace qv
