/*
 * Turns the courses and their materials into what the learn screens show: rows, counts, search
 * results, live sections, routes and texts. flatten() makes the pairs that the search, the counts
 * and liveSections() take, while shelf() walks the courses itself because it groups by course.
 * Nothing here keeps state, and the time comes in as `now`. reloadAllMaterials() is the one
 * function that acts on the data providers.
 */
#include "features/learn/learn_rules.h"

#include "routing/route_table.h"

#include <QUrl>

#include <algorithm>

namespace qv {

LearnMaterial LearnMaterial::of(const MyCourse &course, const MyMaterial &material)
{
    LearnMaterial row;
    row.materialId = material.id;
    row.title = material.title;
    row.kind = material.kind;
    row.courseId = course.id;
    row.courseTitle = course.title;
    // Clamped as qint64 before the cast to int: 250 becomes 100 and -5 becomes 0. A missing value
    // gives -1, which stays distinct from a real 0.
    row.watchedPercent
        = material.watchedPercent ? int(std::clamp<qint64>(*material.watchedPercent, 0, 100)) : -1;
    row.durationSeconds = material.durationSeconds.value_or(-1);
    // The bounds keep the cast to int from overflowing; a negative count becomes 0.
    row.pageCount = int(std::clamp<qint64>(material.pageCount, 0, 1000000));
    return row;
}

namespace learn {

namespace {

constexpr qint64 defaultLiveMinutes = 60;
constexpr qint64 graceMinutes = 30;

// The QT_TRANSLATE_NOOP marks below repeat this context as a literal; the two must stay the same
// for a translation to be found.
const char *const context = "qv::Learn";

LiveRow rowOf(const Pair &pair, const QDateTime &now)
{
    LiveRow row;
    row.materialId = pair.material.id;
    row.title = pair.material.title;
    row.courseId = pair.course.id;
    row.courseTitle = pair.course.title;
    row.startsAt = pair.material.liveStartsAt.value_or(QDateTime());
    row.onAir = pair.material.onAir();
    row.past = isPast(pair.material, now);
    // hasRecording() guards the dereference. The empty id it leaves otherwise is what routeOf()
    // tests to choose the live page.
    row.recordingId = pair.material.hasRecording() ? *pair.material.recordingMaterialId : QString();
    return row;
}

} // namespace

QList<Pair> flatten(const QList<CourseWithMaterials> &courses)
{
    QList<Pair> pairs;
    for (const CourseWithMaterials &course : courses) {
        for (const MyChapter &chapter : course.materials.chapters) {
            for (const MyMaterial &material : chapter.materials)
                pairs.append({course.course, material});
        }
    }
    return pairs;
}

QString searchQuery(const QString &text)
{
    return text.trimmed().toLower();
}

QList<Pair> matches(const QList<Pair> &pairs, const QString &query)
{
    QList<Pair> found;
    // Every string contains the empty string, so without this return the hub's empty query would
    // match every material.
    if (query.isEmpty())
        return found;
    for (const Pair &pair : pairs) {
        // Only the title is lowered here, so `query` must already come from searchQuery();
        // "Algebra" with its capital would find nothing.
        if (pair.material.title.toLower().contains(query))
            found.append(pair);
    }
    return found;
}

qsizetype documentsCount(const QList<Pair> &pairs)
{
    return std::count_if(
        pairs.cbegin(), pairs.cend(), [](const Pair &pair) { return pair.material.isNotes(); });
}

qsizetype videosCount(const QList<Pair> &pairs)
{
    return std::count_if(
        pairs.cbegin(), pairs.cend(), [](const Pair &pair) { return pair.material.isVideo(); });
}

// ENDED is tested first, so it counts even without a start time. Otherwise a start at 10:00 with
// no known length gives 60 + 30 = 90 minutes: the class is past after 11:30, but not at exactly
// 11:30, as the comparison is strict.
bool isPast(const MyMaterial &material, const QDateTime &now)
{
    if (material.liveStage == QLatin1String("ENDED"))
        return true;
    if (!material.liveStartsAt || !material.liveStartsAt->isValid())
        return false;
    if (material.onAir())
        return false;
    const qint64 minutes = material.liveMinutes.value_or(defaultLiveMinutes) + graceMinutes;
    return material.liveStartsAt->addSecs(minutes * 60) < now;
}

LiveSections liveSections(const QList<Pair> &pairs, const QDateTime &now)
{
    LiveSections sections;
    for (const Pair &pair : pairs) {
        if (!pair.material.isLive())
            continue;
        const LiveRow row = rowOf(pair, now);
        // On air is asked before past, so a row with both flags set lands in the on-air section
        // alone.
        if (row.onAir)
            sections.onAir.append(row);
        else if (row.past)
            sections.past.append(row);
        else
            sections.comingUp.append(row);
    }
    // With `now` at 12:00, coming-up classes at 13:00, without a start and at 11:00 (not on air,
    // still within its 90 minutes) sort as 11:00, no start, 13:00. The sorts are stable, so equal
    // starts keep list order.
    const auto start = [&now](const LiveRow &row) { return row.startsAt.isValid() ? row.startsAt : now; };
    std::stable_sort(sections.comingUp.begin(), sections.comingUp.end(),
        [&start](const LiveRow &a, const LiveRow &b) { return start(a) < start(b); });
    std::stable_sort(sections.past.begin(), sections.past.end(),
        [&start](const LiveRow &a, const LiveRow &b) { return start(a) > start(b); });
    return sections;
}

bool isVideoShelf(const QString &shelf)
{
    return shelf == QLatin1String("videos");
}

QList<ShelfGroup> shelf(const QList<CourseWithMaterials> &courses, bool videos)
{
    QList<ShelfGroup> groups;
    for (const CourseWithMaterials &course : courses) {
        ShelfGroup group{course.course, {}};
        for (const MyChapter &chapter : course.materials.chapters) {
            for (const MyMaterial &material : chapter.materials) {
                // A material that is neither a video nor notes appears on no shelf.
                if (videos ? material.isVideo() : material.isNotes())
                    group.materials.append(LearnMaterial::of(course.course, material));
            }
        }
        if (!group.materials.isEmpty())
            groups.append(group);
    }
    return groups;
}

// A course list that loaded is kept; only a failed one is asked again. The courses' own materials
// are refreshed before the combined list, which reads them.
void reloadAllMaterials(DataProviders &data)
{
    if (data.myCourses().failed())
        data.myCourses().refresh();
    data.refreshFamily(QStringLiteral("courseMaterials"));
    data.allMaterials().refresh();
}

QString materialRoute(const QString &materialId, const QString &courseId)
{
    QString route
        = pathFor(QStringLiteral("/material/:materialId"), {{QStringLiteral("materialId"), materialId}});
    // Encoding keeps a reserved character inside the value: the course id "a&b" gives
    // "?course=a%26b" instead of starting a second parameter. The encoded bytes are plain ASCII,
    // so fromLatin1 loses nothing.
    if (!courseId.isEmpty())
        route += QStringLiteral("?course=") + QString::fromLatin1(QUrl::toPercentEncoding(courseId));
    return route;
}

QString liveRoute(const QString &materialId)
{
    return pathFor(QStringLiteral("/live/:materialId"), {{QStringLiteral("materialId"), materialId}});
}

QString resultsText(qsizetype count, Language language)
{
    // Hindi has one form for every count.
    if (count == 1 && language == Language::English)
        return textIn(language, context, QT_TRANSLATE_NOOP("qv::Learn", "1 result"));
    return textIn(language, context, QT_TRANSLATE_NOOP("qv::Learn", "%1 results")).arg(count);
}

// Zero gives a line about what the shelf holds instead of a count. As in resultsText(), a count of
// 1 has its own text in English only.
QString documentsText(qsizetype count, Language language)
{
    if (count == 0)
        return textIn(language, context, QT_TRANSLATE_NOOP("qv::Learn", "Notes, modules, worksheets"));
    if (count == 1 && language == Language::English)
        return textIn(language, context, QT_TRANSLATE_NOOP("qv::Learn", "1 document"));
    return textIn(language, context, QT_TRANSLATE_NOOP("qv::Learn", "%1 documents")).arg(count);
}

QString videosText(qsizetype count, Language language)
{
    if (count == 0)
        return textIn(language, context, QT_TRANSLATE_NOOP("qv::Learn", "Continue where you stopped"));
    if (count == 1 && language == Language::English)
        return textIn(language, context, QT_TRANSLATE_NOOP("qv::Learn", "1 video"));
    return textIn(language, context, QT_TRANSLATE_NOOP("qv::Learn", "%1 videos")).arg(count);
}

} // namespace learn
} // namespace qv
