#pragma once

#include "features/challenge/challenge_card_rules.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

#include <functional>

namespace qv {

class AppLifecycle;
class DataProviders;
class Router;
class StudentApp;

// The Today tab's challenge card: the gold winner card while a prize won in
// the last seven days is at hand, and the card of the running challenges
// (an open drop to play, or the next drop and the student's standing). Its
// countdowns move every second; it asks the challenges again when an open
// drop closes and 35 s after the next one opens (12 hours ahead at most),
// and asks the challenges and the rewards again when the app comes back.
//
// Made by ChallengeCard.qml, it takes its dependencies from the app when
// completed; tests call `use`.
class ChallengeCardController : public QObject, public UsesApp<ChallengeCardController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // Either card shows; without both the card takes no room.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool winnerShown READ winnerShown NOTIFY changed)
    // The prize's icon, "🏆 You won #2!" and the challenge's name.
    Q_PROPERTY(QString winnerIcon READ winnerIcon NOTIFY changed)
    Q_PROPERTY(QString winnerText READ winnerText NOTIFY changed)
    Q_PROPERTY(QString winnerChallenge READ winnerChallenge NOTIFY changed)
    Q_PROPERTY(bool cardShown READ cardShown NOTIFY changed)
    // A drop is open: the warm card with "Play now".
    Q_PROPERTY(bool live READ live NOTIFY changed)
    Q_PROPERTY(QString line1 READ line1 NOTIFY changed)
    Q_PROPERTY(QString line2 READ line2 NOTIFY changed)
    Q_PROPERTY(QString line3 READ line3 NOTIFY changed)
    // The open drops, for the bolt's badge (shown from 2 on).
    Q_PROPERTY(int boltCount READ boltCount NOTIFY changed)
    // Whether the card can be seen (its tab shown, the window not
    // minimised): the countdowns move only then, and catch up at once when
    // it becomes true again. True until the view says otherwise.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        AppLifecycle *lifecycle = nullptr;
        Clock clock = &QDateTime::currentDateTime;
    };

    explicit ChallengeCardController(QObject *parent = nullptr);
    ~ChallengeCardController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool shown() const { return winnerShown() || cardShown(); }
    bool winnerShown() const { return m_winner.has_value(); }
    QString winnerIcon() const;
    QString winnerText() const;
    QString winnerChallenge() const;
    bool cardShown() const { return !m_running.isEmpty(); }
    bool live() const;
    QString line1() const;
    QString line2() const;
    QString line3() const;
    int boltCount() const;
    // Where the card's tap goes now.
    QString route() const;

    // A tap on the card (or "Play now", or the trophy).
    Q_INVOKABLE void open();
    // A tap on the winner card: the rewards.
    Q_INVOKABLE void openRewards();

    // The planned reload of the challenges: whether one is set and in how
    // many milliseconds.
    bool refreshPlanned() const { return m_refresh.isActive(); }
    bool ticking() const { return m_tick.isActive(); }
    bool active() const { return m_active; }
    void setActive(bool active);
    int refreshInterval() const { return m_refresh.interval(); }
    // What the second's timer does: read the clock, build again.
    void tick();
    // The reload timer ran out: the challenges are asked again.
    void refreshDue();

Q_SIGNALS:
    void changed();
    void activeChanged();

private:
    void challengesReported();
    void rebuild();
    void updateTicking();
    QList<MyChallenge> challenges() const;
    // What the card says, made when read in the current language.
    std::optional<challenge::ChallengeCardFace> face() const;

    Dependencies m_deps;
    QTimer m_tick;
    QTimer m_refresh;
    bool m_active = true;
    std::optional<MyReward> m_winner;
    // The running challenges, in list order, and the time of the last build.
    QList<MyChallenge> m_running;
    QDateTime m_now;
};

} // namespace qv
