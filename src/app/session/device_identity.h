#pragma once

#include "session/key_value_store.h"

#include <QJsonObject>
#include <QObject>

#include <exception>
#include <functional>

namespace qv {

// What the app tells the backend about itself and the machine.
struct AppIdentity
{
    QString platform;
    QString appVersion;
    // 0 when the configured build number is not a whole number.
    int buildNumber = 0;
    std::optional<QString> deviceModel;
    std::optional<QString> osVersion;

    // This build on this machine: "LINUX", the project's version and build
    // number, the DMI product name when readable, the system's pretty name.
    static AppIdentity current();
    // `text` read as a whole number, 0 when it is not one.
    static int buildNumberOf(const QString &text);
};

// The description of this installation sent at sign-in and token refresh (a
// "StudentDeviceInput").
struct DeviceRecord
{
    QString deviceId;
    QString platform;
    // Empty when the app identity could not be had: only "deviceId" and
    // "platform" are sent then.
    std::optional<AppIdentity> identity;

    static DeviceRecord of(const QString &deviceId, const std::optional<AppIdentity> &identity);

    // As a GraphQL variable value.
    QJsonObject toJson() const;
    // The same as a JSON text, keys in the order "deviceId", "platform",
    // "deviceModel", "appVersion", "osVersion".
    QByteArray toJsonText() const;
};

// 32 lower-case hexadecimal digits from 16 bytes of the system's
// cryptographically secure random source.
QString newDeviceId();

// Hands out this installation's device id and device record. The id is read
// from "qv.student.deviceId" (a missing or empty one is replaced by a new one,
// which is stored first); both are worked out once per run and shared by
// concurrent callers. A failure (the store refused the new id) stays until the
// object is rebuilt, except that an id the store could not read fails only
// that call: no new id replaces it, and the next call reads it again.
class DeviceIdentity : public QObject
{
    Q_OBJECT

public:
    using IdentitySource = std::function<std::optional<AppIdentity>()>;

    // `store` must outlive this object.
    explicit DeviceIdentity(KeyValueStore &store, IdentitySource identity = &DeviceIdentity::currentIdentity,
        QObject *parent = nullptr);

    // Throws what the store's write threw.
    QCoro::Task<QString> deviceId();
    // Throws when the device id cannot be had.
    QCoro::Task<DeviceRecord> thisDevice();

Q_SIGNALS:
    void deviceIdSettled();

private:
    static std::optional<AppIdentity> currentIdentity() { return AppIdentity::current(); }
    QCoro::Task<QString> loadOrCreate();

    KeyValueStore *m_store;
    IdentitySource m_identitySource;
    std::optional<QString> m_deviceId;
    std::exception_ptr m_failure;
    bool m_loading = false;
    std::optional<std::optional<AppIdentity>> m_identity;
};

} // namespace qv
