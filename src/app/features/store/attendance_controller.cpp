/*
 * Feeds the attendance screen from one query and a clock. The query's change signal, a language
 * change and the month arrows lead to rebuild, which works out the shown fields from the query's
 * value, the chosen month and the language, then emits changed once. Loading, failure and refresh
 * go straight to the query. Marks, colours and texts come from the attendance rules.
 */
#include "features/store/attendance_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/store/attendance_rules.h"
#include "features/store/record_days.h"
#include "l10n/language_notifier.h"

namespace qv {

AttendanceController::AttendanceController(QObject *parent) : QueryState(parent)
{
    // The language can change before use is called, so rebuild has to work without data and
    // without a clock.
    followLanguage(this, &AttendanceController::rebuild);
}

AttendanceController::~AttendanceController() = default;

void AttendanceController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data)
        connect(&m_deps.data->myAttendance(), &Query::changed, this, &AttendanceController::rebuild);
    rebuild();
}

AttendanceController::Dependencies AttendanceController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .clock = &QDateTime::currentDateTime};
}

bool AttendanceController::loading() const
{
    // Without data the screen counts as loading, not as empty or failed.
    return !m_deps.data || m_deps.data->myAttendance().loading();
}

bool AttendanceController::hasValue() const
{
    return m_deps.data && m_deps.data->myAttendance().hasValue();
}

bool AttendanceController::empty() const
{
    // rebuild sets m_empty even when no value has arrived, so hasValue is needed to keep "not
    // loaded" apart from "no classes".
    return hasValue() && m_empty;
}

ErrorInfo AttendanceController::error() const
{
    if (!m_deps.data || !m_deps.data->myAttendance().failed())
        return {};
    return ErrorInfo::from(m_deps.data->myAttendance().error());
}

void AttendanceController::refresh()
{
    if (m_deps.data)
        m_deps.data->myAttendance().refresh();
}

void AttendanceController::previousMonth()
{
    if (!m_month.isValid())
        return;
    m_month = attendancePreviousMonth(m_month);
    rebuild();
}

void AttendanceController::nextMonth()
{
    // The flag belongs to the month of the last rebuild and starts false, so this does nothing
    // until a month is chosen.
    if (!m_canGoForward)
        return;
    m_month = attendanceNextMonth(m_month);
    rebuild();
}

void AttendanceController::rebuild()
{
    const Language language = currentLanguage();
    // Without a clock this date is invalid: no month is chosen and the calendar gets no cells.
    const QDate today = m_deps.clock ? m_deps.clock().date() : QDate();
    // The month is chosen once and kept across reloads of the data.
    if (!m_month.isValid() && today.isValid())
        m_month = QDate(today.year(), today.month(), 1);

    MyAttendance attendance;
    if (m_deps.data && m_deps.data->myAttendance().value())
        attendance = *m_deps.data->myAttendance().value();
    m_total = attendance.total();
    m_empty = m_total.classes == 0 && attendance.recent.isEmpty();

    m_cells.clear();
    if (m_month.isValid()) {
        m_monthTitle = attendanceMonthTitle(m_month, language);
        m_canGoForward = attendanceCanGoForward(m_month, today);
        const QMap<int, QString> marks
            = attendanceMonthMarks(attendance.recent, m_month.year(), m_month.month());
        // Blanks and days share one list, so the blanks push day 1 into its weekday's column: a
        // month that begins on a Wednesday gets 2 of them and day 1 is the third cell.
        for (int blank = attendanceLeadingBlanks(m_month); blank > 0; --blank)
            m_cells.append(AttendanceDayCell{});
        for (int day = 1; day <= m_month.daysInMonth(); ++day) {
            const auto mark = marks.constFind(day);
            // A day without an entry passes no mark at all, which differs from a day with an
            // unknown mark: only the second comes back as marked.
            const AttendanceDayLook look
                = attendanceDayLook(mark == marks.cend() ? std::nullopt : std::optional<QString>(*mark));
            m_cells.append({.day = day,
                .fill = QColor::fromRgba(look.fill),
                .number = QColor::fromRgba(look.number),
                .marked = look.marked,
                .today = QDate(m_month.year(), m_month.month(), day) == today});
        }
    }
    m_weekdays = attendanceWeekdayLetters(language);

    m_rows.clear();
    for (const AttendanceEntry &entry : attendanceShownRows(attendance.recent)) {
        const AttendanceRowLook look = attendanceRowLook(entry.mark, language);
        // An entry whose date gives no day keeps its row, with dated false and an invalid date,
        // though the calendar leaves it out.
        const std::optional<QDate> day = recordDayOf(entry.date);
        m_rows.append({.title = attendanceRowTitle(entry),
            .batchName = entry.batchName,
            .dated = day.has_value(),
            .date = day ? QDateTime(*day, QTime(0, 0)) : QDateTime(),
            .markLabel = look.label,
            .color = QColor::fromRgba(look.color),
            .icon = look.icon});
    }
    Q_EMIT changed();
}

} // namespace qv
