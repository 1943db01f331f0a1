/*
 * Builds the subject screen from the subject query and holds which units and topics are open.
 * `follow` binds the queries for the current subject id, and `update` rebuilds the rows when the
 * subject or the language changes; the header getters read the query directly instead. One list of
 * open ids serves both layouts: `toggle` flips single ids, while the desktop selection is worked
 * out from the same list by `deskUnit` and `deskTopic`. Data must be set through `use` before
 * `follow` or `update` runs, as both dereference it.
 */
#include "features/courses/subject_screen_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/courses/course_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"
#include "routing/route_table.h"
#include "ui/kit_language.h"
#include "ui/query_adapter.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString liveStateName(courses::LiveState state)
{
    switch (state) {
    case courses::LiveState::OnAir:
        return u"onAir"_s;
    case courses::LiveState::Recording:
        return u"recording"_s;
    case courses::LiveState::Ended:
        return u"ended"_s;
    case courses::LiveState::Plain:
        break;
    }
    return u"plain"_s;
}

// "<percent>% complete", then " · " and the length when there is one.
QString progressLine(const Progress &progress, const QString &lead)
{
    // Unit rows pass their percent text as the lead, topic rows their sub-topic count. An empty
    // length leaves the lead alone, without a dangling separator.
    const QString length = courses::studyLength(progress.seconds);
    return length.isEmpty() ? lead : lead + u" · "_s + length;
}

} // namespace

SubjectScreenController::SubjectScreenController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &SubjectScreenController::refreshingChanged))
{
    // The rows hold finished texts, so a language switch has to rebuild them. Before `use` there
    // is no data to build from.
    followLanguage(this, [this] {
        if (m_deps.data)
            update();
    });
}

SubjectScreenController::~SubjectScreenController() = default;

void SubjectScreenController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // `dependenciesFrom` leaves the clock empty, and `update` calls it unconditionally; calling an
    // empty std::function throws. Tests can pass a fixed time instead.
    if (!m_deps.now)
        m_deps.now = [] { return QDateTime::currentDateTime(); };
    follow();
}

void SubjectScreenController::setSubjectId(const QString &subjectId)
{
    if (subjectId == m_subjectId)
        return;
    m_subjectId = subjectId;
    Q_EMIT inputsChanged();
    // Before `use` the id is only stored, and `use` then follows it.
    if (m_deps.data)
        follow();
}

void SubjectScreenController::setCourse(const QString &course)
{
    if (course == m_course)
        return;
    m_course = course;
    Q_EMIT inputsChanged();
    // `toneKey` and `toneSubject` fall back to this course until the subject loads, and they
    // notify through `changed`. No query depends on it, so nothing is followed anew.
    Q_EMIT changed();
}

SubjectScreenController::Dependencies SubjectScreenController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router(), .now = {}};
}

void SubjectScreenController::follow()
{
    // Changes of the previous subject must no longer reach `update`, and following again must not
    // connect the course list twice.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    DataProviders &data = *m_deps.data;
    delete m_subject;
    m_subject = new QueryAdapter(data.subject(m_subjectId), this);
    m_connections.append(
        connect(&data.subject(m_subjectId), &Query::changed, this, &SubjectScreenController::update));
    // Forwarded straight to the signal: the course list feeds only `toneSubject`, so the unit rows
    // need no rebuild.
    m_connections.append(
        connect(&data.myCourses(), &Query::changed, this, &SubjectScreenController::changed));
    // The old adapter is gone by now, so QML has to read the new pointer.
    Q_EMIT queriesChanged();
    update();
}

bool SubjectScreenController::loaded() const
{
    // The getters below check this before they dereference the subject's value, which also covers
    // the time before `use`.
    return m_deps.data && m_deps.data->subject(m_subjectId).hasValue();
}

QString SubjectScreenController::toneKey() const
{
    if (loaded())
        return m_deps.data->subject(m_subjectId).value()->courseId;
    // Until the subject loads, the key is the course from the route, or the subject id when the
    // route named none.
    return m_course.isEmpty() ? m_subjectId : m_course;
}

QString SubjectScreenController::toneSubject() const
{
    if (!m_deps.data || !m_deps.data->myCourses().value())
        return {};
    // A loaded subject's own course id takes precedence over the one from the route. The result
    // stays empty while the course list has no value or holds no such course.
    const QString key = loaded() ? m_deps.data->subject(m_subjectId).value()->courseId : m_course;
    for (const MyCourse &course : *m_deps.data->myCourses().value()) {
        if (course.id == key)
            return course.subjectText();
    }
    return {};
}

QString SubjectScreenController::courseId() const
{
    return loaded() ? m_deps.data->subject(m_subjectId).value()->courseId : QString();
}

QString SubjectScreenController::courseTitle() const
{
    return loaded() ? m_deps.data->subject(m_subjectId).value()->courseTitle : QString();
}

QString SubjectScreenController::number() const
{
    return loaded() ? m_deps.data->subject(m_subjectId).value()->number : QString();
}

QString SubjectScreenController::paddedNumber() const
{
    return courses::paddedNumber(number());
}

QString SubjectScreenController::title() const
{
    return loaded() ? m_deps.data->subject(m_subjectId).value()->title : QString();
}

QString SubjectScreenController::description() const
{
    return loaded() ? m_deps.data->subject(m_subjectId).value()->description.value_or(QString()) : QString();
}

int SubjectScreenController::percent() const
{
    return loaded() ? int(m_deps.data->subject(m_subjectId).value()->progress.percent) : 0;
}

QString SubjectScreenController::length() const
{
    return loaded() ? courses::studyLength(m_deps.data->subject(m_subjectId).value()->progress.seconds)
                    : QString();
}

void SubjectScreenController::update()
{
    const std::optional<MySubject> &subject = m_deps.data->subject(m_subjectId).value();
    bool seeded = false;
    // Seeding waits for a subject that has units and then happens once, so a reload does not
    // reopen what the student has closed.
    if (subject && !m_seeded && !subject->units.isEmpty()) {
        for (const QString &id : courses::firstOpen(*subject)) {
            // An id may be in the list already through an earlier `toggle`. A second copy would
            // survive the single removal there and keep the row open.
            if (!m_open.contains(id))
                m_open.append(id);
        }
        m_seeded = seeded = true;
    }
    const Language language = currentLanguage();
    // Read once per rebuild, so that all live lines are judged against the same moment.
    const QDateTime now = m_deps.now();
    QList<SubjectUnitRow> units;
    // Without a value the list stays empty, and the rows shown before are cleared below.
    if (subject) {
        for (const MyUnit &unit : subject->units) {
            QList<SubjectTopicRow> topics;
            for (const MyTopic &topic : unit.topics) {
                QList<SubjectSubTopicRow> subTopics;
                for (const MySubTopic &sub : topic.subTopics) {
                    const MyMaterial &material = sub.material;
                    // One call yields both the text and the state, which keeps the two in step
                    // within a row.
                    const courses::LiveLine live = courses::liveLine(material, now, language);
                    subTopics.append({
                        .materialId = material.id,
                        .number = sub.number,
                        .title = material.title,
                        .kind = material.kind,
                        .done = sub.done,
                        .watched = double(material.watchedPercent.value_or(0)),
                        .onAir = material.onAir(),
                        .isLive = material.isLive(),
                        .length = material.durationSeconds ? courses::studyLength(*material.durationSeconds)
                                                           : QString(),
                        .liveLine = live.text,
                        .liveState = liveStateName(live.state),
                        .trailing = courses::subTopicTrailing(material, language),
                        .route = courses::subTopicRoute(material, subject->courseId),
                    });
                }
                // Used twice: as a field of its own and as the lead of the topic's progress line.
                const QString count = courses::subTopicCount(topic.subTopics.size(), language);
                topics.append({
                    .topicId = topic.id,
                    .number = topic.number,
                    .title = topic.title,
                    .percent = double(topic.progress.percent),
                    .done = double(topic.progress.done),
                    .total = double(topic.progress.total),
                    .count = count,
                    .sub = progressLine(topic.progress, count),
                    .subTopics = subTopics,
                });
            }
            units.append({
                .unitId = unit.id,
                .number = unit.number,
                .title = unit.title,
                .percent = double(unit.progress.percent),
                .done = double(unit.progress.done),
                .total = double(unit.progress.total),
                .sub = progressLine(unit.progress, courses::percentComplete(unit.progress.percent, language)),
                .topics = topics,
            });
        }
    }
    m_units = units;
    Q_EMIT changed();
    // The selection is told once the rows it points into are there: told
    // before, the panes find no unit at the chosen place and show nothing.
    if (seeded)
        Q_EMIT openChanged();
}

void SubjectScreenController::toggle(const QString &id)
{
    // `removeOne` reports whether the id was there; if not, the row was closed and is opened now.
    if (!m_open.removeOne(id))
        m_open.append(id);
    Q_EMIT openChanged();
}

int SubjectScreenController::deskUnit() const
{
    if (m_units.isEmpty())
        return -1;
    // Row order decides, not the order of opening: with rows A, B, C and open ids C, B the result
    // is 1, for B.
    for (int i = 0; i < m_units.size(); ++i) {
        if (m_open.contains(m_units[i].unitId))
            return i;
    }
    // With no unit open the first one is selected, so the panes are not empty while there are
    // units.
    return 0;
}

int SubjectScreenController::deskTopic() const
{
    // Topics are looked for only within the selected unit; open topics of other units have no
    // effect on the result.
    const int unit = deskUnit();
    if (unit < 0)
        return -1;
    const QList<SubjectTopicRow> &topics = m_units[unit].topics;
    // A unit without topics has no selection, so -1 here does not imply that there is no unit.
    if (topics.isEmpty())
        return -1;
    for (int i = 0; i < topics.size(); ++i) {
        if (m_open.contains(topics[i].topicId))
            return i;
    }
    return 0;
}

void SubjectScreenController::pickUnit(const QString &unitId)
{
    // Closes the units but leaves topic ids in the list, so going back to a unit finds the topic
    // picked there before. The picked id is then added exactly once.
    for (const SubjectUnitRow &unit : std::as_const(m_units))
        m_open.removeAll(unit.unitId);
    m_open.append(unitId);
    Q_EMIT openChanged();
}

void SubjectScreenController::pickTopic(const QString &topicId)
{
    const int unit = deskUnit();
    // Only topics of the selected unit are closed, which keeps the choices made under other units.
    // If no unit is open, that is the first one, as `deskUnit` falls back to it.
    if (unit >= 0) {
        for (const SubjectTopicRow &topic : m_units[unit].topics)
            m_open.removeAll(topic.topicId);
    }
    m_open.append(topicId);
    Q_EMIT openChanged();
}

void SubjectScreenController::open(const QString &route)
{
    // An empty route, or a missing router, makes this do nothing.
    if (m_deps.router && !route.isEmpty())
        m_deps.router->push(route);
}

void SubjectScreenController::openCourse()
{
    // Uses the course id of the loaded subject, not the one from the route, so it does nothing
    // until the subject is there.
    if (loaded())
        open(pathFor(u"/course/:courseId"_s, {{u"courseId"_s, courseId()}}));
}

bool SubjectScreenController::refreshing() const
{
    return m_pull->refreshing();
}

void SubjectScreenController::refresh()
{
    // Asks only for the subject again; the course list is not part of the pull.
    if (m_deps.data)
        m_pull->start({&m_deps.data->subject(m_subjectId)});
}

} // namespace qv
