/*
 * Searches and walks the nested course JSON of one coaching. The searches are linear and answer
 * copies, so changing a result leaves the catalog as it was. There are two walks: forEachMaterial
 * visits everything with its place and serves the search by material id, while countedMaterials
 * gathers just the topic entries that matter for progress.
 */
#include "run/course_catalog.h"

namespace qv::sample {

namespace {

QJsonArray arrayOf(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toArray();
}

// Every topic of a course, subject or unit, in order.
void collectMaterials(const QJsonObject &part, QList<QJsonObject> &materials)
{
    // A missing key reads as an empty array, so one recursion serves a course, a subject, a unit
    // or a topic and stops where no child arrays remain. Resources and recordings are not among
    // the keys, which keeps them out of progress.
    for (const char *key : {"subjects", "units", "topics"}) {
        for (const QJsonValue &child : arrayOf(part, key))
            collectMaterials(child.toObject(), materials);
    }
    for (const QJsonValue &material : arrayOf(part, "materials"))
        materials.append(material.toObject());
}

} // namespace

QString kindOf(const QJsonObject &material)
{
    // A material without a text "kind" counts as a PDF, so it is neither a video nor a live class.
    return material.value(QStringLiteral("kind")).toString(QStringLiteral("PDF"));
}

CourseCatalog::CourseCatalog(const QJsonObject &coaching) : m_courses(arrayOf(coaching, "courses")) { }

bool CourseCatalog::enrolled(const QJsonObject &course, const QString &studentId)
{
    return course.value(QStringLiteral("openToAll")).toBool()
        || arrayOf(course, "students").contains(QJsonValue(studentId));
}

QList<QJsonObject> CourseCatalog::coursesOf(const QString &studentId) const
{
    QList<QJsonObject> courses;
    for (const QJsonValue &entry : m_courses) {
        if (enrolled(entry.toObject(), studentId))
            courses.append(entry.toObject());
    }
    return courses;
}

std::optional<QJsonObject> CourseCatalog::course(const QString &courseId) const
{
    for (const QJsonValue &entry : m_courses) {
        if (entry.toObject().value(QStringLiteral("id")).toString() == courseId)
            return entry.toObject();
    }
    return std::nullopt;
}

std::optional<std::pair<QJsonObject, QJsonObject>> CourseCatalog::subject(const QString &subjectId) const
{
    for (const QJsonValue &course : m_courses) {
        for (const QJsonValue &subject : arrayOf(course.toObject(), "subjects")) {
            if (subject.toObject().value(QStringLiteral("id")).toString() == subjectId)
                return std::pair{subject.toObject(), course.toObject()};
        }
    }
    return std::nullopt;
}

void CourseCatalog::forEachMaterial(
    const QJsonObject &course, const std::function<void(const MaterialPlace &)> &visit)
{
    MaterialPlace place;
    place.course = course;
    // Holds the place of each topic entry by its id, whatever its kind, so that recordings can
    // later be put under the class they record. The topics must therefore be walked before the
    // recordings.
    QHash<QString, MaterialPlace> topicOfLive;
    for (const QJsonValue &subject : arrayOf(course, "subjects")) {
        place.subject = subject.toObject();
        for (const QJsonValue &unit : arrayOf(place.subject, "units")) {
            place.unit = unit.toObject();
            for (const QJsonValue &topic : arrayOf(place.unit, "topics")) {
                place.topic = topic.toObject();
                const QJsonArray materials = arrayOf(place.topic, "materials");
                // The loop counts in place.entry itself, so both the visitor and the stored copy
                // see the position within the topic.
                for (place.entry = 0; place.entry < materials.size(); ++place.entry) {
                    place.material = materials.at(place.entry).toObject();
                    topicOfLive.insert(place.material.value(QStringLiteral("id")).toString(), place);
                    visit(place);
                }
            }
        }
    }
    MaterialPlace outside;
    outside.course = course;
    for (const QJsonValue &resource : arrayOf(course, "resources")) {
        outside.material = resource.toObject();
        visit(outside);
    }
    for (const QJsonValue &recording : arrayOf(course, "recordings")) {
        // A recording whose "recordingOfId" matches no topic entry falls back to the course alone,
        // with no subject, unit or topic.
        MaterialPlace place = topicOfLive.value(
            recording.toObject().value(QStringLiteral("recordingOfId")).toString(), outside);
        place.material = recording.toObject();
        // The copied place still carries the class's own index, which would wrongly mark the
        // recording as a topic entry.
        place.entry = -1;
        visit(place);
    }
}

std::optional<MaterialPlace> CourseCatalog::place(const QString &materialId) const
{
    std::optional<MaterialPlace> found;
    for (const QJsonValue &course : m_courses) {
        forEachMaterial(course.toObject(), [&](const MaterialPlace &place) {
            // The visitor cannot stop the walk, so the first match is kept by testing `found`; the
            // break below only spares the remaining courses.
            if (!found && place.material.value(QStringLiteral("id")).toString() == materialId)
                found = place;
        });
        if (found)
            break;
    }
    return found;
}

QList<QJsonObject> CourseCatalog::countedMaterials(const QJsonObject &part)
{
    QList<QJsonObject> materials;
    collectMaterials(part, materials);
    materials.removeIf([](const QJsonObject &material) { return kindOf(material) == QLatin1String("LIVE"); });
    return materials;
}

} // namespace qv::sample
