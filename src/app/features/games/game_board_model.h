#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include <chrono>
#include <functional>
#include <memory>

namespace qv {

class GameFeedback;
class GamePlayerController;
class LiveTestTimer;

// What every board shares: the player whose engine it draws and whose clock
// stamps its actions. A board is made by the player's view with the player
// set; it draws nothing without one.
class GameBoardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A board of its own kind")
    Q_MOC_INCLUDE("features/games/game_player_controller.h")
    Q_PROPERTY(qv::GamePlayerController *player READ player WRITE setPlayer NOTIFY playerChanged)

public:
    using QObject::QObject;
    ~GameBoardModel() override;

    GamePlayerController *player() const { return m_player; }
    void setPlayer(GamePlayerController *player);

Q_SIGNALS:
    void playerChanged();
    // What the board shows changed.
    void changed();

protected:
    // Called once the player is set; the board reads its layout then.
    virtual void attached() { }
    GameFeedback *feedback() const;
    // The round clock, in milliseconds.
    qint64 clockNow() const;
    // A stopped one-shot timer on the round's clock that calls `fire`.
    std::unique_ptr<LiveTestTimer> timer(std::function<void()> fire);
    // Tells the player that the score or the end may have changed.
    void tellPlayer();

private:
    QPointer<GamePlayerController> m_player;
};

} // namespace qv
