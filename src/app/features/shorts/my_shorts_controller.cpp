#include "features/shorts/my_shorts_controller.h"

#include "data/data_providers.h"
#include "features/shorts/shorts_feed_rules.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcShorts, "qv.shorts", QtInfoMsg)

} // namespace

MyShortsController::MyShortsController(DataProviders &data, StudyApiSource api, QObject *parent)
    : QObject(parent), m_data(&data), m_api(std::move(api))
{ }

QueryOf<std::optional<ShortsPage>> &MyShortsController::state()
{
    return m_data->myShorts();
}

QCoro::Task<> MyShortsController::loadMore()
{
    const QPointer<MyShortsController> self = this;
    const std::optional<ShortsPage> *held = state().value() ? &*state().value() : nullptr;
    if (m_busy || !held || !*held || (*held)->items.size() >= (*held)->total)
        co_return;
    setBusy(true);
    try {
        const std::shared_ptr<StudyApi> api = m_api();
        QCoro::Task<std::optional<ShortsPage>> pending = api->myShorts((*held)->items.size());
        const std::optional<ShortsPage> next = co_await std::move(pending);
        // Appended to what is held now, so a change made while the page was
        // on its way survives. While the feed is being asked again its new
        // first page decides, and writing now would drop that ask.
        if (self && next && !state().loading()) {
            const std::optional<std::optional<ShortsPage>> &now = state().value();
            if (now && *now)
                state().setValue(appendedShorts(**now, *next));
        }
    } catch (const std::exception &error) {
        qCDebug(lcShorts) << "a further page of shorts failed:" << error.what();
    }
    if (self)
        setBusy(false);
}

void MyShortsController::changed(const MyShort &shortVideo)
{
    const std::optional<std::optional<ShortsPage>> &held = state().value();
    // A change while the feed is asked again is left to its answer, which
    // already knows it; writing now would drop that ask.
    if (!held || !*held || state().loading())
        return;
    state().setValue(withChangedShort(**held, shortVideo));
}

void MyShortsController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

} // namespace qv
