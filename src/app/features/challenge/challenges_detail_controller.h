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

// One challenge's detail: its card (description, dates, prizes, "Play
// now"), its published winners, and its leaderboard as a podium of the
// first three, the rows after them and the student's own row appended when
// the rows sent leave the student out. The challenge comes from the
// student's list (none while that is not at hand, or for an id not in it);
// the leaderboard has a query, a loading state and a failure of its own.
//
// Made by ChallengeDetailScreen.qml, it takes its dependencies from the app
// when completed; tests call `use`.
class ChallengeDetailController : public QObject, public UsesApp<ChallengeDetailController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // The route's challenge id; set before the controller is used.
    Q_PROPERTY(QString challengeId READ challengeId WRITE setChallengeId NOTIFY changed)
    // The challenge's name; without the challenge, the leaderboard's title
    // once it came; before either, "Leaderboard".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The challenge is among the student's.
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    // "start → end", as the server writes the dates.
    Q_PROPERTY(QString dates READ dates NOTIFY changed)
    Q_PROPERTY(QList<qv::PrizeLineItem> prizes READ prizes NOTIFY changed)
    // The first open drop; empty when none is open.
    Q_PROPERTY(QString playDropId READ playDropId NOTIFY changed)
    Q_PROPERTY(QList<qv::ChallengeWinnerItem> winners READ winners NOTIFY changed)

    // The leaderboard: at hand, failed (without one at hand), no rows.
    Q_PROPERTY(bool boardHasValue READ boardHasValue NOTIFY changed)
    Q_PROPERTY(qv::ErrorInfo boardError READ boardError NOTIFY changed)
    Q_PROPERTY(bool boardEmpty READ boardEmpty NOTIFY changed)
    // The three podium places left to right: second, first, third (a place
    // without a row is not `present`).
    Q_PROPERTY(QList<qv::BoardRowItem> podium READ podium NOTIFY changed)
    // The rows from the fourth on, then the student's appended row.
    Q_PROPERTY(QList<qv::BoardRowItem> rows READ rows NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
    };

    explicit ChallengeDetailController(QObject *parent = nullptr);
    ~ChallengeDetailController() override;

    // Both must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    QString challengeId() const { return m_challengeId; }
    void setChallengeId(const QString &challengeId);
    QString title() const;
    bool found() const { return m_challenge.has_value(); }
    QString description() const;
    QString dates() const;
    QList<PrizeLineItem> prizes() const { return m_prizes; }
    QString playDropId() const;
    QList<ChallengeWinnerItem> winners() const { return m_winners; }
    bool boardHasValue() const;
    ErrorInfo boardError() const;
    bool boardEmpty() const;
    QList<BoardRowItem> podium() const { return m_podium; }
    QList<BoardRowItem> rows() const { return m_rows; }
    bool refreshing() const;

    // The leaderboard's retry: it is asked again.
    Q_INVOKABLE void retryBoard();
    // A pull: the challenges and the leaderboard are asked again; the pull
    // lasts until the leaderboard answered.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void play(const QString &dropId);

Q_SIGNALS:
    void changed();
    void refreshingChanged();

private:
    void follow();
    void rebuild();
    QueryOf<Leaderboard> *board() const;

    Dependencies m_deps;
    QString m_challengeId;
    QMetaObject::Connection m_boardFollow;
    std::optional<MyChallenge> m_challenge;
    QList<PrizeLineItem> m_prizes;
    QList<ChallengeWinnerItem> m_winners;
    QList<BoardRowItem> m_podium;
    QList<BoardRowItem> m_rows;
    PullToRefresh *m_pull;
};

} // namespace qv
