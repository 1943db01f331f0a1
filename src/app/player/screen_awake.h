#pragma once

#include <QList>
#include <QObject>

#include <QCoroTask>

#include <functional>

namespace qv {

// Keeps the display awake while anything wants it: players while a video
// plays, the live-class screen while a class is on air, and so on. The
// platform is switched only when the set of holders turns from empty to
// non-empty and back, so holders need not know about each other.
class ScreenAwake : public QObject
{
    Q_OBJECT

public:
    // Switches the platform's keep-awake facility on or off. A failure is
    // swallowed and changes nothing.
    using Toggle = std::function<QCoro::Task<>(bool on)>;

    explicit ScreenAwake(Toggle toggle, QObject *parent = nullptr);

    // Adds (`on`) or removes `holder`; holding twice is one hold, and one
    // release frees it. Returns at once; the platform is switched in the
    // background when emptiness changed.
    void hold(const void *holder, bool on);

    bool held() const { return !m_holders.isEmpty(); }

private:
    QCoro::Task<> set(bool on);

    Toggle m_toggle;
    QList<const void *> m_holders;
};

} // namespace qv
