#include "live_test/live_test_keys.h"

#include "live_test/live_test_controller.h"
#include "live_test/live_test_layer_rules.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QQuickWindow>

namespace qv {

namespace {

// A text field or area the student can type into (a read-only one cannot
// take a typed answer, so keys still answer the test there).
bool editableText(const QObject *focused)
{
    if (!focused || !(focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit")))
        return false;
    return !focused->property("readOnly").toBool();
}

} // namespace

LiveTestKeys::LiveTestKeys(QQuickItem *parent) : QQuickItem(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

LiveTestKeys::~LiveTestKeys()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void LiveTestKeys::setController(LiveTestController *controller)
{
    if (m_controller == controller)
        return;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
    m_controller = controller;
    m_hadSession = m_controller && m_controller->inSession();
    m_hadFinished = m_controller && m_controller->hasFinished();
    if (m_controller)
        connect(m_controller, &LiveTestController::changed, this, &LiveTestKeys::follow);
    Q_EMIT controllerChanged();
}

bool LiveTestKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches the window first and then, through the window, its
    // focused element: taking it at the window acts before that element and
    // only once.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType() || !m_controller)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto *window = qobject_cast<QQuickWindow *>(watched);
    const QObject *focused = window ? window->activeFocusItem() : QGuiApplication::focusObject();
    const LiveKeyAction action
        = liveTestKeyAction(m_controller->state(), key->key(), key->isAutoRepeat(), editableText(focused));
    switch (action.kind) {
    case LiveKeyAction::Kind::Pass:
        return false;
    case LiveKeyAction::Kind::Toggle:
        m_controller->toggle(action.optionId);
        return true;
    case LiveKeyAction::Kind::Answer: {
        auto answering = m_controller->answer(QStringList{action.optionId}, std::nullopt);
        return true;
    }
    case LiveKeyAction::Kind::SendSelection: {
        auto answering = m_controller->answer(std::nullopt, std::nullopt);
        return true;
    }
    }
    return false;
}

void LiveTestKeys::follow()
{
    const bool session = m_controller->inSession();
    const bool finished = m_controller->hasFinished();
    const bool release = (session && !m_hadSession) || (finished && !m_hadFinished);
    m_hadSession = session;
    m_hadFinished = finished;
    if (release)
        releaseFocus();
}

void LiveTestKeys::releaseFocus()
{
    // Clearing an element's focus hands it to the focus scope around it;
    // clearing those in turn leaves it with the window's root.
    if (QQuickWindow *shown = window()) {
        for (int depth = 0; depth < 32; ++depth) {
            QQuickItem *focused = shown->activeFocusItem();
            if (!focused || focused == shown->contentItem())
                break;
            focused->setFocus(false);
        }
    }
    QGuiApplication::inputMethod()->hide();
}

} // namespace qv
