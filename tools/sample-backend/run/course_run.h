#pragma once

#include "run/area_records.h"
#include "run/course_catalog.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace qv::sample {

class World;

// How much of one material a student has seen.
struct Watch
{
    qint64 watchedSeconds = 0;
    qint64 positionSeconds = 0;
    // Read (a page document, note or link) or marked done by the data.
    bool done = false;
};

// What one student's study has changed in a run: seeded from the courses
// file ("courseProgress", "lessonReactions", "lessonNotes" by student id).
struct CourseStudentState
{
    QHash<QString, Watch> watches; // by material id
    QHash<QString, QString> reactions; // by material id: "LIKE" or "DISLIKE"
    QList<QJsonObject> notes;
};

// The courses area's view of the run: the caller's courses and materials,
// their progress, and the live classes' stage by the run's clock.
class CourseRun
{
public:
    explicit CourseRun(World &world);

    World &world() const { return m_world; }
    QDateTime now() const;

    CourseCatalog catalog(const Caller &caller) const;
    CourseStudentState &state(const Caller &caller) { return m_states.of(caller); }

    // The caller's own course or material; NOT_FOUND for anything else.
    QJsonObject courseFor(const Caller &caller, const QString &courseId) const;
    MaterialPlace placeFor(const Caller &caller, const QString &materialId) const;

    // A material as the course documents answer it: its record with the
    // caller's watched share and, for a live class, its stage now.
    QJsonObject materialRecord(const Caller &caller, const QJsonObject &material);
    bool done(const Caller &caller, const QJsonObject &material);
    // {done, total, percent, seconds} over the counted materials of a part.
    QJsonObject progress(const Caller &caller, const QJsonObject &part);

    // "IDLE" before the class, "RECEIVING" in its last two minutes before
    // the start, "LIVE" while it runs, "ENDED" after.
    QString liveStage(const QJsonObject &material) const;
    QDateTime liveStartsAt(const QJsonObject &material) const;
    // The text moved over the caller's videos and pages.
    QString watermark(const Caller &caller) const;

private:
    World &m_world;
    PerStudent<CourseStudentState> m_states;
};

bool isVideoMaterial(const QJsonObject &material);

} // namespace qv::sample
