#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <memory>

namespace qv {

class LiveTestController;
class LiveTestTimer;

// Reports the student's video lag every 10 seconds while the test's run is
// open (joined, neither finished nor cancelled), on the controller's clock.
// The first report comes 10 seconds after the run opens.
class LiveTestBeat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        qv::LiveTestController *controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool beating READ beating NOTIFY beatingChanged)

public:
    static constexpr int intervalMs = 10'000;

    explicit LiveTestBeat(QObject *parent = nullptr);
    ~LiveTestBeat() override;

    LiveTestController *controller() const { return m_controller; }
    void setController(LiveTestController *controller);
    bool beating() const { return m_timer != nullptr; }

Q_SIGNALS:
    void controllerChanged();
    void beatingChanged();

private:
    void follow();

    QPointer<LiveTestController> m_controller;
    std::unique_ptr<LiveTestTimer> m_timer;
};

} // namespace qv
