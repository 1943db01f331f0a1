#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace qv {

class LiveRoomController;

// What one live chat panel shows of its room, in the language the panel
// passes (`Kit.language`): the main area, the status strip and the polls on
// show. Each panel makes its own, as each keeps its own dismissed polls.
class LiveChatViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/live_room/live_room_controller.h")
    Q_PROPERTY(qv::LiveRoomController *controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY changed)
    // The ids of closed polls the student put away.
    Q_PROPERTY(QStringList dismissed READ dismissed WRITE setDismissed NOTIFY changed)
    // "spinner", "failed" or "list".
    Q_PROPERTY(QString mainArea READ mainArea NOTIFY changed)
    // "", "notOnAir", "ended", "offline", "blocked", "chatOff" or "slow".
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // livePoll rows, in the room's order.
    Q_PROPERTY(QVariantList polls READ polls NOTIFY changed)

public:
    using QObject::QObject;

    LiveRoomController *controller() const { return m_controller; }
    void setController(LiveRoomController *controller);
    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QStringList dismissed() const { return m_dismissed; }
    void setDismissed(const QStringList &dismissed);

    QString mainArea() const;
    QString status() const;
    QString statusText() const;
    QVariantList polls() const;

Q_SIGNALS:
    void changed();

private:
    QPointer<LiveRoomController> m_controller;
    QString m_language;
    QStringList m_dismissed;
};

} // namespace qv
