#include "quit_gate.h"

#include "session/app_lifecycle.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWindow>

#include <QCoroSignal>

#include <utility>

Q_LOGGING_CATEGORY(lcQuit, "qv.quit", QtInfoMsg)

namespace qv {

QuitGate::QuitGate(QWindow &window, AppLifecycle &lifecycle, Bound bound, QObject *parent)
    : QObject(parent), m_window(&window), m_lifecycle(&lifecycle), m_bound(std::move(bound))
{
    if (!m_bound) {
        m_bound = [](QObject *context, std::function<void()> passed) {
            QTimer::singleShot(limit, context, std::move(passed));
        };
    }
    window.installEventFilter(this);
}

bool QuitGate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close || watched != m_window || m_stage == Stage::Closed)
        return QObject::eventFilter(watched, event);
    // Refused for now, which also holds back an application quit that asks
    // the window first; the gate closes it itself once the saves are in.
    event->ignore();
    if (m_stage == Stage::Open)
        closeAfterSaves();
    return true;
}

QCoro::Task<> QuitGate::closeAfterSaves()
{
    const QPointer<QuitGate> self = this;
    m_stage = Stage::Waiting;
    // The student sees the window go at once; hiding it runs the app's hide.
    m_window->hide();
    m_lifecycle->setState(AppLifecycle::State::Hidden);
    const bool allSaved = co_await waitForSaves();
    // The close that started the wait may still be under way: the window
    // closes for good from the event loop.
    if (self && m_stage == Stage::Waiting)
        QMetaObject::invokeMethod(
            this, [this, allSaved] { closeForGood(allSaved); }, Qt::QueuedConnection);
}

void QuitGate::closeForGood(bool allSaved)
{
    if (m_stage != Stage::Waiting)
        return;
    m_stage = Stage::Closed;
    if (m_window)
        m_window->close();
    Q_EMIT finished(allSaved);
    // A hidden window's close does not count as the last window closing.
    if (QGuiApplication::quitOnLastWindowClosed())
        QCoreApplication::quit();
}

QCoro::Task<bool> QuitGate::waitForSaves()
{
    PendingSaves &saves = m_lifecycle->saves();
    if (saves.count() == 0)
        co_return true;
    // Both ends of the wait are tied to this frame, and only the first of
    // them ends it.
    QObject waiting;
    bool ended = false;
    const auto end = [this, &ended] {
        if (!std::exchange(ended, true))
            Q_EMIT waitEnded();
    };
    connect(&saves, &PendingSaves::settled, &waiting, end);
    m_bound(&waiting, end);
    co_await qCoro(this, &QuitGate::waitEnded);
    if (saves.count() > 0)
        qCInfo(lcQuit) << saves.count() << "saves had not ended when the program had to";
    co_return saves.count() == 0;
}

void QuitGate::finishNow()
{
    if (m_stage == Stage::Closed)
        return;
    m_stage = Stage::Closed;
    m_lifecycle->setState(AppLifecycle::State::Hidden);
    if (m_lifecycle->saves().count() == 0)
        return;
    QEventLoop loop;
    bool ended = false;
    const auto wait = [&]() -> QCoro::Task<> {
        co_await waitForSaves();
        ended = true;
        loop.quit();
    };
    QCoro::Task<> waiting = wait();
    if (!ended)
        loop.exec();
}

} // namespace qv
