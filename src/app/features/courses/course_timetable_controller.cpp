/*
 * Presents a course's study plan as a month grid, a list of days and the details of one entry.
 * follow() binds one timetable query and clears the state of the previous course; update() then
 * keeps a normalised copy of the plan and picks the first month to show. The getters derive their
 * rows and texts from that copy, the shown month and the chosen day when read. So the methods that
 * alter this state end by emitting changed(), which makes the view read them again.
 */
#include "features/courses/course_timetable_controller.h"

#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/courses/timetable_rules.h"
#include "l10n/language_notifier.h"
#include "router.h"
#include "routing/route_table.h"
#include "ui/kit_language.h"
#include "ui/query_adapter.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QString markName(plan::EntryMark mark)
{
    switch (mark) {
    case plan::EntryMark::Done:
        return u"done"_s;
    case plan::EntryMark::Overdue:
        return u"overdue"_s;
    case plan::EntryMark::Open:
        break;
    }
    return u"open"_s;
}

// Gives "Day 12" for day number 12, and an empty text for an entry without a number.
// QT_TRANSLATE_NOOP marks the text for the translation tools and hands it on unchanged; the number
// goes in after the lookup, so a translation may place it anywhere.
QString dayText(const PlanEntry &entry, Language language)
{
    if (!entry.dayNumber)
        return {};
    return textIn(language, "qv::Plan", QT_TRANSLATE_NOOP("qv::Plan", "Day %1")).arg(*entry.dayNumber);
}

} // namespace

CourseTimetableController::CourseTimetableController(QObject *parent)
    : CourseKeyedController(parent),
      m_pull(new PullToRefresh(this, &CourseTimetableController::refreshingChanged))
{
    // No text is stored in a language, so the signal alone is enough: the getters look up the
    // current language when reread.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

CourseTimetableController::~CourseTimetableController() = default;

void CourseTimetableController::follow()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    QueryOf<std::optional<MyTimetable>> &query = m_deps.data->courseTimetable(m_courseId);
    delete m_plan;
    m_plan = new QueryAdapter(query, this);
    m_connections.append(connect(&query, &Query::changed, this, &CourseTimetableController::update));
    // Without this reset the previous course's plan would stay on show until the new one arrives,
    // and its month would be kept, since update() chooses a month just when none is set.
    m_timetable.reset();
    m_month = {};
    m_selected.clear();
    Q_EMIT queriesChanged();
    update();
}

// Tells three cases apart: a plan has arrived and is copied, the answer is that there is none and
// the copy is dropped, or nothing has arrived and the copy stays as it is. Needs m_deps.data,
// which follow() has already used before it calls or connects this.
void CourseTimetableController::update()
{
    const auto &value = m_deps.data->courseTimetable(m_courseId).value();
    if (value && *value) {
        // Day keys are matched and ordered as texts: written in full first.
        m_timetable = plan::normalised(**value);
        // A refresh must not move the month the learner has paged to, so a valid month is left
        // alone. A plan without entries sets none, which lets a later one with entries still
        // choose its start.
        if (!m_month.isValid() && !m_timetable->entries.isEmpty())
            m_month = plan::startMonth(*m_timetable);
    } else if (value) {
        m_timetable.reset();
    }
    Q_EMIT changed();
}

bool CourseTimetableController::emptyPlan() const
{
    // The fallback becomes an empty outer optional, the same as a plan that has not arrived. The
    // result is a temporary that the const reference keeps alive to the end of the method.
    const auto &value = m_deps.data ? m_deps.data->courseTimetable(m_courseId).value() : std::nullopt;
    // Still loading gives false, so the view can tell waiting from an empty plan. The inner
    // optional is tested before its entries are read.
    return value && (!*value || (*value)->entries.isEmpty());
}

QString CourseTimetableController::courseTitle() const
{
    return m_timetable ? m_timetable->courseTitle : QString();
}

QString CourseTimetableController::coveredText() const
{
    return m_timetable ? plan::coveredText(m_timetable->doneCount, m_timetable->total, currentLanguage())
                       : QString();
}

double CourseTimetableController::coveredFraction() const
{
    return m_timetable ? plan::coveredFraction(m_timetable->doneCount, m_timetable->total) : 0;
}

QString CourseTimetableController::monthTitle() const
{
    if (!m_month.isValid())
        return {};
    return plan::monthName(m_month.month(), currentLanguage()) + u' ' + QString::number(m_month.year());
}

QStringList CourseTimetableController::weekdayLetters() const
{
    return plan::weekdayLetters(currentLanguage());
}

// Lays the month out row by row, seven cells to a row, with default cells before the first day and
// after the last. Empty until there are both a plan and a month.
QList<PlanCellRow> CourseTimetableController::cells() const
{
    QList<PlanCellRow> cells;
    if (!m_timetable || !m_month.isValid())
        return cells;
    const plan::MonthShape shape = plan::monthShape(m_month);
    const Language language = currentLanguage();
    for (int index = 0; index < shape.rows * 7; ++index) {
        // Shifts the cell index by the leading blanks. With 5 blanks, 31 days and 6 rows, index 4
        // gives 0 and stays blank, index 5 is day 1, index 35 is day 31, and indexes 36 to 41 are
        // blank.
        const int day = index - shape.blanks + 1;
        if (day < 1 || day > shape.days) {
            cells.append(PlanCellRow());
            continue;
        }
        const QDate date(m_month.year(), m_month.month(), day);
        // The key has to be in the same written form as the plan's normalised days, because
        // entries, today and the chosen day are compared with it as texts.
        const QString key = dayKey(date);
        const QList<PlanEntry> entries = plan::entriesOn(*m_timetable, key);
        const quint32 dot = plan::dayDotColour(entries, m_timetable->today);
        cells.append({
            .day = day,
            .key = key,
            .selected = key == m_selected,
            .today = key == m_timetable->today,
            .busy = !entries.isEmpty(),
            .dot = dot == 0 ? QColor(Qt::transparent) : QColor::fromRgba(dot),
            .spoken = plan::dayCellName(date, entries.size(), language),
        });
    }
    return cells;
}

// Choosing a day does not filter this list; it just flags the matching group as selected.
QList<PlanDayGroup> CourseTimetableController::groups() const
{
    QList<PlanDayGroup> groups;
    if (!m_timetable || !m_month.isValid())
        return groups;
    const Language language = currentLanguage();
    for (const QString &key : plan::daysOfMonth(*m_timetable, m_month)) {
        QList<PlanEntryRow> entries;
        for (const PlanEntry &entry : plan::entriesOn(*m_timetable, key)) {
            entries.append({
                .entryId = entry.id,
                .topic = entry.topic,
                .kindLabel = plan::kindLabel(entry.kind, language),
                .kindColour = QColor::fromRgba(plan::kindColour(entry.kind)),
                .kindIcon = plan::kindIcon(entry.kind),
                .dayText = dayText(entry, language),
                .mark = markName(plan::entryMark(entry, m_timetable->today)),
                .book = entry.book.value_or(QString()),
            });
        }
        groups.append({
            .key = key,
            .title = plan::longDate(planDay(key), language),
            .today = key == m_timetable->today,
            .selected = key == m_selected,
            .entries = entries,
        });
    }
    return groups;
}

// False while no day is chosen, so the notice does not appear merely because the month is empty.
bool CourseTimetableController::nothingPlanned() const
{
    return m_timetable && !m_selected.isEmpty() && plan::entriesOn(*m_timetable, m_selected).isEmpty();
}

// Drops the chosen day along with the month change, so a day from the month just left does not
// stay selected. Both are set before the signal, and the view sees one change.
void CourseTimetableController::showMonth(const QDate &month)
{
    m_month = month;
    m_selected.clear();
    Q_EMIT changed();
}

void CourseTimetableController::previousMonth()
{
    if (m_month.isValid())
        showMonth(m_month.addMonths(-1));
}

void CourseTimetableController::nextMonth()
{
    if (m_month.isValid())
        showMonth(m_month.addMonths(1));
}

void CourseTimetableController::chooseDay(const QString &day)
{
    // Brought to the plan's key form first, or the text comparisons in cells(), groups() and
    // nothingPlanned() could miss the day. Choosing the same day again keeps it chosen.
    m_selected = plan::normalDayKey(day);
    Q_EMIT changed();
}

// Searches the plan's entries in order and returns the first with this id. Missing optional fields
// become empty texts, so the sheet can test for emptiness.
PlanEntryDetail CourseTimetableController::entry(const QString &entryId) const
{
    if (!m_timetable)
        return {};
    const Language language = currentLanguage();
    for (const PlanEntry &entry : m_timetable->entries) {
        if (entry.id != entryId)
            continue;
        QString dateLine = plan::longDate(planDay(entry.date), language);
        // The day number is added when known, as in " · Day 12" after the long date.
        if (entry.dayNumber)
            dateLine += u" · "_s + dayText(entry, language);
        return {
            .entryId = entry.id,
            .kindLabel = plan::kindLabel(entry.kind, language),
            .kindColour = QColor::fromRgba(plan::kindColour(entry.kind)),
            .kindIcon = plan::kindIcon(entry.kind),
            .done = entry.done,
            .dateLine = dateLine,
            .topic = entry.topic,
            .book = entry.book.value_or(QString()),
            .details = entry.details.value_or(QString()),
            .note = entry.note.value_or(QString()),
            .testId = entry.testId.value_or(QString()),
            .testTitle = entry.testTitle.value_or(QString()),
        };
    }
    return {};
}

// An entry without a test has an empty testId in its details, and that is ignored here.
void CourseTimetableController::openTest(const QString &testId)
{
    if (m_deps.router && !testId.isEmpty())
        m_deps.router->push(pathFor(u"/test/:testId"_s, {{u"testId"_s, testId}}));
}

bool CourseTimetableController::refreshing() const
{
    return m_pull->refreshing();
}

// Asks the timetable query again; the answer comes back through update(), which keeps the shown
// month and the chosen day.
void CourseTimetableController::refresh()
{
    if (m_deps.data)
        m_pull->start({&m_deps.data->courseTimetable(m_courseId)});
}

} // namespace qv
