#pragma once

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

// The live hero banner: the first live class of the list, its countdown
// moved on every second while the banner is shown and the class is not on
// air, and the list asked again on its schedule (every 60 s on air, every
// 20 s once the start has passed, else at the start; at most an hour per
// wait) and when the app comes back.
class LiveHeroController : public QObject, public UsesApp<LiveHeroController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    // On screen: the ticks and the refreshes run only then.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString materialId READ materialId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString courses READ courses NOTIFY changed)
    Q_PROPERTY(bool onAir READ onAir NOTIFY changed)
    // Now is not before the start.
    Q_PROPERTY(bool started READ started NOTIFY ticked)
    Q_PROPERTY(QDateTime startsAt READ startsAt NOTIFY changed)
    // Invalid when the backend gave none.
    Q_PROPERTY(QDateTime onAirAt READ onAirAt NOTIFY changed)
    Q_PROPERTY(QString countdown READ countdown NOTIFY ticked)
    Q_PROPERTY(QDateTime now READ now NOTIFY ticked)
    // The countdown timer runs (for tests: no CPU while hidden).
    Q_PROPERTY(bool ticking READ ticking NOTIFY activeChanged)

public:
    using Clock = std::function<QDateTime()>;

    struct Dependencies
    {
        DataProviders *data = nullptr;
        Router *router = nullptr;
        AppLifecycle *lifecycle = nullptr;
        Clock clock = &QDateTime::currentDateTime;
    };

    explicit LiveHeroController(QObject *parent = nullptr);
    ~LiveHeroController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool active() const { return m_active; }
    void setActive(bool active);
    bool shown() const { return m_shown; }
    QString materialId() const { return m_materialId; }
    QString title() const { return m_title; }
    QString courses() const { return m_courses; }
    bool onAir() const { return m_onAir; }
    bool started() const { return m_now >= m_startsAt; }
    QDateTime startsAt() const { return m_startsAt; }
    QDateTime onAirAt() const { return m_onAirAt; }
    QString countdown() const;
    QDateTime now() const { return m_now; }
    bool ticking() const { return m_tick.isActive(); }
    // The planned refresh: 0 none, 1 periodic, 2 once; its interval.
    int refreshKind() const;
    int refreshInterval() const { return m_refresh.interval(); }

    // "Live at 5:30 PM" and the like, in `language`, seen from now.
    Q_INVOKABLE QString when(const QString &language) const;
    // "/live/<material id>".
    Q_INVOKABLE void open();

    // The clock's present time and the second's timer: what one tick does.
    void tick();
    // The refresh timer ran out.
    void refreshDue();

Q_SIGNALS:
    void activeChanged();
    void changed();
    void ticked();

private:
    void listReported();
    void schedule();
    void updateTicking();
    QDateTime clockNow() const;

    Dependencies m_deps;
    QTimer m_tick;
    QTimer m_refresh;
    bool m_refreshPlansAgain = false;
    bool m_active = false;
    bool m_shown = false;
    QString m_materialId;
    QString m_title;
    QString m_courses;
    bool m_onAir = false;
    QDateTime m_startsAt;
    QDateTime m_onAirAt;
    QDateTime m_now;
};

} // namespace qv
