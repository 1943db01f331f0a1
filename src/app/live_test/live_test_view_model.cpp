/*
 * Turns the live test controller's state into strings, colours and lists that QML can bind to. The
 * getters compute from the current state through the panel's rule and text functions; only the
 * question's id is cached, so that a new question can be told from other changes. The controller's
 * changed signal runs follow, which emits questionChanged when the id differs and changed each
 * time. Without a controller the getters read an empty state, so they need no null checks of their
 * own.
 */
#include "live_test/live_test_view_model.h"

#include "app.h"
#include "config.h"
#include "live_test/live_test_controller.h"
#include "live_test/live_test_panel_rules.h"
#include "live_test/live_test_panel_texts.h"
#include "live_test/live_test_texts.h"
#include "providers.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

// The state drawn: the controller's, or the empty one without a controller.
const LiveTestState &viewedLiveState(const QPointer<LiveTestController> &controller)
{
    // Static because a reference to it is returned, so it must outlive the call.
    static const LiveTestState empty;
    // The QPointer turns null when the controller is destroyed, so a deleted controller also leads
    // to the empty state.
    return controller ? controller->state() : empty;
}

QString lookName(LiveLook look)
{
    switch (look) {
    case LiveLook::Idle:
        return u"idle"_s;
    case LiveLook::Picked:
        return u"picked"_s;
    case LiveLook::Dim:
        return u"dim"_s;
    case LiveLook::Correct:
        return u"correct"_s;
    case LiveLook::Wrong:
        return u"wrong"_s;
    }
    return u"dim"_s;
}

QString statusName(LiveStatus status)
{
    switch (status) {
    case LiveStatus::None:
        return {};
    case LiveStatus::TimeUp:
        return u"timeUp"_s;
    case LiveStatus::LockedIn:
        return u"lockedIn"_s;
    case LiveStatus::Correct:
        return u"correct"_s;
    case LiveStatus::Wrong:
        return u"wrong"_s;
    case LiveStatus::NoAnswer:
        return u"noAnswer"_s;
    }
    return {};
}

} // namespace

LiveTestViewModel::Dependencies LiveTestViewModel::dependenciesFrom(StudentApp &app)
{
    // The lambda keeps the scope's address, so the scope must outlive the use of resolve. It asks
    // for config() at each call rather than once here.
    AppScope *scope = &app.scope();
    return {.resolve = [scope](const QString &address) { return scope->config().resolve(address); }};
}

void LiveTestViewModel::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // pictureUrl depends on resolve, so bindings evaluated before the dependencies came must run
    // again.
    Q_EMIT changed();
}

void LiveTestViewModel::setController(LiveTestController *controller)
{
    if (m_controller == controller)
        return;
    // Without this, the old controller's changes would still run follow after the switch. On the
    // first call the handle is empty and disconnect merely returns false.
    disconnect(m_followed);
    m_controller = controller;
    if (controller)
        m_followed = connect(controller, &LiveTestController::changed, this, &LiveTestViewModel::follow);
    // Run directly, so the views take up the new state without waiting for the controller's next
    // change; after a null controller they fall back to the empty state.
    follow();
}

void LiveTestViewModel::setLanguage(const QString &language)
{
    if (m_language == language)
        return;
    m_language = language;
    // questionChanged is left out on purpose of the tiles: options and sentNumber hold no
    // translated text, so a language switch need not rebuild them.
    Q_EMIT changed();
}

void LiveTestViewModel::follow()
{
    // No controller and no question both give an empty id, so a question that goes away counts as
    // a change too.
    const QString id = m_controller && m_controller->state().question
        ? m_controller->state().question->questionId
        : QString();
    if (id != m_questionId) {
        // Stored before the signal, so a binding that reads questionId in response gets the new
        // id. questionChanged also goes out before changed, which refreshes bindings on options
        // ahead of those on looks.
        m_questionId = id;
        Q_EMIT questionChanged();
    }
    Q_EMIT changed();
}

QVariantList LiveTestViewModel::options() const
{
    QVariantList options;
    const LiveTestState &state = viewedLiveState(m_controller);
    if (!state.question)
        return options;
    // The index gives the letter: option 0 is "A", option 2 is "C".
    for (qsizetype i = 0; i < state.question->options.size(); ++i) {
        const LiveOption &option = state.question->options.at(i);
        // The question's id makes each question's list differ from the last
        // one, so every question gets tiles of its own.
        options.append(QVariantMap{{u"id"_s, option.id}, {u"text"_s, option.text},
            {u"letter"_s, QString(QChar(u'A' + int(i)))}, {u"questionId"_s, state.question->questionId}});
    }
    return options;
}

QString LiveTestViewModel::sentNumber() const
{
    // The property notifies with the question alone, so a binding does not run again when
    // myNumeric changes while the same question stays.
    const LiveTestState &state = viewedLiveState(m_controller);
    return state.myNumeric ? livePlain(*state.myNumeric) : QString();
}

bool LiveTestViewModel::canAnswer() const
{
    return liveCanAnswer(viewedLiveState(m_controller));
}

bool LiveTestViewModel::revealShown() const
{
    return liveRevealedShown(viewedLiveState(m_controller)).has_value();
}

QStringList LiveTestViewModel::looks() const
{
    // Has one entry per option, in the order of options(), so the two lists can be matched by
    // index; without a question both are empty.
    QStringList looks;
    const LiveTestState &state = viewedLiveState(m_controller);
    if (state.question) {
        for (const LiveOption &option : state.question->options)
            looks.append(lookName(liveOptionLook(state, option.id)));
    }
    return looks;
}

QString LiveTestViewModel::status() const
{
    return statusName(liveStatusOf(viewedLiveState(m_controller)));
}

QString LiveTestViewModel::statusText() const
{
    const LiveTestState &state = viewedLiveState(m_controller);
    const std::optional<LiveRevealed> revealed = liveRevealedShown(state);
    // Until a reveal is shown, the text is made with 0 points.
    return liveStatusText(liveStatusOf(state), revealed ? revealed->points : 0, languageNamed(m_language));
}

QString LiveTestViewModel::scoreLine() const
{
    const std::optional<LiveRevealed> revealed = liveRevealedShown(viewedLiveState(m_controller));
    return revealed ? liveScoreLine(revealed->score, revealed->rank, revealed->of, languageNamed(m_language))
                    : QString();
}

QString LiveTestViewModel::questionOf() const
{
    const LiveTestState &state = viewedLiveState(m_controller);
    // The stored index counts from 0: index 2 with total 5 is passed on as 3 of 5.
    return state.question
        ? liveQuestionOf(state.question->index + 1, state.question->total, languageNamed(m_language))
        : QString();
}

double LiveTestViewModel::fullTimeMs() const
{
    const LiveTestState &state = viewedLiveState(m_controller);
    // Without a question a default LiveQuestion is passed, so the rule is still called with the
    // test's seconds per question.
    return double(liveFullTimeMs(state.question.value_or(LiveQuestion()), state.secondsPerQuestion));
}

QUrl LiveTestViewModel::pictureUrl() const
{
    const LiveTestState &state = viewedLiveState(m_controller);
    return state.question ? livePictureAddress(*state.question, m_deps.resolve) : QUrl();
}

QString LiveTestViewModel::rightAnswer() const
{
    const std::optional<LiveRevealed> revealed = liveRevealedShown(viewedLiveState(m_controller));
    // A reveal may carry no correctValue; the text is then empty, as it is before the reveal.
    return revealed && revealed->correctValue
        ? liveRightAnswer(*revealed->correctValue, languageNamed(m_language))
        : QString();
}

QString LiveTestViewModel::yourAnswer() const
{
    const LiveTestState &state = viewedLiveState(m_controller);
    const std::optional<double> value = liveYourNumber(state);
    // Needs both a shown reveal and a number, so a number already known stays hidden until the
    // reveal.
    return liveRevealedShown(state) && value ? liveYourAnswer(*value, languageNamed(m_language)) : QString();
}

bool LiveTestViewModel::yourAnswerRight() const
{
    const std::optional<LiveRevealed> revealed = liveRevealedShown(viewedLiveState(m_controller));
    // False also when no reveal is shown, so read it together with revealShown to tell a wrong
    // answer from a pending one.
    return revealed && revealed->correct;
}

QString LiveTestViewModel::facts() const
{
    const LiveTestState &state = viewedLiveState(m_controller);
    return state.questionCount > 0
        ? liveTestFacts(int(state.questionCount), int(state.secondsPerQuestion), languageNamed(m_language))
        : QString();
}

QString LiveTestViewModel::badgeName() const
{
    const LiveTestState &state = viewedLiveState(m_controller);
    return state.finished
        ? liveBadgeName(liveBadgeLook(state.finished->badge).kind, languageNamed(m_language))
        : QString();
}

QColor LiveTestViewModel::badgeFirst() const
{
    // Before the result a default LiveFinished supplies the badge, so a look is found either way.
    // fromRgba keeps the alpha of the value, which the QColor constructor taking a QRgb ignores.
    return QColor::fromRgba(
        liveBadgeLook(viewedLiveState(m_controller).finished.value_or(LiveFinished()).badge).first);
}

QColor LiveTestViewModel::badgeSecond() const
{
    return QColor::fromRgba(
        liveBadgeLook(viewedLiveState(m_controller).finished.value_or(LiveFinished()).badge).second);
}

QString LiveTestViewModel::rankLine() const
{
    const LiveTestState &state = viewedLiveState(m_controller);
    return state.finished ? liveRankLine(state.finished->rank, state.finished->of, languageNamed(m_language))
                          : QString();
}

QString LiveTestViewModel::pointsLine() const
{
    const LiveTestState &state = viewedLiveState(m_controller);
    return state.finished ? livePointsLine(state.finished->points, languageNamed(m_language)) : QString();
}

QString LiveTestViewModel::countsLine() const
{
    const LiveTestState &state = viewedLiveState(m_controller);
    return state.finished
        ? liveCountsLine(state.finished->correct, state.finished->wrong, languageNamed(m_language))
        : QString();
}

QString LiveTestViewModel::timerLabel(double fraction, const QString &language) const
{
    // The language is an argument because a QML binding tracks what its own expression reads, not
    // what an invokable reads inside; with m_language, a switch would not refresh the label.
    return liveSecondsLabel(liveTimerSeconds(fraction, qint64(fullTimeMs())), languageNamed(language));
}

QString LiveTestViewModel::timerTone(double fraction) const
{
    switch (liveTimerTone(fraction)) {
    case LiveTimerTone::Teal:
        return u"teal"_s;
    case LiveTimerTone::Amber:
        return u"amber"_s;
    case LiveTimerTone::Coral:
        // Coral shares the final return with a value outside the enumerators.
        break;
    }
    return u"coral"_s;
}

QVariant LiveTestViewModel::numberToSend(const QString &typed) const
{
    const std::optional<double> value = liveNumberToSend(typed);
    // An invalid QVariant reaches QML as undefined, which keeps a typed 0 apart from nothing to
    // send.
    return value ? QVariant(*value) : QVariant();
}

QString LiveTestViewModel::numberReading(const QString &typed, const QString &language) const
{
    return liveNumberReading(typed, languageNamed(language));
}

} // namespace qv
