#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qv::sample {

// Where one material sits in a coaching's courses. A topic's materials are
// its entries; a course's resources and the recordings of past live classes
// sit outside the topics (`entry` -1), a recording under the topic of the
// class it records.
struct MaterialPlace
{
    QJsonObject course;
    QJsonObject subject;
    QJsonObject unit;
    QJsonObject topic;
    QJsonObject material;
    qsizetype entry = -1;

    // The topic's entries (its materials), empty outside a topic.
    QJsonArray entries() const { return topic.value(QStringLiteral("materials")).toArray(); }
};

// The courses of one coaching as the sample data writes them: each course
// holds "subjects" → "units" → "topics" → "materials", beside its
// "resources" and "recordings", and names its students in "students" (or is
// "openToAll").
class CourseCatalog
{
public:
    explicit CourseCatalog(const QJsonObject &coaching);

    QList<QJsonObject> coursesOf(const QString &studentId) const;
    std::optional<QJsonObject> course(const QString &courseId) const;
    static bool enrolled(const QJsonObject &course, const QString &studentId);

    // The subject with this id and the course that holds it.
    std::optional<std::pair<QJsonObject, QJsonObject>> subject(const QString &subjectId) const;
    std::optional<MaterialPlace> place(const QString &materialId) const;

    // Every material of `course` in reading order: topic entries, then
    // resources, then recordings.
    static void forEachMaterial(
        const QJsonObject &course, const std::function<void(const MaterialPlace &)> &visit);
    // The materials of a part of a course (a course, subject, unit or topic)
    // that count towards its progress: the topic entries that are not live
    // classes.
    static QList<QJsonObject> countedMaterials(const QJsonObject &part);

private:
    QJsonArray m_courses;
};

// A material's kind as the data writes it ("VIDEO", "LIVE", …).
QString kindOf(const QJsonObject &material);

} // namespace qv::sample
