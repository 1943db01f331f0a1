/*
 * Turns the account's device list, held by a query, into rows and a limit text, and signs other
 * devices out. use() takes the query and follows it; rebuild() then writes the rows anew from the
 * query's value, the current language and m_busy, the ids whose sign-out is under way.
 * signOutNow() edits no row itself: it changes m_busy and lets rebuild() or a fresh query answer
 * redraw the list.
 */
#include "features/profile/devices_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/pull_to_refresh.h"
#include "features/profile/device_rules.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"

#include <algorithm>

namespace qv {

DevicesController::DevicesController(QObject *parent)
    : QObject(parent), m_pull(new PullToRefresh(this, &DevicesController::refreshingChanged))
{
    followLanguage(this, &DevicesController::rebuild);
}

DevicesController::~DevicesController() = default;

void DevicesController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.data) {
        m_query = m_deps.data->myDevices();
        connect(m_query.get(), &Query::changed, this, &DevicesController::rebuild);
    }
    // The signal only reports later changes, so a value the query already holds is shown by this
    // call.
    rebuild();
}

DevicesController::Dependencies DevicesController::dependenciesFrom(StudentApp &app)
{
    AppScope &scope = app.scope();
    return {
        .data = &app.services().data(),
        .signOut = [&scope](QString deviceId) -> QCoro::Task<> {
            co_await scope.studyApi()->signOutMyDevice(std::move(deviceId));
        },
        .showMessage = [](const QString &text) { KitHelpers::instance()->showMessage(text); },
    };
}

void DevicesController::rebuild()
{
    m_rows.clear();
    m_limitText.clear();
    // Two levels of optional: the outer one is empty until an answer is held, the inner one when
    // the backend has no device sign-in. Either way the rows and limit text stay cleared.
    if (m_query && m_query->value() && *m_query->value()) {
        const Language language = currentLanguage();
        const MyDevices &devices = **m_query->value();
        m_limitText = devices::limitText(devices.maxDevices, language);
        for (const MyDevice &device : devices.devices) {
            m_rows.append({
                .deviceId = device.deviceId,
                .name = devices::deviceName(device, language),
                .icon = devices::iconOf(device),
                .platform = devices::platformLabel(device, language),
                .lastSeenAt = device.lastSeenAt.value_or(QDateTime()),
                .thisDevice = device.thisDevice,
                .thisLabel = devices::thisDeviceLabel(device, language),
                .signOutTitle = devices::signOutTitle(device, language),
                .busy = m_busy.contains(device.deviceId),
            });
        }
    }
    // Sent even when there are no rows, because hasValue, error and unavailable are announced by
    // the same signal.
    Q_EMIT changed();
}

bool DevicesController::hasValue() const
{
    return m_query && m_query->hasValue();
}

ErrorInfo DevicesController::error() const
{
    if (!m_query || !m_query->failed())
        return {};
    return ErrorInfo::from(m_query->error());
}

bool DevicesController::unavailable() const
{
    // hasValue() has to come first: it guards the dereference of the outer optional.
    return hasValue() && !*m_query->value();
}

bool DevicesController::refreshing() const
{
    return m_pull->refreshing();
}

void DevicesController::retry()
{
    if (m_query)
        m_query->refresh();
}

void DevicesController::refresh()
{
    if (m_query)
        m_pull->start({m_query.get()});
}

QCoro::Task<> DevicesController::signOutNow(QString deviceId)
{
    const auto row = std::find_if(
        m_rows.cbegin(), m_rows.cend(), [&](const DeviceRow &r) { return r.deviceId == deviceId; });
    // The row's flag, not the caller, decides what may be signed out: an id missing from the
    // current rows, this device, or an id already in m_busy ends here without a request.
    if (row == m_rows.cend() || row->thisDevice || m_busy.contains(deviceId) || !m_deps.signOut)
        co_return;
    // Marked before rebuild(), since each row copies its busy state from the set.
    m_busy.insert(deviceId);
    rebuild();
    GuardedRun run(this);
    const std::exception_ptr failure = co_await GuardedRun<>::attempt(m_deps.signOut(deviceId));
    if (!run.alive())
        co_return;
    // Unmarked before the list is built again, or the row would stay busy. After a success with a
    // query there is no rebuild() here: the row keeps its busy look until the query reports a
    // change.
    m_busy.remove(deviceId);
    const Language language = currentLanguage();
    if (failure) {
        rebuild();
        if (m_deps.showMessage)
            m_deps.showMessage(ErrorInfo::from(failure).text(language));
        co_return;
    }
    if (m_deps.showMessage)
        m_deps.showMessage(
            textIn(language, "qv::Devices", QT_TRANSLATE_NOOP("qv::Devices", "Device signed out.")));
    if (m_query)
        m_query->refresh();
    else
        rebuild();
}

} // namespace qv
