/*
 * Answers what one student may see of the courses and how far they have got. Reads go through a
 * catalog built afresh from the coaching's data, while watches, reactions and notes live in a
 * state per student, seeded on first use. The checks in courseFor and placeFor come before a
 * record is handed out; materialRecord, done and progress take a material or part as given and
 * combine it with the student's watches. Live stages are worked out from the run's clock at each
 * call and are not stored.
 */
#include "run/course_run.h"

#include "run/run_times.h"
#include "run/world.h"

namespace qv::sample {

namespace {

CourseStudentState seedOf(const QJsonObject &coaching, const QString &studentId)
{
    // A student absent from any of the three sections gets empty objects or arrays there, and so
    // starts with nothing watched, no reactions or no notes.
    CourseStudentState state;
    const QJsonObject progress
        = coaching.value(QStringLiteral("courseProgress")).toObject().value(studentId).toObject();
    for (auto it = progress.begin(); it != progress.end(); ++it) {
        const QJsonObject seen = it.value().toObject();
        state.watches.insert(it.key(),
            Watch{seen.value(QStringLiteral("watchedSeconds")).toInteger(),
                seen.value(QStringLiteral("positionSeconds")).toInteger(),
                seen.value(QStringLiteral("done")).toBool()});
    }
    const QJsonObject reactions
        = coaching.value(QStringLiteral("lessonReactions")).toObject().value(studentId).toObject();
    for (auto it = reactions.begin(); it != reactions.end(); ++it)
        state.reactions.insert(it.key(), it.value().toString());
    for (const QJsonValue &note :
        coaching.value(QStringLiteral("lessonNotes")).toObject().value(studentId).toArray())
        state.notes.append(note.toObject());
    return state;
}

qint64 durationOf(const QJsonObject &material)
{
    // Fractions of a second are cut off, and a missing duration becomes 0, which the callers treat
    // as unknown.
    return qint64(material.value(QStringLiteral("durationSeconds")).toDouble());
}

} // namespace

bool isVideoMaterial(const QJsonObject &material)
{
    const QString kind = kindOf(material);
    return kind == QLatin1String("VIDEO") || kind == QLatin1String("YOUTUBE");
}

// The seed keeps a reference to `world` and runs when a student's state is first asked for, so the
// world must outlive this object.
CourseRun::CourseRun(World &world)
    : m_world(world), m_states([&world](const Caller &caller) {
          return seedOf(world.coaching(caller.coachingCode), caller.studentId);
      })
{ }

QDateTime CourseRun::now() const
{
    return m_world.now();
}

CourseCatalog CourseRun::catalog(const Caller &caller) const
{
    return CourseCatalog(m_world.coaching(caller.coachingCode));
}

QJsonObject CourseRun::courseFor(const Caller &caller, const QString &courseId) const
{
    const std::optional<QJsonObject> course = catalog(caller).course(courseId);
    if (!course || !CourseCatalog::enrolled(*course, caller.studentId))
        notFound(QStringLiteral("The course"));
    return *course;
}

MaterialPlace CourseRun::placeFor(const Caller &caller, const QString &materialId) const
{
    const std::optional<MaterialPlace> place = catalog(caller).place(materialId);
    // Enrolment is tested on the course the material was found in, so knowing a material's id is
    // not enough to reach it.
    if (!place || !CourseCatalog::enrolled(place->course, caller.studentId))
        notFound(QStringLiteral("The material"));
    return *place;
}

bool CourseRun::done(const Caller &caller, const QJsonObject &material)
{
    const Watch watch = state(caller).watches.value(material.value(QStringLiteral("id")).toString());
    if (watch.done)
        return true;
    const qint64 duration = durationOf(material);
    // A video is done at nine tenths of its length, compared in whole numbers: for 600 seconds,
    // 540 watched gives 5400 >= 5400. Without the duration test, a video of unknown length would
    // count as done before being opened, since 0 >= 0.
    return isVideoMaterial(material) && duration > 0 && watch.watchedSeconds * 10 >= duration * 9;
}

QJsonObject CourseRun::materialRecord(const Caller &caller, const QJsonObject &material)
{
    QJsonObject record = material;
    const QString id = material.value(QStringLiteral("id")).toString();
    const auto watch = state(caller).watches.constFind(id);
    const qint64 duration = durationOf(material);
    // The share is left out, not set to 0, when the student has no watch entry or the length is
    // unknown; the latter also avoids a division by zero. 500 of 600 seconds gives 83, and
    // watching beyond the length stays at 100.
    if (isVideoMaterial(material) && watch != state(caller).watches.constEnd() && duration > 0)
        record.insert(
            QStringLiteral("watchedPercent"), qMin<qint64>(100, watch->watchedSeconds * 100 / duration));
    if (kindOf(material) == QLatin1String("LIVE"))
        record.insert(QStringLiteral("liveStage"), liveStage(material));
    if (!record.contains(QStringLiteral("downloadAllowed")))
        record.insert(QStringLiteral("downloadAllowed"), false);
    return record;
}

QJsonObject CourseRun::progress(const Caller &caller, const QJsonObject &part)
{
    const QList<QJsonObject> materials = CourseCatalog::countedMaterials(part);
    qint64 doneCount = 0;
    qint64 seconds = 0;
    for (const QJsonObject &material : materials) {
        if (done(caller, material))
            ++doneCount;
        // Seconds add up for unfinished materials too and are not capped by the length, so they
        // can grow while the percentage stands still.
        seconds
            += state(caller).watches.value(material.value(QStringLiteral("id")).toString()).watchedSeconds;
    }
    const qint64 total = materials.size();
    // The percentage counts finished materials and rounds down: 2 of 3 gives 66. A part with
    // nothing to count answers 0.
    return {{QStringLiteral("done"), doneCount}, {QStringLiteral("total"), total},
        {QStringLiteral("percent"), total == 0 ? 0 : doneCount * 100 / total},
        {QStringLiteral("seconds"), double(seconds)}};
}

QDateTime CourseRun::liveStartsAt(const QJsonObject &material) const
{
    return QDateTime::fromString(material.value(QStringLiteral("liveStartsAt")).toString(), Qt::ISODate);
}

QString CourseRun::liveStage(const QJsonObject &material) const
{
    const QDateTime startsAt = liveStartsAt(material);
    // A class without "liveMinutes" lasts an hour.
    const QDateTime endsAt = startsAt.addSecs(material.value(QStringLiteral("liveMinutes")).toInt(60) * 60);
    const QDateTime at = now();
    // The tests run from earliest to latest, each relying on the one before. For a 45-minute class
    // at 10:00, 9:57 is IDLE, 9:58 is RECEIVING, 10:00 is LIVE and 10:45 is ENDED. An unreadable
    // start gives ENDED, because Qt orders an invalid moment before valid ones.
    if (at < startsAt.addSecs(-120))
        return QStringLiteral("IDLE");
    if (at < startsAt)
        return QStringLiteral("RECEIVING");
    return at < endsAt ? QStringLiteral("LIVE") : QStringLiteral("ENDED");
}

QString CourseRun::watermark(const Caller &caller) const
{
    const QJsonObject student = m_world.student(caller);
    // Only the last four digits are shown, or all of them when there are fewer.
    const QString digits = phoneDigits(student.value(QStringLiteral("phone")).toString());
    return student.value(QStringLiteral("displayName")).toString() + QStringLiteral(" · ") + digits.right(4);
}

} // namespace qv::sample
