/*
 * Follows the list of owed feedback rounds and lets the student skip or answer the first one. Each
 * change of the list runs rebuild(), which picks the card's round afresh. beginSheet() copies that
 * round for the sheet, setScore() collects the stars, and sendNow() submits them together.
 * Skipping, whether it worked or not, and a successful sending both end by refreshing the list,
 * and the card changes through rebuild() rather than directly.
 */
#include "features/home/teacher_feedback_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/home/teacher_feedback_rules.h"
#include "providers.h"
#include "ui/guarded_run.h"

#include <QPointer>

namespace qv {

TeacherFeedbackController::TeacherFeedbackController(QObject *parent) : QObject(parent) { }

TeacherFeedbackController::~TeacherFeedbackController() = default;

void TeacherFeedbackController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data)
        connect(&m_deps.data->myFeedbackDue(), &Query::changed, this, &TeacherFeedbackController::rebuild);
    // The list may already hold a value, for which no change signal would come.
    rebuild();
}

TeacherFeedbackController::Dependencies TeacherFeedbackController::dependenciesFrom(StudentApp &app)
{
    // The lambda asks the scope for the API at each call instead of keeping one, so a request uses
    // whatever the scope offers at that moment.
    AppScope *scope = &app.scope();
    return {.data = &app.services().data(), .api = [scope] { return scope->studyApi(); }};
}

void TeacherFeedbackController::rebuild()
{
    m_round.reset();
    m_more = 0;
    if (m_deps.data) {
        const auto &value = m_deps.data->myFeedbackDue().value();
        if (value && !value->isEmpty()) {
            m_round = value->first();
            m_more = int(value->size() - 1);
        }
    }
    Q_EMIT changed();
}

QStringList TeacherFeedbackController::criteria() const
{
    return m_answering ? home::feedbackCriteria(m_answering->criteria) : QStringList();
}

QVariantMap TeacherFeedbackController::scores() const
{
    QVariantMap map;
    for (auto it = m_scores.cbegin(); it != m_scores.cend(); ++it)
        map.insert(it.key(), int(it.value()));
    return map;
}

QString TeacherFeedbackController::label(const QString &code, const QString &language) const
{
    return home::feedbackLabel(code, languageNamed(language));
}

void TeacherFeedbackController::skip()
{
    skipNow();
}

QCoro::Task<> TeacherFeedbackController::skipNow()
{
    if (!m_round || !m_deps.data)
        co_return;
    // This object can be destroyed while the request is awaited, so `self` is tested before going
    // on. The round and the data pointer are copied to locals for the same reason, and because
    // rebuild() may replace m_round meanwhile.
    const QPointer<TeacherFeedbackController> self = this;
    const FeedbackDue round = *m_round;
    DataProviders *data = m_deps.data;
    try {
        if (const std::shared_ptr<StudyApi> api = m_deps.api ? m_deps.api() : nullptr) {
            QCoro::Task<void> skipping = api->skipTeacherFeedback(round);
            co_await std::move(skipping);
        }
    } catch (...) {
        // The list is asked again anyway: a round whose skip failed shows
        // again.
    }
    if (self)
        data->myFeedbackDue().refresh();
}

void TeacherFeedbackController::beginSheet()
{
    // A copy, so a list refresh that changes m_round while the sheet is open doesn't switch the
    // round being answered.
    m_answering = m_round;
    m_scores.clear();
    m_overallMissing = false;
    m_error = ErrorInfo();
    m_sending = false;
    Q_EMIT sheetChanged();
}

void TeacherFeedbackController::setScore(const QString &code, int stars)
{
    // Scores stay fixed while a sending runs, and stars outside 1 to 5 are ignored without a
    // signal.
    if (stars < 1 || stars > 5 || m_sending)
        return;
    m_scores.insert(code, stars);
    if (code == QLatin1String("OVERALL"))
        m_overallMissing = false;
    Q_EMIT sheetChanged();
}

void TeacherFeedbackController::send(const QString &comment)
{
    sendNow(comment);
}

QCoro::Task<> TeacherFeedbackController::sendNow(QString comment)
{
    if (!m_answering || m_sending)
        co_return;
    // A missing entry reads as 0, so this catches a sheet without an overall rating before any
    // request is made. The other criteria may stay unrated.
    if (m_scores.value(QStringLiteral("OVERALL")) < 1) {
        m_overallMissing = true;
        m_error = ErrorInfo();
        Q_EMIT sheetChanged();
        co_return;
    }
    m_overallMissing = false;
    m_error = ErrorInfo();
    GuardedRun run(this, &TeacherFeedbackController::m_sending, &TeacherFeedbackController::sheetChanged);
    std::exception_ptr failure;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api ? m_deps.api() : nullptr;
        if (!api)
            throw std::runtime_error("signed out");
        // The API trims the comment and sends none when nothing is left.
        QCoro::Task<void> sending = api->submitTeacherFeedback(
            *m_answering, home::feedbackComment(comment).value_or(QString()), m_scores);
        co_await std::move(sending);
    } catch (...) {
        // Kept for later, because the object must be known to be alive before the error is stored
        // in it.
        failure = std::current_exception();
    }
    // Past the await, members may be touched only if the controller still exists.
    if (!run.alive())
        co_return;
    if (failure)
        m_error = ErrorInfo::from(failure);
    run.end();
    // After a failure the round and the scores are left as they were, so the student can send
    // again.
    if (failure)
        co_return;
    if (m_deps.data)
        m_deps.data->myFeedbackDue().refresh();
    Q_EMIT sent();
}

} // namespace qv
