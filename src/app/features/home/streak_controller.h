#pragma once

#include "features/home/home_rows.h"
#include "features/home/streak_rules.h"
#include "ui/error_info.h"
#include "uses_app.h"

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QTimer>

#include <QCoroTask>

#include <functional>

namespace qv {

class AppLifecycle;
class DataProviders;
class KeyValueStore;
class MyStreakController;
class SessionController;
class StudentApp;
class StudyLogController;

// The study streak as the streak card and the streak sheet show it: today's
// figures (`streakNow`), the hint, the freeze line, the day row, the goal
// choices, the reminder and the badges; saving the goal and the reminder.
//
// The card's instance (`checksMilestones`) stores the milestones it has seen
// and asks for one celebration when a new one is reached; while `active` (on
// screen) it moves on every 45 s and asks the streak and the exams again
// when the app comes back.
class StreakController : public QObject, public UsesApp<StreakController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool checksMilestones MEMBER m_checksMilestones NOTIFY activeChanged)

    Q_PROPERTY(bool isLocal READ isLocal NOTIFY changed)
    Q_PROPERTY(int minutes READ minutes NOTIFY changed)
    Q_PROPERTY(int goal READ goal NOTIFY changed)
    Q_PROPERTY(bool done READ done NOTIFY changed)
    Q_PROPERTY(int current READ current NOTIFY changed)
    Q_PROPERTY(int best READ best NOTIFY changed)
    Q_PROPERTY(double share READ share NOTIFY changed)
    // 0 goal met, 1 local "more", 2 start a streak, 3 keep the streak.
    Q_PROPERTY(int hintKind READ hintKind NOTIFY changed)
    Q_PROPERTY(int hintMinutes READ hintMinutes NOTIFY changed)
    // 0 none, 1 a freeze ready, 2 the freeze used.
    Q_PROPERTY(int freeze READ freeze NOTIFY changed)
    // The newest seven days.
    Q_PROPERTY(QList<qv::StreakDayRow> days READ days NOTIFY changed)
    Q_PROPERTY(QList<int> goalChoices READ goalChoices NOTIFY changed)
    Q_PROPERTY(bool ownGoal READ ownGoal NOTIFY changed)
    Q_PROPERTY(int coachingGoal READ coachingGoal NOTIFY changed)
    Q_PROPERTY(bool reminderOn READ reminderOn NOTIFY changed)
    Q_PROPERTY(QList<qv::StreakBadgeRow> badges READ badges NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    using Clock = std::function<QDateTime()>;
    using StudyToday = std::function<std::pair<QString, qint64>()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        MyStreakController *streaks = nullptr;
        StudyLogController *studyLog = nullptr;
        KeyValueStore *store = nullptr;
        SessionController *sessions = nullptr;
        AppLifecycle *lifecycle = nullptr;
        // Today's day key and study seconds (the screen time).
        StudyToday studyToday;
        Clock clock = &QDateTime::currentDateTime;
    };

    explicit StreakController(QObject *parent = nullptr);
    ~StreakController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool active() const { return m_active; }
    void setActive(bool active);
    bool isLocal() const { return m_now.streak.isLocal; }
    int minutes() const { return int(m_now.shown.minutes); }
    int goal() const { return int(m_now.shown.goalMinutes); }
    bool done() const { return m_now.shown.done; }
    int current() const { return int(m_now.shown.current); }
    int best() const { return int(std::max(m_now.streak.best, m_now.shown.current)); }
    double share() const { return home::streakShare(m_now.shown); }
    int hintKind() const { return int(home::streakHint(m_now).kind); }
    int hintMinutes() const { return int(home::streakHint(m_now).minutes); }
    int freeze() const { return int(home::freezeLine(m_now)); }
    QList<StreakDayRow> days() const;
    QList<int> goalChoices() const;
    bool ownGoal() const { return m_now.streak.ownGoal; }
    int coachingGoal() const { return int(m_now.streak.coachingGoalMinutes); }
    bool reminderOn() const { return m_now.streak.reminderOn; }
    QList<StreakBadgeRow> badges() const;
    bool saving() const { return m_saving; }

    // A new daily goal: the local log's for a local streak, else saved at the
    // backend. Ignored while a save runs.
    Q_INVOKABLE void setGoal(int minutes);
    Q_INVOKABLE void setReminder(bool on);
    // Works the figures out again now.
    Q_INVOKABLE void update();

    // One milestone check with the streak's present value (what each report
    // of the streak runs); ends when its celebration, if any, was asked.
    QCoro::Task<> checkMilestones();

Q_SIGNALS:
    void activeChanged();
    void changed();
    void savingChanged();
    // A milestone of `days` was reached: show the celebration once.
    void celebrate(int days);
    // A save failed.
    void failed(const qv::ErrorInfo &error);

private:
    QCoro::Task<> save(std::optional<int> minutes, std::optional<bool> reminderOn);
    void streakReported();

    Dependencies m_deps;
    home::StreakNow m_now;
    QTimer m_tick;
    bool m_active = false;
    bool m_checksMilestones = false;
    bool m_checking = false;
    bool m_saving = false;
};

} // namespace qv
