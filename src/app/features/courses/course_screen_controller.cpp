/*
 * Gathers what the course screen shows by combining the course's materials, its content tree and
 * the list of the learner's courses. follow() ties the controller to the queries of one course,
 * and a change in them runs update(), which refilters the lists and recounts the header. update()
 * ends in updateCorner(), which rebuilds the corner cards and resources and then emits changed().
 * Header texts are not stored: their getters read the queries afresh when the view asks after that
 * signal. Timetable, assignment and language changes go straight to updateCorner().
 */
#include "features/courses/course_screen_controller.h"

#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/courses/corner_rules.h"
#include "features/courses/course_rows.h"
#include "features/courses/course_rules.h"
#include "features/courses/timetable_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"
#include "ui/kit_language.h"
#include "ui/query_adapter.h"
#include "ui/record_list_model.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// Turns the card's action into the word stored in its row. The switch has no default, so a
// compiler that checks enum switches can point out a newly added action; until handled here it
// would come out as "route".
QString actionName(corner::CornerAction action)
{
    switch (action) {
    case corner::CornerAction::Resources:
        return u"resources"_s;
    case corner::CornerAction::Timetable:
        return u"timetable"_s;
    case corner::CornerAction::Route:
        break;
    }
    return u"route"_s;
}

} // namespace

CourseScreenController::CourseScreenController(QObject *parent)
    : CourseKeyedController(parent),
      m_shownMaterials(new RecordListModel(MaterialRow::staticMetaObject, this)),
      m_shownSubjects(new RecordListModel(SubjectRow::staticMetaObject, this)),
      m_cornerCards(new RecordListModel(CornerRow::staticMetaObject, this)),
      m_resources(new RecordListModel(MaterialRow::staticMetaObject, this)),
      m_pull(new PullToRefresh(this, &CourseScreenController::refreshingChanged))
{
    // Card texts are built in the current language and stored in the model, so a language change
    // has to build them again. Before follow() has run there may be no data, and updateCorner()
    // dereferences it unchecked, hence the flag. The changed() it emits also makes the view reread
    // the timetable title and slots.
    followLanguage(this, [this] {
        if (m_followed)
            updateCorner();
    });
}

CourseScreenController::~CourseScreenController() = default;

// Safe to run again for another course: old connections and adapters go first, then new ones are
// made. The closing update() fills the lists from values the queries already hold, without waiting
// for a change.
void CourseScreenController::follow()
{
    // The queries belong to the data providers, not to this object, so connections to them would
    // outlive a change of course. Left in place, they would run the updates again for queries no
    // longer shown.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    DataProviders &data = *m_deps.data;
    delete m_materials;
    delete m_content;
    m_materials = new QueryAdapter(data.courseMaterials(m_courseId), this);
    m_content = new QueryAdapter(data.courseContent(m_courseId), this);
    for (Query *query : std::initializer_list<Query *>{
             &data.courseMaterials(m_courseId), &data.courseContent(m_courseId), &data.myCourses()})
        m_connections.append(connect(query, &Query::changed, this, &CourseScreenController::update));
    // The timetable and the assignments feed nothing but the corner, so their changes skip the
    // refiltering and counting in update().
    for (Query *query :
        std::initializer_list<Query *>{&data.courseTimetable(m_courseId), &data.myAssignments()})
        m_connections.append(connect(query, &Query::changed, this, &CourseScreenController::updateCorner));
    m_followed = true;
    // Both adapter pointers are replaced by now, so a view that rereads them on this signal does
    // not get a deleted one.
    Q_EMIT queriesChanged();
    update();
}

// The title comes from the materials once they have arrived, until then from the course's entry in
// the learner's courses, which may be there earlier. Empty when neither source knows the course.
QString CourseScreenController::title() const
{
    if (!m_deps.data)
        return {};
    if (const auto &materials = m_deps.data->courseMaterials(m_courseId).value())
        return materials->title;
    const auto &courses = m_deps.data->myCourses().value();
    if (courses) {
        for (const MyCourse &course : *courses) {
            if (course.id == m_courseId)
                return course.title;
        }
    }
    return {};
}

namespace {

// Finds the course among the learner's courses by id and returns a copy. Nothing comes back
// without data, before the list has arrived, or when the course is not in it; the header getters
// turn that into an empty text.
std::optional<MyCourse> enrolled(DataProviders *data, const QString &courseId)
{
    if (!data || !data->myCourses().value())
        return std::nullopt;
    for (const MyCourse &course : *data->myCourses().value()) {
        if (course.id == courseId)
            return course;
    }
    return std::nullopt;
}

} // namespace

QString CourseScreenController::subject() const
{
    const std::optional<MyCourse> course = enrolled(m_deps.data, m_courseId);
    return course ? course->subjectText() : QString();
}

QString CourseScreenController::description() const
{
    const std::optional<MyCourse> course = enrolled(m_deps.data, m_courseId);
    return course ? course->descriptionText() : QString();
}

QString CourseScreenController::pictureUrl() const
{
    if (m_deps.data) {
        // A picture set in the content tree wins over the one in the learner's course list, which
        // also fills in while the tree is still loading.
        const auto &content = m_deps.data->courseContent(m_courseId).value();
        if (content && content->thumbnailUrl)
            return *content->thumbnailUrl;
    }
    const std::optional<MyCourse> course = enrolled(m_deps.data, m_courseId);
    return course ? course->thumbnailText() : QString();
}

int CourseScreenController::subjectCount() const
{
    if (!m_deps.data)
        return 0;
    const auto &content = m_deps.data->courseContent(m_courseId).value();
    return content ? int(content->subjects.size()) : 0;
}

bool CourseScreenController::materialsArrived() const
{
    return m_deps.data && m_deps.data->courseMaterials(m_courseId).hasValue();
}

bool CourseScreenController::hasMaterial() const
{
    if (!materialsArrived())
        return false;
    // The dereference relies on the materialsArrived() check above; keep that order. Chapters
    // without materials count as nothing, since the flattened list is what is tested.
    return !courses::allMaterials(*m_deps.data->courseMaterials(m_courseId).value()).isEmpty();
}

bool CourseScreenController::contentArrived() const
{
    return m_deps.data && m_deps.data->courseContent(m_courseId).hasValue();
}

bool CourseScreenController::hasSubjects() const
{
    return subjectCount() > 0;
}

bool CourseScreenController::hasCorner() const
{
    // The && order matters: contentArrived() also covers missing data, so the value is read after
    // both are known to be there. timetableTitle() and slotRows() lean on this check before they
    // dereference the corner.
    return contentArrived() && m_deps.data->courseContent(m_courseId).value()->corner.has_value();
}

// Accepts 0 and 1 and ignores the rest. Both tabs' lists are kept filled, so switching needs no
// rebuild, just the signal.
void CourseScreenController::setTab(int tab)
{
    if (tab == m_tab || tab < 0 || tab > 1)
        return;
    m_tab = tab;
    Q_EMIT changed();
}

void CourseScreenController::setKindFilter(const QString &filter)
{
    if (filter == m_kindFilter)
        return;
    m_kindFilter = filter;
    // There is no separate signal here: update() reaches updateCorner(), which emits changed()
    // once the filtered rows are in place.
    update();
}

void CourseScreenController::setProgressFilter(const QString &filter)
{
    if (filter == m_progressFilter)
        return;
    m_progressFilter = filter;
    update();
}

void CourseScreenController::update()
{
    if (!m_deps.data)
        return;
    DataProviders &data = *m_deps.data;
    const auto &materials = data.courseMaterials(m_courseId).value();
    const QList<MyMaterial> all = materials ? courses::allMaterials(*materials) : QList<MyMaterial>();
    // Counted over all materials, before the kind filter, so choosing "VIDEOS" narrows the list
    // but leaves the header's note count as it was.
    const courses::CourseCounters counters = courses::courseCounters(all);
    m_notes = int(counters.notes);
    m_videos = int(counters.videos);
    m_watched = int(counters.watched);
    QList<MaterialRow> shown;
    for (const MyMaterial &material : all) {
        if (courses::matchesKind(material, m_kindFilter))
            shown.append(MaterialRow::of(material));
    }
    m_shownMaterials->setRecords(shown);

    const auto &content = data.courseContent(m_courseId).value();
    QList<SubjectRow> subjects;
    if (content) {
        for (const MySubjectSummary &subject : content->subjects) {
            if (courses::matchesProgress(subject.progress, m_progressFilter))
                subjects.append(SubjectRow::of(subject));
        }
    }
    // Set even when empty, so rows from an earlier value or filter do not stay behind.
    m_shownSubjects->setRecords(subjects);
    updateCorner();
}

// Needs m_deps.data to be set. Its callers see to that: update() checks it, and the query
// connections and the language callback act after follow() has used it. Without a corner both
// lists stay empty and the models are cleared.
void CourseScreenController::updateCorner()
{
    DataProviders &data = *m_deps.data;
    const auto &content = data.courseContent(m_courseId).value();
    QList<CornerRow> rows;
    QList<MaterialRow> resources;
    if (content && content->corner) {
        std::optional<MyTimetable> plan;
        // Two layers of optional: the outer one says whether the timetable has arrived, the inner
        // one whether the course has a plan. Both must hold before the plan is normalised;
        // otherwise the cards are made without one. The local variable does not hide the namespace
        // plan, as a name before :: is never looked up among variables.
        if (const auto &loaded = data.courseTimetable(m_courseId).value(); loaded && *loaded)
            plan = plan::normalised(**loaded);
        const QList<corner::CornerCard> cards = corner::cornerCards(
            m_courseId, *content->corner, plan, data.myAssignments().value(), currentLanguage());
        for (const corner::CornerCard &card : cards) {
            rows.append({card.key, card.icon, QColor::fromRgba(card.colour), card.title, card.subtitle,
                actionName(card.action), card.route});
        }
        for (const MyMaterial &resource : content->corner->resources)
            resources.append(MaterialRow::of(resource));
    }
    m_cornerCards->setRecords(rows);
    m_resources->setRecords(resources);
    // Comes after both models are filled, and serves update() as well, so a view reacting to it
    // finds lists, counters and texts from the same pass.
    Q_EMIT changed();
}

QString CourseScreenController::timetableTitle() const
{
    if (!hasCorner())
        return {};
    const CourseCorner &corner = *m_deps.data->courseContent(m_courseId).value()->corner;
    return corner::timetableTitle(corner.batchName.value_or(QString()), currentLanguage());
}

// Built anew on each read, with weekday words in the current language. The times are joined as
// they came: "09:00" and "10:30" give "09:00 – 10:30".
QList<SlotRow> CourseScreenController::slotRows() const
{
    QList<SlotRow> rows;
    if (!hasCorner())
        return rows;
    const Language language = currentLanguage();
    for (const TimetableSlot &slot : m_deps.data->courseContent(m_courseId).value()->corner->timetable) {
        rows.append({
            .day = plan::weekdayWord(slot.day, language),
            .time = slot.startTime + u" – "_s + slot.endTime,
            .subject = slot.subject.value_or(QString()),
        });
    }
    return rows;
}

void CourseScreenController::retryMaterials()
{
    if (m_deps.data)
        m_deps.data->courseMaterials(m_courseId).refresh();
}

void CourseScreenController::retryContent()
{
    if (m_deps.data)
        m_deps.data->courseContent(m_courseId).refresh();
}

bool CourseScreenController::refreshing() const
{
    return m_pull->refreshing();
}

// Hands both queries to one pull, so the refreshing state covers the two together. The learner's
// courses, the timetable and the assignments are not asked again here.
void CourseScreenController::refresh()
{
    if (!m_deps.data)
        return;
    m_pull->start({&m_deps.data->courseMaterials(m_courseId), &m_deps.data->courseContent(m_courseId)});
}

void CourseScreenController::open(const QString &route)
{
    if (m_deps.router && !route.isEmpty())
        m_deps.router->push(route);
}

void CourseScreenController::back()
{
    if (m_deps.router)
        m_deps.router->back(u"/?tab=1"_s);
}

} // namespace qv
