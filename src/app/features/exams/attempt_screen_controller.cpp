/*
 * Runs the page on which a student takes a test: it creates one AttemptController, shows its state
 * as plain values and passes the student's actions on to it. Work begins once, when both the
 * dependencies and the test id have arrived, in either order. The getters read the attempt afresh
 * on each call and give empty values until it exists; the attempt's signals tell the page when to
 * read again. After a submit or a leave, m_done keeps the page from navigating a second time.
 * Attempt and listening controllers are disposed, not deleted, so a save under way can outlive the
 * page.
 */
#include "features/exams/attempt_screen_controller.h"

#include "api/study_api.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/exams/attempt_clock.h"
#include "features/exams/attempt_controller.h"
#include "features/exams/listening_controller.h"
#include "providers.h"
#include "router.h"
#include "session/app_lifecycle.h"
#include "ui/kit_helpers.h"
#include "usage/screen_areas.h"
#include "usage/study_log_controller.h"

#include <QLoggingCategory>

#include <limits>

Q_LOGGING_CATEGORY(lcAttemptScreen, "qv.tests.screen")

namespace qv {
namespace {

// The attempt keeps what it could not save and tries again itself.
QCoro::Task<> flushQuietly(AttemptController *attempt)
{
    // Drops the bool that flush returns, which gives hidden() a plain task to hand to the pending
    // saves.
    co_await attempt->flush();
}

} // namespace

AttemptScreenController::AttemptScreenController(QObject *parent) : QObject(parent)
{
    // Whatever redraws on changed must redraw the time too, so changed also raises clockChanged.
    // The reverse does not hold: a tick raises clockChanged alone and leaves the rest of the page
    // as it is.
    connect(this, &AttemptScreenController::changed, this, &AttemptScreenController::clockChanged);
}

AttemptScreenController::~AttemptScreenController()
{
    // Before begin() no area was entered, no timer started and no controller made, so there is
    // nothing to undo.
    if (!m_begun)
        return;
    if (m_deps.screenAreas)
        m_deps.screenAreas->leave(this);
    // Logs only the time that hidden() has not logged already, this time with its part second.
    if (m_deps.studyLog)
        m_deps.studyLog->addStudy(std::chrono::milliseconds(m_openFor.elapsed() - m_studyLogged));
    if (m_attempt) {
        // The attempt has no parent and may live on until its running save ends. Disconnecting
        // before dispose keeps its signals from reaching this object while it is being destroyed.
        disconnect(m_attempt, nullptr, this, nullptr);
        m_attempt->dispose();
    }
    if (m_listening) {
        disconnect(m_listening, nullptr, this, nullptr);
        m_listening->dispose();
    }
}

// The lambdas hold the scope by reference and the rest are mostly pointers into the app, so the
// app's scope and services must outlive this controller. The api is a function, called only when a
// controller is built.
AttemptScreenController::Dependencies AttemptScreenController::dependenciesFrom(StudentApp &app)
{
    AppScope &scope = app.scope();
    AppServices &services = app.services();
    return {
        .api = [&scope] { return scope.studyApi(); },
        .clock = &BackendClock::shared(),
        .router = app.router(),
        .data = &services.data(),
        .players = scope.listeningPlayers(),
        .resolve = [&scope](const QString &reference) { return scope.config().resolve(reference); },
        .lifecycle = &scope.lifecycle(),
        .screenAreas = &services.screenAreas(),
        .studyLog = &services.studyLog(),
        .showMessage = [](const QString &message) { KitHelpers::instance()->showMessage(message); },
    };
}

void AttemptScreenController::componentComplete()
{
    // A missing app is logged instead of thrown on into the page's creation. As long as use() has
    // not been called, begin() does not run and the phase stays Starting.
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &error) {
        qCWarning(lcAttemptScreen) << "The attempt screen has no app:" << error.what();
    }
}

void AttemptScreenController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // Whichever of use() and setTestId() comes second starts the attempt.
    if (!m_testId.isEmpty())
        begin();
}

void AttemptScreenController::setTestId(const QString &testId)
{
    // The id is fixed once the attempt exists, since the attempt was built for it; a later change
    // is ignored.
    if (m_testId == testId || m_begun)
        return;
    m_testId = testId;
    Q_EMIT testIdChanged();
    // A set api function is the sign that use() has already run.
    if (m_deps.api)
        begin();
}

void AttemptScreenController::begin()
{
    if (m_begun)
        return;
    m_begun = true;
    m_openFor.start();
    if (m_deps.screenAreas)
        m_deps.screenAreas->enter(this, ScreenArea::Tests);
    m_attempt = new AttemptController({m_deps.api(), m_deps.clock}, m_testId);
    // Connected before start(), so that changes signalled during the start reach the page.
    connect(m_attempt, &AttemptController::changed, this, &AttemptScreenController::attemptChanged);
    connect(m_attempt, &AttemptController::ticked, this, &AttemptScreenController::clockChanged);
    // hidden() uses the lifecycle without a null check, which holds because it is connected only
    // here, inside this test.
    if (m_deps.lifecycle) {
        connect(m_deps.lifecycle, &AppLifecycle::hidden, this, &AttemptScreenController::hidden);
        connect(m_deps.lifecycle, &AppLifecycle::resumed, this, [this] {
            if (m_attempt)
                m_attempt->resumeTiming();
        });
    }
    // The task is not awaited. start() does not throw, and a failure is read later through
    // error(), which turns the phase to Failed.
    m_attempt->start();
    Q_EMIT changed();
}

void AttemptScreenController::hidden()
{
    // A hide may be the end of the program: what is typed and the seconds
    // counted go out now rather than after the typing pause, and the time
    // on this page so far goes into the study log (whole seconds; the rest
    // stays for later).
    PendingSaves &saves = m_deps.lifecycle->saves();
    if (m_attempt) {
        // Timing stops before the flush, so the time spent hidden is not counted on the current
        // question. The tracked task lets the app know that a save is still under way.
        m_attempt->pauseTiming();
        saves.track(flushQuietly(m_attempt));
    }
    // With 65,400 ms open and 60,000 logged, this gives 5,000; the other 400 ms wait for the next
    // hide or the destructor.
    const qint64 whole = (m_openFor.elapsed() - m_studyLogged) / 1000 * 1000;
    if (m_deps.studyLog && whole > 0) {
        // Moved on by exactly what is sent, so neither a second hide nor the destructor logs the
        // same seconds again.
        m_studyLogged += whole;
        saves.track(m_deps.studyLog->addStudy(std::chrono::milliseconds(whole)));
    }
}

// Runs on every change of the attempt, so the two steps that must happen once, making the
// listening controller and leaving after a submit, each have their own guard.
void AttemptScreenController::attemptChanged()
{
    const std::optional<AttemptSession> &session = m_attempt->session();
    if (session && session->listeningAudioUrl && !m_listening) {
        // Made only when the session first arrives with an audio address, because it needs the
        // attempt's id and start time. Without a resolver the address is used as it stands.
        m_listening = new ListeningController({m_deps.api(), m_deps.players, m_deps.clock},
            session->attemptId, session->listeningStartedAt,
            m_deps.resolve ? m_deps.resolve(*session->listeningAudioUrl) : QUrl(*session->listeningAudioUrl));
        Q_EMIT listeningChanged();
    }
    if (m_attempt->summary() && !m_done) {
        // Set before afterSubmit(), so another change signalled while that runs cannot navigate
        // again. If the student has already left, a summary that arrives later is ignored here.
        m_done = true;
        afterSubmit();
    }
    Q_EMIT changed();
}

void AttemptScreenController::afterSubmit()
{
    // The submit changes what these three hold, so they are refreshed before the student moves to
    // another page.
    if (m_deps.data) {
        m_deps.data->myTests().refresh();
        m_deps.data->myAttempts().refresh();
        m_deps.data->myStreak().refresh();
    }
    const AttemptSummary summary = *m_attempt->summary();
    const bool timeUp = m_attempt->wasTimeUp();
    if (timeUp && m_deps.showMessage)
        m_deps.showMessage(tr("Time is up. Your test was submitted."));
    if (!m_deps.router)
        return;
    // The id is percent-encoded so that a character such as "/" in it cannot split the route into
    // further segments.
    if (summary.resultVisible) {
        const QString result
            = QStringLiteral("/result/") + QString::fromLatin1(QUrl::toPercentEncoding(summary.attemptId));
        // The result takes this page's place.
        if (m_deps.router->canPop()) {
            m_deps.router->pop();
            m_deps.router->push(result);
        } else {
            m_deps.router->go(result);
        }
        return;
    }
    // A time-up submit has shown its own message above, so only one message appears.
    if (!timeUp && m_deps.showMessage)
        m_deps.showMessage(tr("Submitted. Your result will show when your coaching releases it."));
    close();
}

void AttemptScreenController::close()
{
    if (m_deps.router)
        m_deps.router->back(QStringLiteral("/"));
}

// What the page shows.

AttemptController *AttemptScreenController::attempt() const
{
    return m_attempt;
}

ListeningController *AttemptScreenController::listening() const
{
    return m_listening;
}

// The order of the tests matters: a submitted attempt still has its session, so the summary must
// be looked at before it, and an error outranks both. Running therefore means a session with
// neither error nor summary.
AttemptScreenController::Phase AttemptScreenController::phase() const
{
    if (!m_attempt)
        return Phase::Starting;
    if (m_attempt->error())
        return Phase::Failed;
    if (m_attempt->summary())
        return Phase::Finished;
    return m_attempt->session() ? Phase::Running : Phase::Starting;
}

ErrorInfo AttemptScreenController::error() const
{
    return m_attempt && m_attempt->error() ? ErrorInfo::from(m_attempt->error()) : ErrorInfo();
}

QString AttemptScreenController::title() const
{
    return m_attempt && m_attempt->session() ? m_attempt->session()->title : QString();
}

bool AttemptScreenController::ielts() const
{
    return m_attempt && m_attempt->isIelts();
}

int AttemptScreenController::questionCount() const
{
    return m_attempt && m_attempt->session() ? int(m_attempt->session()->questions.size()) : 0;
}

int AttemptScreenController::index() const
{
    return m_attempt ? m_attempt->index() : 0;
}

// Questions that share a passage share its highlights: two questions with passage id "p1" both use
// "p1". A question without a passage id uses its own id.
QString AttemptScreenController::highlightKey() const
{
    const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr;
    if (!current)
        return {};
    return current->passageId.value_or(current->id);
}

QuestionEntry AttemptScreenController::question() const
{
    const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr;
    if (!current)
        return {};
    const AnswerState answer = m_attempt->answerOf(current->id);
    QList<OptionEntry> options;
    for (qsizetype i = 0; i < current->options.size(); ++i) {
        // The letter comes from the option's place in the list, not from its id: the third option
        // is "C".
        const QuestionOption &option = current->options.at(i);
        options.append({.id = option.id,
            .text = option.text,
            .letter = QString(QChar(char16_t(u'A' + i))),
            .selected = answer.selectedOptionIds.contains(option.id)});
    }
    // A passage of white space alone counts as none. The dereference is reached only when the
    // trimmed text is not empty, so the optional holds a value there.
    return {.id = current->id,
        .type = current->type,
        .text = current->text,
        .marks = current->marks,
        .multi = current->isMulti(),
        .numeric = current->isNumeric(),
        .fillBlank = current->isFillBlank(),
        .blankCount = int(current->blankCount),
        .passage = current->passage.value_or(QString()).trimmed().isEmpty() ? QString() : *current->passage,
        .highlightKey = highlightKey(),
        .options = options};
}

QString AttemptScreenController::numericText() const
{
    const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr;
    return current ? m_attempt->answerOf(current->id).numeric : QString();
}

QStringList AttemptScreenController::blanks() const
{
    const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr;
    return current ? m_attempt->answerOf(current->id).blanks : QStringList();
}

NumericReading AttemptScreenController::numericReading() const
{
    const QString typed = numericText();
    const std::optional<double> value = numericValueOf(typed);
    // "3,5" is shown as 3.5, "1,2,3" is shown as not valid with an empty value, and "12" is valid
    // but not shown, having no comma to explain.
    return {.shown = numericReadingUnclear(typed), .valid = value.has_value(), .value = numericTextOf(value)};
}

bool AttemptScreenController::answered() const
{
    const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr;
    return current && m_attempt->answerOf(current->id).isAnswered();
}

bool AttemptScreenController::flagged() const
{
    const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr;
    return current && m_attempt->isFlagged(current->id);
}

QList<PaletteEntry> AttemptScreenController::tiles() const
{
    QList<PaletteEntry> tiles;
    if (!m_attempt || !m_attempt->session())
        return tiles;
    const QList<AttemptQuestion> &questions = m_attempt->session()->questions;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        tiles.append({.answered = m_attempt->answerOf(questions.at(i).id).isAnswered(),
            .flagged = m_attempt->isFlagged(questions.at(i).id),
            .current = i == m_attempt->index()});
    }
    return tiles;
}

int AttemptScreenController::answeredCount() const
{
    return m_attempt ? m_attempt->answeredCount() : 0;
}

int AttemptScreenController::unansweredCount() const
{
    return m_attempt ? m_attempt->unansweredCount() : 0;
}

int AttemptScreenController::flaggedCount() const
{
    return m_attempt ? m_attempt->flaggedCount() : 0;
}

int AttemptScreenController::remainingSeconds() const
{
    const std::optional<qint64> left = m_attempt ? m_attempt->remainingSeconds() : std::nullopt;
    // -1 stands for no deadline, which keeps it apart from 0, the time being up. Larger values are
    // capped to fit an int.
    return left ? int(std::min<qint64>(*left, std::numeric_limits<int>::max())) : -1;
}

QString AttemptScreenController::countdownText() const
{
    const int left = remainingSeconds();
    // The qv:: prefix is needed: inside the class, the plain name finds this method instead of the
    // free function.
    return left < 0 ? QString() : qv::countdownText(left);
}

AttemptScreenController::SaveState AttemptScreenController::saveState() const
{
    if (!m_attempt)
        return SaveState::None;
    // A refusal outranks the save status. The attempt keeps the message once set, so the state
    // stays Refused even while later saves run.
    if (m_attempt->saveMessage())
        return SaveState::Refused;
    switch (m_attempt->saveStatus()) {
    case AttemptController::SaveStatus::Idle:
        return SaveState::None;
    case AttemptController::SaveStatus::Saving:
        return SaveState::Saving;
    case AttemptController::SaveStatus::Saved:
        return SaveState::Saved;
    // Shown as Retrying because the attempt keeps failed answers pending and sends them again by
    // itself.
    case AttemptController::SaveStatus::Failed:
        return SaveState::Retrying;
    }
    return SaveState::None;
}

QString AttemptScreenController::saveMessage() const
{
    return m_attempt ? m_attempt->saveMessage().value_or(QString()) : QString();
}

bool AttemptScreenController::submitting() const
{
    return m_attempt && m_attempt->submitting();
}

QString AttemptScreenController::timeUpRefusal() const
{
    return m_attempt ? m_attempt->timeUpRefusal().value_or(QString()) : QString();
}

QList<CharRange> AttemptScreenController::highlights() const
{
    return m_attempt ? m_attempt->highlightsOf(highlightKey()) : QList<CharRange>();
}

// What the student does.

void AttemptScreenController::choose(const QString &optionId)
{
    // The page names only the option; the question is the current one. With no attempt or question
    // yet, the call does nothing, as in the other actions below.
    if (const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr)
        m_attempt->choose(current->id, optionId);
}

void AttemptScreenController::setNumber(const QString &text)
{
    const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr;
    // A text field may report text that was set from here. Skipping equal text keeps that from
    // counting as a new edit and causing another save.
    if (current && m_attempt->answerOf(current->id).numeric != text)
        m_attempt->setNumber(current->id, text);
}

void AttemptScreenController::setBlank(int blankIndex, const QString &text)
{
    const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr;
    // value() gives an empty string for a blank not stored yet, so an untouched blank reported as
    // "" causes no edit.
    if (current && m_attempt->answerOf(current->id).blanks.value(blankIndex) != text)
        m_attempt->setBlank(current->id, blankIndex, text);
}

void AttemptScreenController::clearAnswer()
{
    if (const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr)
        m_attempt->clear(current->id);
}

void AttemptScreenController::toggleFlag()
{
    if (const AttemptQuestion *current = m_attempt ? m_attempt->question() : nullptr)
        m_attempt->toggleFlag(current->id);
}

void AttemptScreenController::go(int index)
{
    if (m_attempt)
        m_attempt->go(index);
}

void AttemptScreenController::highlight(int start, int end)
{
    // Without a question the key would be empty and the range would be kept under no passage. The
    // offsets go on as given, in either order.
    if (m_attempt && m_attempt->question())
        m_attempt->highlight(highlightKey(), CharRange{start, end});
}

void AttemptScreenController::clearHighlights()
{
    if (m_attempt && m_attempt->question())
        m_attempt->clearHighlights(highlightKey());
}

void AttemptScreenController::submit()
{
    // The task can be dropped because submitNow() catches every failure and reports it through
    // submitFailed.
    submitNow();
}

QCoro::Task<> AttemptScreenController::submitNow()
{
    // A second press during a submit is ignored here; passed on, it would make the attempt throw.
    if (!m_attempt || m_attempt->submitting())
        co_return;
    // The page can be destroyed while the submit is awaited. The guarded pointers live in the
    // coroutine, so they can still be tested after `this` is gone.
    const QPointer<AttemptScreenController> self = this;
    const QPointer<AttemptController> attempt = m_attempt;
    try {
        // Success needs no code here: attemptChanged() sees the summary and moves on. Pending
        // answers make this throw, so the student gets submitFailed instead of a partial hand-in.
        co_await attempt->submit();
    } catch (...) {
        if (self)
            Q_EMIT submitFailed(ErrorInfo::from(std::current_exception()));
    }
}

void AttemptScreenController::checkLeave()
{
    checkLeaveNow();
}

// Saves what is pending, then reports through leaveChecked how many answers remain unsaved. It
// does not close a running attempt itself; that is left to leave().
QCoro::Task<> AttemptScreenController::checkLeaveNow()
{
    if (m_done || m_leaving)
        co_return;
    // An attempt that is still starting or has failed has no answers to wait for, so the page
    // closes at once.
    if (phase() != Phase::Running) {
        m_done = true;
        close();
        co_return;
    }
    const QPointer<AttemptScreenController> self = this;
    const QPointer<AttemptController> attempt = m_attempt;
    // Blocks a second check while the flush runs, which would otherwise emit leaveChecked twice.
    m_leaving = true;
    Q_EMIT changed();
    co_await attempt->flush();
    // Tested before any member is touched, since the page may have been destroyed during the wait.
    if (!self || !attempt)
        co_return;
    m_leaving = false;
    Q_EMIT changed();
    // The time may have run out during the flush, and the submit has then already moved the
    // student on; asking about leaving would come too late.
    if (!m_done)
        Q_EMIT leaveChecked(attempt->unsavedCount());
}

void AttemptScreenController::leave()
{
    if (m_done)
        return;
    // Set before closing, so a submit that ends afterwards does not navigate again. Nothing is
    // awaited here: when the page is destroyed, dispose still sends an answer waiting for the
    // typing delay.
    m_done = true;
    if (m_deps.data)
        m_deps.data->myTests().refresh();
    close();
}

} // namespace qv
