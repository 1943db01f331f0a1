#pragma once

#include "features/learn/learn_rows.h"
#include "features/learn/materials_view.h"

#include <QDateTime>

#include <functional>

namespace qv {

class Router;

// Every live class of the student's courses in three sections, worked out
// against the time of each answer: on air now, coming up and past.
class LiveClassesController : public qv::MaterialsView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qv::LiveRow> onAir READ onAir NOTIFY changed)
    Q_PROPERTY(QList<qv::LiveRow> comingUp READ comingUp NOTIFY changed)
    Q_PROPERTY(QList<qv::LiveRow> past READ past NOTIFY changed)

public:
    using Clock = std::function<QDateTime()>;

    using MaterialsView::MaterialsView;

    // A clock for tests; the local time otherwise.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    QList<LiveRow> onAir() const { return m_onAir; }
    QList<LiveRow> comingUp() const { return m_comingUp; }
    QList<LiveRow> past() const { return m_past; }

    Q_INVOKABLE QString liveWhen(const QDateTime &startsAt, const QString &language) const;
    // The row's route: its recording (with its course) when it has one,
    // else the live-class page.
    Q_INVOKABLE QString routeOf(const qv::LiveRow &live) const;

protected:
    bool rebuild() override;

private:
    Clock m_clock = &QDateTime::currentDateTime;
    QDateTime m_now;
    QList<LiveRow> m_onAir;
    QList<LiveRow> m_comingUp;
    QList<LiveRow> m_past;
};

} // namespace qv
