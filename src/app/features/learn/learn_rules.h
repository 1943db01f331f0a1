#pragma once

#include "api/course_models.h"
#include "data/data_providers.h"
#include "ui/kit_language.h"
#include "usage/study_log.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qv {

// One material of a course as the Learn tab, the library shelves and the
// live-classes list show it.
struct LearnMaterial
{
    Q_GADGET
    Q_PROPERTY(QString materialId MEMBER materialId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString courseId MEMBER courseId CONSTANT)
    Q_PROPERTY(QString courseTitle MEMBER courseTitle CONSTANT)
    // -1 when the backend sent none.
    Q_PROPERTY(int watchedPercent MEMBER watchedPercent CONSTANT)
    // -1 when unknown.
    Q_PROPERTY(double durationSeconds MEMBER durationSeconds CONSTANT)
    Q_PROPERTY(int pageCount MEMBER pageCount CONSTANT)

public:
    QString materialId;
    QString title;
    QString kind;
    QString courseId;
    QString courseTitle;
    int watchedPercent = -1;
    double durationSeconds = -1;
    int pageCount = 0;

    static LearnMaterial of(const MyCourse &course, const MyMaterial &material);
    bool operator==(const LearnMaterial &) const = default;
};

// One live class of the live-classes list.
struct LiveRow
{
    Q_GADGET
    Q_PROPERTY(QString materialId MEMBER materialId CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString courseId MEMBER courseId CONSTANT)
    Q_PROPERTY(QString courseTitle MEMBER courseTitle CONSTANT)
    // Invalid when the class has no start.
    Q_PROPERTY(QDateTime startsAt MEMBER startsAt CONSTANT)
    Q_PROPERTY(bool onAir MEMBER onAir CONSTANT)
    Q_PROPERTY(bool past MEMBER past CONSTANT)
    // "" without a recording.
    Q_PROPERTY(QString recordingId MEMBER recordingId CONSTANT)

public:
    QString materialId;
    QString title;
    QString courseId;
    QString courseTitle;
    QDateTime startsAt;
    bool onAir = false;
    bool past = false;
    QString recordingId;

    bool operator==(const LiveRow &) const = default;
};

namespace learn {

// A material with the course it belongs to.
struct Pair
{
    MyCourse course;
    MyMaterial material;
};

// Courses in list order, within a course its chapters in order, within a
// chapter its materials in order.
QList<Pair> flatten(const QList<CourseWithMaterials> &courses);

// The search text as the tab keeps it: trimmed and lower-cased. Spaces
// alone give the empty query (the hub).
QString searchQuery(const QString &text);
// The pairs whose title, lower-cased, holds `query`, in pair order; none
// for the empty query.
QList<Pair> matches(const QList<Pair> &pairs, const QString &query);

qsizetype documentsCount(const QList<Pair> &pairs);
qsizetype videosCount(const QList<Pair> &pairs);

// A live class that is over: ended, or not on air and started more than its
// planned length (60 minutes when unknown) plus 30 minutes before `now`. A
// class without a start is never past unless it ended.
bool isPast(const MyMaterial &material, const QDateTime &now);

// The live classes in their three sections: on air (list order), coming up
// (earliest first) and past (latest first); a class without a start sorts
// as if it started `now`.
struct LiveSections
{
    QList<LiveRow> onAir;
    QList<LiveRow> comingUp;
    QList<LiveRow> past;
};
LiveSections liveSections(const QList<Pair> &pairs, const QDateTime &now);

// The shelf name "videos" keeps the videos; any other keeps the notes.
bool isVideoShelf(const QString &shelf);
// One course of a shelf with what it keeps.
struct ShelfGroup
{
    MyCourse course;
    QList<LearnMaterial> materials;
};
// The courses that keep something on the shelf, in list order.
QList<ShelfGroup> shelf(const QList<CourseWithMaterials> &courses, bool videos);

// Asks every course's materials again (a failed one too, which the list
// would otherwise read again as failed) and then the list of all of them.
void reloadAllMaterials(DataProviders &data);

// "/material/<id>", with "?course=<courseId>" when there is a course; ids
// encoded as one path segment (and one query value).
QString materialRoute(const QString &materialId, const QString &courseId);
// "/live/<id>".
QString liveRoute(const QString &materialId);

// The count texts of the tab.
QString resultsText(qsizetype count, Language language);
QString documentsText(qsizetype count, Language language);
QString videosText(qsizetype count, Language language);

} // namespace learn
} // namespace qv
