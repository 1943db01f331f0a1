/*
 * Plays one live test from its start to its badge, then a second one that is cancelled, and lends
 * the walk a clock whose timers can be held. The steps post the teacher's commands to the sample
 * backend, act for the student through the app's live test controller, and wait for that
 * controller to reach the state pictured. Each step builds on the one before, so the shots cannot
 * be reordered or run singly. Timers made by the clock run on the system clock; while it is held
 * their fires are put aside until the release.
 */
#include "gallery_live_test.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "live_test/live_test_controller.h"
#include "providers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

// A system timer whose fire goes through the clock, which either runs the action or keeps a weak
// pointer to it. This timer owns the action, so a fire put aside dies with the timer. The clock is
// kept by reference and must outlive its timers.
class HeldLiveTestTimer : public qv::LiveTestTimer
{
public:
    HeldLiveTestTimer(HeldLiveTestClock &clock, std::function<void()> fire)
        : m_fire(std::make_shared<std::function<void()>>(std::move(fire)))
    {
        // The inner timer dies with this one, so its action may use it.
        m_inner = clock.m_system.makeTimer([this, &clock] {
            // Held by a copy: the action may start this timer again.
            const auto fire = m_fire;
            // The wait itself has run out as usual; only the action is put off.
            if (clock.m_held)
                clock.m_due.push_back(fire);
            else
                (*fire)();
        });
    }

    void start(std::chrono::milliseconds wait) override
    {
        // Renewed before the new wait begins, so that a release runs the action for this wait only
        // and not for the last one too.
        renew();
        m_inner->start(wait);
    }
    void stop() override
    {
        // Without this, a timer stopped while the clock is held would still act at the release.
        renew();
        m_inner->stop();
    }
    bool active() const override { return m_inner->active(); }

private:
    // A fire held from the last wait no longer counts.
    void renew() { m_fire = std::make_shared<std::function<void()>>(*m_fire); }

    // The clock's weak pointers lead here: replacing this pointer with a fresh copy makes them
    // expire, while an action already running is kept alive by its caller.
    std::shared_ptr<std::function<void()>> m_fire;
    std::unique_ptr<qv::LiveTestTimer> m_inner;
};

// Time goes on while the clock is held; only the fires wait.
qint64 HeldLiveTestClock::nowMs() const
{
    return m_system.nowMs();
}

std::unique_ptr<qv::LiveTestTimer> HeldLiveTestClock::makeTimer(std::function<void()> fire)
{
    return std::make_unique<HeldLiveTestTimer>(*this, std::move(fire));
}

void HeldLiveTestClock::hold()
{
    m_held = true;
}

// Runs the fires put aside, in the order they came due. Releasing a clock that is not held does
// nothing, so callers need not ask first.
void HeldLiveTestClock::release()
{
    m_held = false;
    // The list is taken out before the loop, since an action may start timers or hold the clock
    // again, and new fires must not be added to the list being walked.
    const auto due = std::exchange(m_due, {});
    for (const auto &fire : due) {
        // Empty when the timer was started again, stopped or destroyed since it came due; that
        // fire is dropped.
        if (const auto action = fire.lock())
            (*action)();
    }
}

HeldLiveTestClock &galleryLiveTestClock()
{
    // Made at the first call and kept to the end of the program. The live room's steps hold and
    // release this same clock.
    static HeldLiveTestClock clock;
    return clock;
}

namespace {

const QString kClass = u"/live/mat-phy-newton-live"_s;

qv::LiveTestController &liveTestOf(QQuickItem *content)
{
    return *qv::StudentApp::of(content).liveTest();
}

// A step of the sample backend's teacher control ("start", "advance", ...).
void teach(QQuickItem *content, const QString &step, bool quiet = false)
{
    const QString base = qv::StudentApp::of(content).scope().config().baseUrl();
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(
        network.post(QNetworkRequest(QUrl(base + u"/teacher/live-test/"_s + step)), QByteArray()));
    // quiet passes over an error reply, such as a cancel with no test running, but not a reply
    // that takes longer than ten seconds.
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000)
        || (reply->error() != QNetworkReply::NoError && !quiet)) {
        QTextStream(stderr) << "screen-gallery: the teacher's " << step << " failed: " << reply->readAll()
                            << '\n';
    }
}

// Waits for the live test to reach a state; says so when it does not.
void waitFor(const char *what, const std::function<bool()> &reached, const qv::LiveTestController &test)
{
    // The test is passed only for this report; the condition brings its own reference. The walk
    // goes on after a timeout.
    if (!QTest::qWaitFor(reached, 30000)) {
        QTextStream(stderr) << "screen-gallery: the live test never " << what << " (session "
                            << test.sessionId() << ", " << test.status() << ", question "
                            << test.questionState() << ", error \"" << test.error() << "\")\n";
    }
}

// A fresh test in the class, invited: its invitation put off, so that the
// tests tab shows it in its banner.
void testRunning(QQuickItem *content)
{
    qv::LiveTestController &test = liveTestOf(content);
    // A test left running by an earlier walk ends first.
    teach(content, u"cancel"_s, true);
    teach(content, u"start"_s);
    waitFor(
        "invited", [&test] { return test.hasInvite(); }, test);
    // Put off only once it has arrived; an invitation still on its way would show over the tab.
    test.dismissInvite();
    qv::StudentApp::of(content).services().data().refreshHeld(u"myLiveTestNow"_s);
}

void invitedAgain(QQuickItem *content)
{
    qv::LiveTestController &test = liveTestOf(content);
    // Invites to the test that testRunning started, so no new start is sent.
    teach(content, u"invite"_s);
    waitFor(
        "invited again", [&test] { return test.hasInvite(); }, test);
}

// Joined from the invitation: the first question opens and is answered
// wrong.
void firstQuestionAnswered(QQuickItem *content)
{
    qv::LiveTestController &test = liveTestOf(content);
    // Joining takes time, so the teacher moves on only when the student is in the session and no
    // longer joining; the first question then finds the student there.
    test.accept();
    waitFor(
        "joined", [&test] { return test.inSession() && !test.joining(); }, test);
    teach(content, u"advance"_s);
    waitFor(
        "showed its first question", [&test] { return test.questionOpen(); }, test);
    test.sendAnswer(QStringList{u"a"_s}, {});
    waitFor(
        "took the answer", [&test] { return test.submitted(); }, test);
}

// Pictures the wrong answer by itself, and also ends secondQuestionRight.
void revealed(QQuickItem *content)
{
    qv::LiveTestController &test = liveTestOf(content);
    teach(content, u"reveal"_s);
    waitFor(
        "revealed", [&test] { return test.hasRevealed() && test.questionState() == u"REVEALED"_s; }, test);
}

// The multiple-choice question, one option ticked.
void secondQuestionTicked(QQuickItem *content)
{
    qv::LiveTestController &test = liveTestOf(content);
    teach(content, u"advance"_s);
    // The index counts from 0, so the second question has 1. Checking it keeps a first question
    // that still counts as open from ending the wait.
    waitFor(
        "showed its second question", [&test] { return test.questionOpen() && test.question().index == 1; },
        test);
    test.toggle(u"a"_s);
}

void secondQuestionRight(QQuickItem *content)
{
    qv::LiveTestController &test = liveTestOf(content);
    // Option a is still ticked from the step before, so a and b are now both ticked; the answer is
    // sent without a list of its own.
    test.toggle(u"b"_s);
    test.sendAnswer({}, {});
    waitFor(
        "took the answer", [&test] { return test.submitted(); }, test);
    revealed(content);
}

// The number typed with a comma that reads two ways.
void numericTyped(QQuickItem *content)
{
    qv::LiveTestController &test = liveTestOf(content);
    teach(content, u"advance"_s);
    waitFor(
        "showed the numeric question", [&test] { return test.questionOpen() && test.question().index == 2; },
        test);
    // Fills each field of this name, shown or not. The text is only typed and not sent.
    for (QQuickItem *field : content->findChildren<QQuickItem *>(u"live-test-number"_s))
        field->setProperty("text", u"1,000"_s);
}

// The end, caught in its drum roll: the clock is held until the badge's shot.
void drumRoll(QQuickItem *content)
{
    qv::LiveTestController &test = liveTestOf(content);
    // Answers the numeric question with 20 directly, whatever text stands in the field.
    test.sendAnswer({}, 20.0);
    teach(content, u"finish"_s);
    waitFor(
        "finished", [&test] { return test.hasFinished(); }, test);
    galleryLiveTestClock().hold();
}

void badge(QQuickItem *content)
{
    qv::LiveTestController &test = liveTestOf(content);
    // The fires put aside run at once, but a timer not yet due still runs its course, hence the
    // wait.
    galleryLiveTestClock().release();
    waitFor(
        "showed its result", [&test] { return test.resultShown(); }, test);
}

void cancelled(QQuickItem *content)
{
    qv::LiveTestController &test = liveTestOf(content);
    // Leaves the finished test first, so that the new one starts with an invitation of its own.
    // The student must have joined before the cancel, so that it reaches a test in progress.
    test.leaveTest();
    teach(content, u"start"_s);
    waitFor(
        "invited", [&test] { return test.hasInvite(); }, test);
    test.accept();
    waitFor(
        "joined", [&test] { return test.inSession() && !test.joining(); }, test);
    teach(content, u"cancel"_s);
    waitFor(
        "was cancelled", [&test] { return test.cancelled(); }, test);
}

} // namespace

// Lists the shots in the order the test is played. The routes change between them while the test
// goes on, which shows it as a banner, over the class and as a page.
QList<ScreenShot> liveTestShots()
{
    const QString video = u"the class's video plays"_s;
    const QString timer = u"the question's time runs out"_s;
    return {
        {.route = u"/?tab=2"_s, .name = u"tests-live-now"_s, .prepare = testRunning, .regular = true},
        {.route = u"/"_s, .name = u"live-test-invite"_s, .prepare = invitedAgain},
        {.route = kClass,
            .name = u"live-test-answered"_s,
            .narrow = true,
            .prepare = firstQuestionAnswered,
            .drawsWhileAlone = video},
        {.route = kClass,
            .name = u"live-test-wrong"_s,
            .narrow = true,
            .prepare = revealed,
            .drawsWhileAlone = video},
        {.route = u"/?tab=1"_s,
            .name = u"live-test-page"_s,
            .prepare = secondQuestionTicked,
            .drawsWhileAlone = timer},
        {.route = kClass,
            .name = u"live-test-right"_s,
            .prepare = secondQuestionRight,
            .drawsWhileAlone = video},
        {.route = kClass,
            .name = u"live-test-numeric"_s,
            .narrow = true,
            .prepare = numericTyped,
            .drawsWhileAlone = video},
        {.route = kClass, .name = u"live-test-drumroll"_s, .prepare = drumRoll, .drawsWhileAlone = video},
        {.route = kClass, .name = u"live-test-badge"_s, .prepare = badge, .drawsWhileAlone = video},
        {.route = kClass, .name = u"live-test-cancelled"_s, .prepare = cancelled, .drawsWhileAlone = video},
    };
}
