#pragma once

#include "session/key_value_store.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <optional>

// Small pieces of app-wide state that outlive a change of coaching.
namespace qv {

// autoplayProvider: whether the next lesson starts by itself when one ends.
// On at once; turned off when "lesson.autoplay" holds exactly "off".
class AutoplayController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool on READ on NOTIFY changed)

public:
    // `store` must outlive the controller; the stored choice is read at once.
    explicit AutoplayController(KeyValueStore &store, QObject *parent = nullptr);

    bool on() const { return m_on; }
    // Switches at once, then stores "on" or "off"; throws what the store
    // throws.
    QCoro::Task<> set(bool on);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> load();

    KeyValueStore *m_store;
    bool m_on = true;
    // A choice made before the stored one was read wins over it.
    bool m_chosen = false;
};

// ratingPromptProvider: at most one lesson is offered the rating prompt per
// run.
class RatingPrompt : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool mayOffer(const QString &materialId) const
    {
        return !m_offered || *m_offered == materialId;
    }
    // Remembers the first material offered; gives the remembered one.
    Q_INVOKABLE QString offered(const QString &materialId);
    const std::optional<QString> &state() const { return m_offered; }

private:
    std::optional<QString> m_offered;
};

// homeTabProvider: requests to the home screen to show a tab. Each request
// has a new `seq`, so two requests for the same tab are two changes.
class HomeTabRequests : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int seq READ seq NOTIFY requested)
    Q_PROPERTY(int tab READ tab NOTIFY requested)

public:
    using QObject::QObject;

    // 0 while nothing was asked.
    int seq() const { return m_seq; }
    int tab() const { return m_tab; }
    // 0 Today, 1 Courses, 2 Tests, 3 Learn, 4 Me.
    Q_INVOKABLE void show(int tab);

Q_SIGNALS:
    void requested(int seq, int tab);

private:
    int m_seq = 0;
    int m_tab = 0;
};

} // namespace qv
