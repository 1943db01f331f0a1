/*
 * Turns the exams query into rows for the countdown card and opens what the card links to. `use`
 * connects the query to `rebuild`, which replaces all rows and signals the change. Day texts are
 * not stored in the rows: the view asks for them by day count and language. Links pass the same
 * https rule twice, once to set `linkOpens` and again before opening.
 */
#include "features/home/exam_card_controller.h"

#include "api/model_reading.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/home/exam_card_rules.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "router.h"

#include <QLoggingCategory>
#include <QUrl>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcExams, "qv.exams", QtInfoMsg)

} // namespace

ExamCardController::ExamCardController(QObject *parent) : QObject(parent)
{
    // Signals the same rows again after a language change, so that bindings on them are evaluated
    // anew.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

ExamCardController::~ExamCardController() = default;

void ExamCardController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data)
        connect(&m_deps.data->myExams(), &Query::changed, this, &ExamCardController::rebuild);
    rebuild();
}

ExamCardController::Dependencies ExamCardController::dependenciesFrom(StudentApp &app)
{
    return {.data = &app.services().data(), .router = app.router(), .linkOpener = app.scope().linkOpener()};
}

void ExamCardController::rebuild()
{
    QList<ExamRow> exams;
    if (m_deps.data) {
        const auto &value = m_deps.data->myExams().value();
        // Both levels must hold something before the list can be read: the query may have no value
        // yet, or a value without a list.
        if (value && *value) {
            for (const MyExam &exam : **value) {
                const QString link = exam.link.value_or(QString()).trimmed();
                // The day is set at noon, not midnight, so a clock change around midnight cannot
                // move it to a neighbouring date.
                exams.append({.id = exam.id,
                    .name = exam.name,
                    .day = QDateTime(dayOf(exam.date), QTime(12, 0)),
                    .daysLeft = int(exam.daysLeft),
                    .daysShown = int(home::examDaysShown(exam.daysLeft)),
                    .soon = home::examSoon(exam.daysLeft),
                    .personal = exam.personal,
                    .courseTitle = exam.courseTitle.value_or(QString()),
                    .notice = exam.notice.value_or(QString()).trimmed(),
                    .link = link,
                    .linkOpens = home::examLinkOpens(link),
                    .progress = exam.progress()});
            }
        }
    }
    m_exams = exams;
    Q_EMIT changed();
}

QString ExamCardController::when(int daysLeft, const QString &language) const
{
    return home::examWhen(daysLeft, languageNamed(language));
}

QString ExamCardController::whenWords(int daysLeft, const QString &language) const
{
    return home::examWhenWords(daysLeft, languageNamed(language));
}

void ExamCardController::openLink(const QString &link)
{
    // The task is dropped on purpose: a QCoro task starts at once and runs on without its handle.
    openLinkNow(link);
}

// Takes the link by value because the coroutine can outlive the caller's string once it suspends.
QCoro::Task<> ExamCardController::openLinkNow(QString link)
{
    if (!home::examLinkOpens(link) || !m_deps.linkOpener)
        co_return;
    const QUrl address(link.trimmed());
    try {
        QCoro::Task<bool> opening = m_deps.linkOpener(address);
        co_await std::move(opening);
    } catch (const std::exception &error) {
        // A failed opening ends here and is not shown to the student. The category starts at info
        // level, so this debug line appears only when logging rules enable it.
        qCDebug(lcExams).noquote() << "Opening" << address.toString() + QStringLiteral(":") << error.what();
    }
}

void ExamCardController::openExams()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/exams"));
}

} // namespace qv
