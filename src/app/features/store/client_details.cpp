/*
 * Builds the client record in two steps: a coroutine fetches the device record as JSON, and a
 * plain function shapes that JSON into the fields sent. Both fall back on the same bare record.
 */
#include "features/store/client_details.h"

#include "session/device_identity.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

QJsonObject clientBareRecord()
{
    return QJsonObject{{u"userAgent"_s, u"QuorvelStudent"_s}};
}

QString clientTextOr(const QJsonValue &value, const QString &fallback)
{
    return value.isString() ? value.toString() : fallback;
}

} // namespace

QJsonObject clientDetailsOf(const QJsonObject &deviceMap)
{
    const QJsonValue version = deviceMap.value(u"appVersion");
    // A missing or null version passes and later reads as "?". A number such as 12 does not, and
    // the device id is then left out too.
    if (!version.isUndefined() && !version.isNull() && !version.isString())
        return clientBareRecord();
    const QString agent = u"QuorvelStudent/"_s + clientTextOr(version, u"?"_s) + u" ("_s
        + clientTextOr(deviceMap.value(u"platform"), u"?"_s) + u' '
        + clientTextOr(deviceMap.value(u"osVersion"), QString()) + u"; "_s
        + clientTextOr(deviceMap.value(u"deviceModel"), QString()) + u')';
    const QJsonValue deviceId = deviceMap.value(u"deviceId");
    // Null rather than absent, so both keys are there even without a text.
    return QJsonObject{{u"userAgent"_s, agent},
        {u"appVersion"_s, version.isString() ? version : QJsonValue(QJsonValue::Null)},
        {u"deviceId"_s, deviceId.isString() ? deviceId : QJsonValue(QJsonValue::Null)}};
}

QCoro::Task<QJsonObject> clientDetails(DeviceIdentity &device)
{
    try {
        QCoro::Task<DeviceRecord> pending = device.thisDevice();
        const DeviceRecord record = co_await std::move(pending);
        co_return clientDetailsOf(record.toJson());
    } catch (...) {
        co_return clientBareRecord();
    }
}

} // namespace qv
