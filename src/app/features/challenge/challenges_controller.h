#pragma once

#include "features/challenge/challenges_rows.h"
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

// The challenges list: every challenge of the student as a tile (status,
// rank, prizes, "Play now" for the first open drop).
//
// Made by ChallengesScreen.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class ChallengesController : public QObject, public UsesApp<ChallengesController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QList<qv::ChallengeTileItem> tiles READ tiles NOTIFY changed)
    // The list is at hand (also while it is asked again, and when asking
    // again failed), or it failed without one.
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo error READ error NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
    };

    explicit ChallengesController(QObject *parent = nullptr);
    ~ChallengesController() override;

    // Both must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QList<ChallengeTileItem> tiles() const { return m_tiles; }
    bool hasValue() const;
    ErrorInfo error() const;
    bool refreshing() const;

    // The error view's retry: the list is asked again.
    Q_INVOKABLE void retry();
    // A pull: the list is asked again and the pull lasts until it answered.
    Q_INVOKABLE void refresh();
    // A challenge's detail, and the play of a drop.
    Q_INVOKABLE void open(const QString &challengeId);
    Q_INVOKABLE void play(const QString &dropId);

Q_SIGNALS:
    void changed();
    void refreshingChanged();

private:
    void rebuild();

    Dependencies m_deps;
    QList<ChallengeTileItem> m_tiles;
    PullToRefresh *m_pull;
};

} // namespace qv
