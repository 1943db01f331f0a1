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
        QVariantList materials;
        for (const LearnMaterial &material : group.materials)
            materials.append(QVariant::fromValue(material));
        m_groups.append(QVariantMap{{QStringLiteral("courseId"), group.course.id},
            {QStringLiteral("courseTitle"), group.course.title}, {QStringLiteral("materials"), materials}});
    }
    return m_groups.isEmpty();
}

} // namespace qv
