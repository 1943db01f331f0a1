/*
 * Decides which face the rating card shows and carries the student's rating to the backend. The
 * mode is not stored but worked out on each read from the rating record, the editing and closed
 * flags, the prompt's permission and the watched share. Changes of the rating query and of the
 * watch progress both end in onRecord, which takes over the record and signals. Declining and
 * saving run as coroutines that refresh the query when the backend has answered.
 */
#include "features/lesson/lesson_rating_controller.h"

#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/lesson/lesson_rules.h"
#include "features/lesson/rating_prompt.h"
#include "features/lesson/watch_progress_reporter.h"
#include "providers.h"
#include "ui/guarded_run.h"

#include <QTimer>

namespace qv {

LessonRatingController::~LessonRatingController() = default;

LessonRatingController::Dependencies LessonRatingController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    return {.data = &app.services().data(),
        .api = [scope] { return scope->studyApi(); },
        .prompt = &app.services().ratingPrompt()};
}

void LessonRatingController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    follow();
}

void LessonRatingController::setMaterialId(const QString &id)
{
    if (id == m_materialId)
        return;
    m_materialId = id;
    m_editing = false;
    m_closed = false;
    follow();
}

WatchProgressReporter *LessonRatingController::progress() const
{
    return m_progress.data();
}

void LessonRatingController::setProgress(WatchProgressReporter *progress)
{
    // Drops the old reporter's connections first, so that only the current one can trigger
    // onRecord.
    if (m_progress)
        disconnect(m_progress, nullptr, this, nullptr);
    m_progress = progress;
    if (m_progress)
        connect(m_progress, &WatchProgressReporter::changed, this, &LessonRatingController::onRecord);
    onRecord();
}

void LessonRatingController::follow()
{
    if (m_query)
        disconnect(m_query.get(), nullptr, this, nullptr);
    m_query.reset();
    // Clears the previous lesson's record at once; until the new one arrives mode() gives Hidden.
    m_record.reset();
    if (m_deps.data && !m_materialId.isEmpty()) {
        m_query = m_deps.data->myLessonRating(m_materialId);
        connect(m_query.get(), &Query::changed, this, &LessonRatingController::onRecord);
    }
    onRecord();
}

void LessonRatingController::onRecord()
{
    // A query without a value leaves the last record in place, so the card does not vanish while
    // it is read again.
    if (m_query && m_query->value())
        m_record = *m_query->value();
    if (mode() == Mode::Prompt && !m_offerNoted && m_deps.prompt) {
        // Set before the timer is queued, since onRecord runs on each progress change and would
        // otherwise queue a second note.
        m_offerNoted = true;
        // Noted after the frame that shows the prompt.
        QTimer::singleShot(0, this, [this] {
            if (m_deps.prompt)
                m_deps.prompt->offered(m_materialId);
        });
    }
    Q_EMIT changed();
}

double LessonRatingController::fraction() const
{
    return m_progress ? m_progress->watchedFraction() : 0;
}

// The order of the tests matters. Editing comes before the saved stars, so changing a rating of 4
// shows the form, not the rating. The stars come before the closed flag, so a saved rating shows
// even after the prompt was closed. Missing stars count as 0, which is unrated.
LessonRatingController::Mode LessonRatingController::mode() const
{
    if (!m_record || !m_record->enabled)
        return Mode::Hidden;
    if (m_editing)
        return Mode::Form;
    if (m_record->stars.value_or(0) >= 1)
        return Mode::Mine;
    if (m_closed)
        return Mode::Hidden;
    const bool mayOffer = !m_deps.prompt || m_deps.prompt->mayOffer(m_materialId);
    return shouldOfferRating(m_record, mayOffer, fraction()) ? Mode::Prompt : Mode::Hidden;
}

bool LessonRatingController::isLive() const
{
    return m_record && m_record->isLive();
}

void LessonRatingController::setStars(int stars)
{
    if (stars == m_stars)
        return;
    m_stars = stars;
    Q_EMIT changed();
}

QStringList LessonRatingController::offeredTags() const
{
    return m_record ? offeredRatingTags(*m_record) : QStringList();
}

void LessonRatingController::setComment(const QString &comment)
{
    if (comment == m_comment)
        return;
    m_comment = comment;
    Q_EMIT changed();
}

int LessonRatingController::myStars() const
{
    return m_record ? int(m_record->stars.value_or(0)) : 0;
}

bool LessonRatingController::hasAverage() const
{
    return m_record && m_record->average.has_value();
}

// Fills the form with the saved tags and comment, while the stars come from the caller. What an
// earlier, cancelled edit left behind is overwritten.
void LessonRatingController::start(int stars)
{
    if (!m_record)
        return;
    m_editing = true;
    m_closed = false;
    m_stars = stars;
    m_tags = m_record->tags;
    m_comment = m_record->comment.value_or(QString());
    Q_EMIT changed();
}

QString LessonRatingController::openEditor(const QString &language)
{
    // An empty result means the form is open. An unrated lesson opens it with 0 stars, and
    // canSave() then stays false until a star is picked.
    const RatingRefusal refusal = ratingRefusal(m_record, fraction());
    if (refusal != RatingRefusal::None)
        return ratingRefusalText(refusal, m_record ? m_record->promptPercent : 0, languageNamed(language));
    start(int(m_record->stars.value_or(0)));
    return {};
}

void LessonRatingController::close()
{
    m_closed = true;
    Q_EMIT changed();
}

void LessonRatingController::decline()
{
    // Closes before the request, so the prompt goes without waiting for the backend. A failed
    // request is not reported.
    close();
    runDecline();
}

QCoro::Task<> LessonRatingController::runDecline()
{
    const QPointer<LessonRatingController> self = this;
    // This copy keeps the query alive through the wait, even if the controller lets go of it.
    auto query = m_query;
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        co_await api->declineLessonRating(m_materialId);
    } catch (...) {
        co_return;
    }
    if (query)
        query->refresh();
}

void LessonRatingController::cancel()
{
    // While a save is under way the form stays open until its result is known.
    if (m_saving)
        return;
    m_editing = false;
    Q_EMIT changed();
}

void LessonRatingController::toggleTag(const QString &tag)
{
    // removeOne tells whether the tag was there; if not, it is added at the end. From [a, b],
    // toggling a gives [b], and toggling it again gives [b, a].
    if (!m_tags.removeOne(tag))
        m_tags << tag;
    Q_EMIT changed();
}

void LessonRatingController::save()
{
    if (!canSave())
        return;
    runSave();
}

QCoro::Task<> LessonRatingController::runSave()
{
    GuardedRun run(this, &LessonRatingController::m_saving, &LessonRatingController::changed);
    auto query = m_query;
    try {
        if (m_progress) {
            QPointer<WatchProgressReporter> progress = m_progress;
            // Awaited, so the progress has been dealt with before the rating goes out. If it
            // throws, no rating is sent and saveFailed is emitted.
            co_await progress->flush();
        }
        if (!run.alive())
            co_return;
        const std::shared_ptr<StudyApi> api = m_deps.api();
        const MyLessonRating updated
            = co_await api->rateLesson(m_materialId, m_stars, m_tags, m_comment.trimmed());
        // Comes before the alive check because the query is a local copy and can be refreshed
        // without the controller.
        if (query)
            query->refresh();
        if (!run.alive())
            co_return;
        // Takes the backend's answer directly instead of waiting for the refresh. Both members are
        // set before `saved` goes out, so a handler that reads the mode sees the finished state.
        // On failure neither changes, and the form keeps what was entered.
        m_record = updated;
        m_editing = false;
        run.end();
        Q_EMIT saved();
    } catch (...) {
        if (run.end())
            Q_EMIT saveFailed(ErrorInfo::from(std::current_exception()));
    }
}

QString LessonRatingController::tagLabel(const QString &tag, const QString &language) const
{
    return ratingTagLabel(tag, languageNamed(language));
}

QString LessonRatingController::starsLabel(int count, const QString &language) const
{
    return starsText(count, languageNamed(language));
}

QString LessonRatingController::averageText(const QString &language) const
{
    if (!hasAverage())
        return {};
    return classAverageText(*m_record->average, m_record->count, languageNamed(language));
}

} // namespace qv
