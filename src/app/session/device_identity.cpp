/*
 * Works out who this installation is for the backend: a stored device id plus facts about the
 * build and machine. thisDevice first awaits deviceId, which reads the id or creates one through
 * loadOrCreate, then asks the identity source once and joins both in a DeviceRecord. Overlapping
 * callers share m_loading: one loads while the others wait for deviceIdSettled.
 */
#include "session/device_identity.h"

#include "api/json_values.h"
#include "session/store_keys.h"
#include "json/json_text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSysInfo>

#include <QCoroSignal>

#include <array>

#ifndef QV_APP_VERSION
#error "QV_APP_VERSION must be set by the build"
#endif
#ifndef QV_BUILD_NUMBER
#error "QV_BUILD_NUMBER must be set by the build"
#endif

namespace qv {

namespace {

std::optional<QString> machineModel()
{
    QFile file(QStringLiteral("/sys/class/dmi/id/product_name"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads at most 256 bytes and trims the line end; a blank name counts as none.
    const QString model = QString::fromUtf8(file.read(256)).trimmed();
    if (model.isEmpty())
        return std::nullopt;
    return model;
}

QString appVersionText(const AppIdentity &identity)
{
    // Version "1.2" with build 7 gives "1.2 (7)"; with build 0, the value for unreadable text,
    // just "1.2".
    if (identity.buildNumber >= 1)
        return identity.appVersion + QStringLiteral(" (") + QString::number(identity.buildNumber)
            + QLatin1Char(')');
    return identity.appVersion;
}

} // namespace

AppIdentity AppIdentity::current()
{
    AppIdentity identity;
    identity.platform = QStringLiteral("LINUX");
    identity.appVersion = QStringLiteral(QV_APP_VERSION);
    identity.buildNumber = buildNumberOf(QStringLiteral(QV_BUILD_NUMBER));
    identity.deviceModel = machineModel();
    const QString system = QSysInfo::prettyProductName();
    if (!system.isEmpty())
        identity.osVersion = system;
    return identity;
}

int AppIdentity::buildNumberOf(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : 0;
}

DeviceRecord DeviceRecord::of(const QString &deviceId, const std::optional<AppIdentity> &identity)
{
    return DeviceRecord{deviceId, identity ? identity->platform : QStringLiteral("LINUX"), identity};
}

QJsonObject DeviceRecord::toJson() const
{
    QJsonObject json{{QStringLiteral("deviceId"), deviceId}, {QStringLiteral("platform"), platform}};
    if (identity) {
        json.insert(QStringLiteral("deviceModel"), orNull(identity->deviceModel));
        json.insert(QStringLiteral("appVersion"), appVersionText(*identity));
        json.insert(QStringLiteral("osVersion"), orNull(identity->osVersion));
    }
    return json;
}

QByteArray DeviceRecord::toJsonText() const
{
    // Built separately from toJson, because QJsonObject sorts its keys and would lose the promised
    // order.
    jsonText::Object text;
    text.add(QStringLiteral("deviceId"), deviceId).add(QStringLiteral("platform"), platform);
    if (identity) {
        text.add(QStringLiteral("deviceModel"), orNull(identity->deviceModel))
            .add(QStringLiteral("appVersion"), appVersionText(*identity))
            .add(QStringLiteral("osVersion"), orNull(identity->osVersion));
    }
    return text.text();
}

QString newDeviceId()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QString id;
    for (quint32 word : words) {
        // Highest byte first, two digits each and zero-padded, so 0x0A gives "0a" and four words
        // give 4 * 4 * 2 = 32 digits.
        for (int shift = 24; shift >= 0; shift -= 8)
            id += QStringLiteral("%1").arg((word >> shift) & 0xFF, 2, 16, QLatin1Char('0'));
    }
    return id;
}

DeviceIdentity::DeviceIdentity(KeyValueStore &store, IdentitySource identity, QObject *parent)
    : QObject(parent), m_store(&store), m_identitySource(std::move(identity))
{ }

QCoro::Task<QString> DeviceIdentity::deviceId()
{
    // A loop, not an if: after an unread key another waiter may already be loading again when this
    // one wakes.
    while (m_loading)
        co_await qCoro(this, &DeviceIdentity::deviceIdSettled);
    // Local to this call, while m_failure is kept and thrown to later callers too.
    std::exception_ptr unread;
    if (!m_deviceId && !m_failure) {
        m_loading = true;
        try {
            m_deviceId = co_await loadOrCreate();
        } catch (const StoreUnreadKeyException &) {
            // The stored id could not be read, so no new one took its place;
            // the next call reads it again.
            unread = std::current_exception();
        } catch (...) {
            m_failure = std::current_exception();
        }
        // Cleared before the signal, or woken callers would see it still set and wait for a signal
        // already sent.
        m_loading = false;
        Q_EMIT deviceIdSettled();
    }
    if (unread)
        std::rethrow_exception(unread);
    if (m_failure)
        std::rethrow_exception(m_failure);
    // A copy: QCoro's co_return of an lvalue moves from it.
    co_return QString(*m_deviceId);
}

QCoro::Task<QString> DeviceIdentity::loadOrCreate()
{
    const std::optional<QString> stored = co_await m_store->read(StoreKeys::deviceId());
    if (stored && !stored->isEmpty())
        co_return *stored;
    // Written before it is returned: if the write throws, no id is handed out that the next run
    // would not know.
    const QString id = newDeviceId();
    co_await m_store->write(StoreKeys::deviceId(), id);
    co_return id;
}

QCoro::Task<DeviceRecord> DeviceIdentity::thisDevice()
{
    const QString id = co_await deviceId();
    // The outer optional tells whether the source was asked, the inner whether it gave an
    // identity. A std::exception from the source is stored as an empty inner one, so it is not
    // asked again.
    if (!m_identity) {
        try {
            m_identity = m_identitySource();
        } catch (const std::exception &) {
            m_identity = std::optional<AppIdentity>();
        }
    }
    co_return DeviceRecord::of(id, *m_identity);
}

} // namespace qv
