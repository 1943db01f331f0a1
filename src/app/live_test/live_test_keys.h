#pragma once

#include <QPointer>
#include <QQuickItem>

namespace qv {

class LiveTestController;

// The live test's keyboard while the layer that holds it exists: answers by
// key (1-4 and A-D pick an option, Enter sends a multi-choice selection)
// before any focused element sees the key, in every window of the app; and
// takes the keyboard focus away, closing the on-screen keyboard, when a
// session starts or its result arrives. Which keys act is
// `liveTestKeyAction`'s rule; a key it does not take goes on as usual.
class LiveTestKeys : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        qv::LiveTestController *controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    explicit LiveTestKeys(QQuickItem *parent = nullptr);
    ~LiveTestKeys() override;

    LiveTestController *controller() const { return m_controller; }
    void setController(LiveTestController *controller);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void controllerChanged();

private:
    void follow();
    void releaseFocus();

    QPointer<LiveTestController> m_controller;
    bool m_hadSession = false;
    bool m_hadFinished = false;
};

} // namespace qv
