#pragma once

#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>

#include <functional>

namespace qv {

class KeyValueStore;
class StudentApp;

// The kinds of touch feedback the games ask for.
enum class Haptic { Light, Medium, Heavy, Selection };

// The games' sounds and touch feedback with their mute switch, one per app.
// The desktop has nothing to vibrate, so touch feedback goes to a layer that
// does nothing there; the click sound plays unless muted. The switch is kept
// under "games.muted" as "1" or "0".
class GameFeedback : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app has one: a game player's `feedback`")
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)

public:
    struct Dependencies
    {
        // Where the switch is kept; must outlive the feedback.
        KeyValueStore *store = nullptr;
        // Plays the click sound once.
        std::function<void()> click;
        // Gives touch feedback; nothing where the device has none.
        std::function<void(Haptic)> haptic;
    };

    explicit GameFeedback(Dependencies dependencies, QObject *parent = nullptr);

    // The app's one feedback, made at its first use.
    static GameFeedback &of(StudentApp &app);

    bool muted() const { return m_muted; }

    // Reads the stored switch, once per feedback; later calls do nothing. A
    // failed read leaves it off. A switch flipped before the read answers
    // wins over what was stored.
    QCoro::Task<> load();
    // Flips the switch at once, then stores it; a failed write is only
    // logged, the switch holds for this run.
    QCoro::Task<> toggle();
    // The same, for QML: returns at once.
    Q_INVOKABLE void flip();

    // A selection click, then the click sound unless muted.
    void tap();
    // A medium impact, then the click sound unless muted.
    void right();
    // A light impact, then the click sound unless muted: a breath's new
    // phase, a popped bubble.
    void tick();
    // Touch feedback alone, without sound: a wrong answer's heavy impact, the
    // count-in's light ones.
    void haptic(Haptic kind);

Q_SIGNALS:
    void mutedChanged();

private:
    void click();

    Dependencies m_deps;
    bool m_muted = false;
    bool m_loaded = false;
    bool m_chosen = false;
};

} // namespace qv
