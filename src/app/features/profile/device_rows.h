#pragma once

#include <QDateTime>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One signed-in device as its card shows it, its texts in the current
// language.
struct DeviceRow
{
    Q_GADGET
    QML_VALUE_TYPE(deviceRow)
    Q_PROPERTY(QString deviceId MEMBER deviceId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    // "Android", "Web portal", "Linux computer" …
    Q_PROPERTY(QString platform MEMBER platform CONSTANT)
    // Invalid when never seen.
    Q_PROPERTY(QDateTime lastSeenAt MEMBER lastSeenAt CONSTANT)
    Q_PROPERTY(bool thisDevice MEMBER thisDevice CONSTANT)
    // "This phone" / "This computer" on this device's card.
    Q_PROPERTY(QString thisLabel MEMBER thisLabel CONSTANT)
    // "Sign out <name>?".
    Q_PROPERTY(QString signOutTitle MEMBER signOutTitle CONSTANT)
    // Its sign-out is under way.
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)

public:
    QString deviceId{};
    QString name{};
    QString icon{};
    QString platform{};
    QDateTime lastSeenAt{};
    bool thisDevice = false;
    QString thisLabel{};
    QString signOutTitle{};
    bool busy = false;
};

} // namespace qv
