/*
 * Holds the band and the exam date picked in the sheet until `saveNow` sends both to the backend.
 * On completion it watches the student's progress query, and the first progress found there fills
 * in the choices through `start`. From then on only the student's picks change them, and each
 * accepted pick is announced by `changed`.
 */
#include "features/exams/ielts_target_controller.h"

#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "providers.h"
#include "ui/guarded_run.h"

namespace qv {

const QList<double> &IeltsTargetController::bands()
{
    static const QList<double> choices{4.0, 4.5, 5.0, 5.5, 6.0, 6.5, 7.0, 7.5, 8.0, 8.5, 9.0};
    return choices;
}

IeltsTargetController::IeltsTargetController(QObject *parent) : QObject(parent) { }

IeltsTargetController::Dependencies IeltsTargetController::dependenciesFrom(StudentApp &app)
{
    AppScope &scope = app.scope();
    return {.api = [&scope] { return scope.studyApi(); }, .data = &app.services().data()};
}

void IeltsTargetController::componentComplete()
{
    try {
        UsesApp::componentComplete();
        QueryOf<std::optional<IeltsProgress>> &progress = m_deps.data->myIeltsProgress();
        // Two levels of optional: the outer one is empty until the query has a value, the inner
        // one when there is no progress. Both must be filled before `start` runs.
        const auto take = [this, &progress] {
            if (progress.value() && *progress.value())
                start(**progress.value());
        };
        take();
        connect(&progress, &Query::changed, this, take);
    } catch (const std::logic_error &) {
        // Without the app (a gallery sheet) it only shows its choices.
    }
}

void IeltsTargetController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
}

void IeltsTargetController::start(const IeltsProgress &progress)
{
    // The query changes again later, for one after the refresh that follows a save; without this
    // the choices made meanwhile would be overwritten.
    if (m_started)
        return;
    m_started = true;
    m_band = progress.targetBand;
    if (progress.examDate) {
        // The first ten characters are the day, so "2026-03-07T09:00:00Z" gives 7 March 2026. Text
        // that is no date leaves the date unset.
        const QDate date = QDate::fromString(progress.examDate->left(10), Qt::ISODate);
        if (date.isValid())
            m_date = date;
    }
    Q_EMIT changed();
}

QString IeltsTargetController::band() const
{
    return m_band ? QString::number(*m_band, 'f', 1) : QString();
}

QStringList IeltsTargetController::bandChoices() const
{
    QStringList labels;
    for (const double choice : bands())
        labels.append(QString::number(choice, 'f', 1));
    return labels;
}

QString IeltsTargetController::dateText() const
{
    if (!m_date)
        return {};
    return QStringLiteral("%1-%2-%3")
        .arg(m_date->year(), 4, 10, QLatin1Char('0'))
        .arg(m_date->month(), 2, 10, QLatin1Char('0'))
        .arg(m_date->day(), 2, 10, QLatin1Char('0'));
}

QDate IeltsTargetController::pickerStart() const
{
    // Without a chosen date the picker opens 60 days ahead: on 1 January 2026 that is 2 March.
    // `today` is called even when a date is set.
    return m_date.value_or(m_deps.today().addDays(60));
}

QDate IeltsTargetController::earliest() const
{
    return QDate(m_deps.today().year() - 1, 1, 1);
}

QDate IeltsTargetController::latest() const
{
    // In 2026 the range runs from 1 January 2025 to 1 January 2029. `setDate` does not enforce it.
    return QDate(m_deps.today().year() + 3, 1, 1);
}

void IeltsTargetController::chooseBand(const QString &band)
{
    std::optional<double> chosen;
    for (const double choice : bands()) {
        // Compared as text, formatted as in `bandChoices`: "6.5" matches, "6" or "6.50" does not.
        if (QString::number(choice, 'f', 1) == band)
            chosen = choice;
    }
    // Unknown text leaves the band as it was, while "" passes with nothing chosen and so clears
    // the target.
    if (!band.isEmpty() && !chosen)
        return;
    m_band = chosen;
    Q_EMIT changed();
}

void IeltsTargetController::setDate(QDate date)
{
    if (!date.isValid())
        return;
    m_date = date;
    Q_EMIT changed();
}

void IeltsTargetController::clearDate()
{
    m_date.reset();
    Q_EMIT changed();
}

QCoro::Task<> IeltsTargetController::saveNow()
{
    // A save asked for while one is running is dropped, without `saved` or `failed`.
    if (m_saving || !m_deps.api)
        co_return;
    GuardedRun run(this, &IeltsTargetController::m_saving, &IeltsTargetController::changed);
    // Date and data pointer are taken before the await, so the code after it reads no member until
    // `run.end()` has agreed to the signal.
    const std::optional<QString> date = m_date ? std::optional(dateText()) : std::nullopt;
    DataProviders *data = m_deps.data;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        co_await api->setMyIeltsTarget(m_band, date);
        if (data)
            data->myIeltsProgress().refresh();
        if (run.end())
            Q_EMIT saved();
    } catch (...) {
        if (run.end())
            Q_EMIT failed(ErrorInfo::from(std::current_exception()));
    }
}

} // namespace qv
