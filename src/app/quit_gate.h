#pragma once

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <chrono>
#include <functional>

class QWindow;

namespace qv {

class AppLifecycle;

// Closing the main window ends the program only once what the app was saving
// has arrived. The first close is held back: the window hides at once, the
// app's hide runs (its handlers hand their saves to `AppLifecycle::saves`),
// and once those saves have ended, or `limit` has passed, the window closes
// for good and the application quits (when it quits with its last window). A
// save that fails ends like any other; one that hangs is left behind at the
// bound.
class QuitGate : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds limit{3000};
    // Starts the bound: calls `passed` once `limit` has passed, unless
    // `context` is gone before. The app's is a single-shot timer.
    using Bound = std::function<void(QObject *context, std::function<void()> passed)>;

    // `lifecycle` must outlive the gate; the window may go first. An empty
    // `bound` is the app's.
    QuitGate(QWindow &window, AppLifecycle &lifecycle, Bound bound = {}, QObject *parent = nullptr);

    // For an end that comes without a close (the application quits on its
    // own): runs the hide and waits for its saves in a local event loop, with
    // the same bound. Does nothing once the close has waited.
    void finishNow();

Q_SIGNALS:
    // The window has closed for good; `allSaved` is false when the bound
    // passed before every save had ended.
    void finished(bool allSaved);
    // Internal: the wait for the saves has ended (they have, or the bound
    // passed).
    void waitEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Stage { Open, Waiting, Closed };

    QCoro::Task<> closeAfterSaves();
    void closeForGood(bool allSaved);
    QCoro::Task<bool> waitForSaves();

    QPointer<QWindow> m_window;
    AppLifecycle *m_lifecycle;
    Bound m_bound;
    Stage m_stage = Stage::Open;
};

} // namespace qv
