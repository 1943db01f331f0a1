#pragma once

#include "session/app_lifecycle.h"
#include "session/device_identity.h"
#include "session/key_value_store.h"
#include "session/sign_in.h"
#include "usage/screen_time_log.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QSet>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <utility>

namespace qv {

// screenTimeProvider: counts the seconds the app spends in front of the
// student per day and screen area for the active coaching, keeps them under
// "qv.student.screen.<coaching code>", counts home banner views and taps, and
// reports both to the backend.
//
// Time runs while the app is resumed and someone is signed in. Hiding the app
// commits, saves and reports (the end of the program waits for that, see
// AppLifecycle::saves); resuming reports when the last successful
// report is more than 30 minutes old. A change of coaching writes and reports
// the old coaching's log with the old coaching's own token, then counts the
// new one. Reports go through a client of their own that never signs anyone
// out; failures go to the debug log and the time stays pending.
class ScreenTimeController : public QObject
{
    Q_OBJECT

public:
    // Sends one AppReportInput for `signIn` with that sign-in's own token.
    using Reporter = std::function<QCoro::Task<>(SignIn signIn, QJsonObject input)>;
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        KeyValueStore *store = nullptr;
        // Which area the student is in; without it every second is "other".
        ScreenAreas *areas = nullptr;
        // The app's lifecycle; none counts as "state not known yet".
        AppLifecycle *lifecycle = nullptr;
        // The device id and the app identity of the report.
        DeviceIdentity *identity = nullptr;
        Reporter reporter;
        // The present local time.
        Clock clock = &QDateTime::currentDateTime;
    };

    // `store` and `identity` must outlive the controller. Call `start`.
    ScreenTimeController(Dependencies dependencies, QObject *parent = nullptr);
    ~ScreenTimeController() override;

    // Starts counting for `signIn` (the active sign-in), loads its stored
    // log and reports once the load is done.
    void start(std::optional<SignIn> signIn);
    // The active sign-in changed from `previous` to `next`.
    void signInChanged(const std::optional<SignIn> &previous, const std::optional<SignIn> &next);

    // Today's day key and today's study seconds (video, reading, tests and
    // live), counting time not yet reported.
    std::pair<QString, qint64> studyToday();
    // A home banner was shown: one view per banner between two resumes.
    Q_INVOKABLE void bannerSeen(const QString &id);
    // A home banner was tapped: every tap counts.
    Q_INVOKABLE void bannerTapped(const QString &id);

    const ScreenTimeLog &log() const { return m_log; }
    const std::optional<SignIn> &signIn() const { return m_signIn; }
    bool running() const { return m_start.has_value(); }

Q_SIGNALS:
    // The load of the counted sign-in's stored log has ended.
    void loadFinished();
    // Every save under way has ended.
    void savesSettled();
    // A report has ended, well or not.
    void reportFinished(bool sent);

private:
    void commit();
    QCoro::Task<> load();
    QCoro::Task<> loadThenReport(std::optional<SignIn> signIn);
    QCoro::Task<> waitLoaded();
    QCoro::Task<> save();
    QCoro::Task<> write(SignIn signIn, ScreenTimeLog log);
    QCoro::Task<> retire(SignIn old, ScreenTimeLog oldLog, bool merged);
    QCoro::Task<> report(std::optional<SignIn> signIn);
    QCoro::Task<ScreenTimeLog> logOf(SignIn signIn);
    QCoro::Task<> left();
    void resumed();
    QDateTime now() const { return m_deps.clock(); }

    Dependencies m_deps;
    std::optional<SignIn> m_signIn;
    ScreenTimeLog m_log;
    bool m_loading = false;
    quint64 m_loadGeneration = 0;
    std::optional<QDateTime> m_start;
    std::optional<QDateTime> m_lastReport;
    bool m_reporting = false;
    bool m_disposed = false;
    int m_savesInFlight = 0;
    QSet<QString> m_seenBanners;
};

} // namespace qv
