#pragma once

#include "api/challenge_models.h"
#include "features/games/brain_break_items.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class PullToRefresh;
class Router;
class StudentApp;

// The brain-break hub and the Learn tab's tile that leads to it, over the
// one brain-break state of the run: whether the games are on, the plays
// left today, the closed banner, the five "mind training" tiles and the two
// "mind relax" tiles, and the card sets a game's choice sheet offers.
//
// Made by BrainBreakScreen.qml and BrainBreakTile.qml, it takes its
// dependencies from the app when completed; tests call `use`.
class BrainBreakController : public QObject, public UsesApp<BrainBreakController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // A state is at hand (also while it is asked again, and when asking
    // again failed), or it failed without one.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    // The state is at hand and the coaching has the games on: the hub lists
    // them and the Learn tab shows its tile.
    Q_PROPERTY(bool on READ on NOTIFY changed)
    // The coaching has closed the games now, and why ("" when open).
    Q_PROPERTY(bool blocked READ blocked NOTIFY changed)
    Q_PROPERTY(QString closedLine READ closedLine NOTIFY changed)
    Q_PROPERTY(QString playsLeftLine READ playsLeftLine NOTIFY changed)
    Q_PROPERTY(QList<qv::BrainBreakGameItem> training READ training NOTIFY changed)
    Q_PROPERTY(QList<qv::BrainBreakGameItem> relax READ relax NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
    };

    explicit BrainBreakController(QObject *parent = nullptr);
    ~BrainBreakController() override;

    // Both must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool hasValue() const;
    ErrorInfo error() const;
    bool refreshing() const;
    bool on() const { return m_on; }
    bool blocked() const { return m_blocked; }
    QString closedLine() const { return m_closedLine; }
    QString playsLeftLine() const { return m_playsLeftLine; }
    QList<BrainBreakGameItem> training() const { return m_training; }
    QList<BrainBreakGameItem> relax() const { return m_relax; }

    // The choices of a game's choice sheet: no set (the game's own icons
    // and shapes) first, then each card set of the game; none at all when
    // the game has no set.
    Q_INVOKABLE QList<qv::BrainBreakSetItem> setsOf(const QString &game) const;
    // The game's name in the language of the moment.
    Q_INVOKABLE QString titleOf(const QString &game) const;
    // A tap on a tile: a relax game plays at once at level easy; a training
    // game says `chooseRequested` so the page opens its choice sheet. A
    // closed tile does nothing.
    Q_INVOKABLE void tap(const QString &game);
    // The sheet's "Play": the game at `level` ("EASY", …) with the card set
    // `setId` ("" for none).
    Q_INVOKABLE void play(const QString &game, const QString &level, const QString &setId);
    // The Learn tab's tile: the hub.
    Q_INVOKABLE void openHub();

    // The error view's retry: the state is asked again.
    Q_INVOKABLE void retry();
    // A pull: the state is asked again and the pull lasts until it answered.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void changed();
    void refreshingChanged();
    // The page opens the choice sheet of this training game.
    void chooseRequested(const QString &game);

private:
    void rebuild();
    BrainBreakGameItem itemOf(const BrainBreak &state, GameKind game) const;

    Dependencies m_deps;
    bool m_on = false;
    bool m_blocked = false;
    QString m_closedLine;
    QString m_playsLeftLine;
    QList<BrainBreakGameItem> m_training;
    QList<BrainBreakGameItem> m_relax;
    PullToRefresh *m_pull;
};

} // namespace qv
