/*
 * Builds one entry per course for the chosen shelf out of the list of all materials. A new shelf
 * name calls update(), which runs rebuild() when the list has a value and then signals the change.
 */
#include "features/learn/library_controller.h"

#include "data/data_providers.h"
#include "features/learn/learn_rules.h"

namespace qv {

void LibraryController::setShelf(const QString &shelf)
{
    if (shelf == m_shelf)
        return;
    m_shelf = shelf;
    update();
}

bool LibraryController::videos() const
{
    return learn::isVideoShelf(m_shelf);
}

bool LibraryController::rebuild()
{
    const QList<learn::ShelfGroup> groups
        = learn::shelf(data()->allMaterials().value().value_or(QList<CourseWithMaterials>()), videos());
    m_groups.clear();
    for (const learn::ShelfGroup &group : groups) {
        m_groups.append(
            {.courseId = group.course.id, .courseTitle = group.course.title, .materials = group.materials});
    }
    // This result becomes what empty() reports.
    return m_groups.isEmpty();
}

} // namespace qv
