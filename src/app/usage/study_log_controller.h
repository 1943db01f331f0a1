#pragma once

#include "session/key_value_store.h"
#include "usage/study_log.h"

#include <QObject>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

namespace qv {

// studyLogProvider: the study log of the active coaching, stored under
// "qv.student.log.<coaching code>" ("-" when nobody is signed in).
//
// Every change sets the new log at once (`changed` fires) and completes once
// the log is written; a failed write is silent and keeps the new log. A change
// made while the stored log is still being read is held and applied to the
// stored log when it arrives, so neither the change nor the stored history is
// lost.
class StudyLogController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int goal READ goal NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    // `store` must outlive the controller. `clock` gives the present local
    // time. Call `build` to start.
    explicit StudyLogController(
        KeyValueStore &store, Clock clock = &QDateTime::currentDateTime, QObject *parent = nullptr);

    const StudyLog &log() const { return m_log; }
    int goal() const { return m_log.goal; }
    // The coaching the log belongs to; none when signed out.
    const std::optional<QString> &coachingCode() const { return m_coachingCode; }
    bool loading() const { return m_loading; }

    // Starts over with the empty log for `coachingCode` (the active sign-in's
    // code, none when signed out) and reads its stored log in the background.
    void build(std::optional<QString> coachingCode);

    QCoro::Task<> opened(RecentItem item);
    QCoro::Task<> addStudy(std::chrono::milliseconds duration);
    QCoro::Task<> setGoal(int minutes);

Q_SIGNALS:
    void changed();
    // The read started by `build` has ended (with or without a stored log).
    void loadFinished();

private:
    using Change = std::function<StudyLog(const StudyLog &)>;
    QCoro::Task<> load(quint64 generation, QString key);
    QCoro::Task<> change(Change change);

    KeyValueStore *m_store;
    Clock m_clock;
    StudyLog m_log;
    std::optional<QString> m_coachingCode;
    bool m_loading = false;
    // Changes made while the read runs, in order.
    QList<Change> m_held;
    // Grows with every build, so a read or write of an earlier coaching can
    // tell that it is stale.
    quint64 m_generation = 0;
};

} // namespace qv
