/*
 * Presents the shared YouTube query to a screen and runs the disconnect. The getters read the
 * query afresh each time, and the one signal `changed` stands for them all. A successful
 * disconnect ends by refreshing the query, so the new state arrives by the same path as any other
 * change.
 */
#include "features/profile/youtube_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/query.h"
#include "features/profile/youtube_connector.h"
#include "providers.h"
#include "ui/error_text.h"
#include "ui/guarded_run.h"
#include "ui/kit_helpers.h"

#include <QPointer>

namespace qv {

void YoutubeController::use(Dependencies dependencies)
{
    disconnect(m_follow);
    m_deps = std::move(dependencies);
    if (m_deps.youtube)
        m_follow = connect(m_deps.youtube, &Query::changed, this, &YoutubeController::changed);
    Q_EMIT changed();
}

YoutubeController::Dependencies YoutubeController::dependenciesFrom(StudentApp &app)
{
    // The lambda holds a plain pointer and asks the scope for the API at each call, so the scope
    // must outlive its use.
    AppScope *scope = &app.scope();
    return {.youtube = &app.services().data().myYoutube(),
        .api = [scope] { return scope->studyApi(); },
        .connector = &app.services().youtubeConnector(),
        .showFailure =
            [](const std::exception_ptr &error) {
                KitHelpers::instance()->showMessage(errorText(error, currentLanguage()));
            }};
}

const MyYoutube *YoutubeController::value() const
{
    // Points at what the query holds, so read it at once and do not keep it across an await.
    return m_deps.youtube && m_deps.youtube->value() ? &*m_deps.youtube->value() : nullptr;
}

bool YoutubeController::hasValue() const
{
    return value() != nullptr;
}

ErrorInfo YoutubeController::error() const
{
    // An error is given only when there is nothing better to show: a value already held hides it,
    // and so does a load under way.
    if (!m_deps.youtube || value() || !m_deps.youtube->failed() || m_deps.youtube->loading())
        return {};
    return ErrorInfo::from(m_deps.youtube->error());
}

bool YoutubeController::connected() const
{
    return value() && value()->connected;
}

bool YoutubeController::lapsed() const
{
    return value() && value()->lapsed;
}

QString YoutubeController::channelTitle() const
{
    // `connected` is true only with a value present, so the pointer can be followed here.
    return connected() ? value()->channelTitle.value_or(QString()) : QString();
}

QString YoutubeController::email() const
{
    return connected() ? value()->email.value_or(QString()) : QString();
}

void YoutubeController::retry()
{
    if (m_deps.youtube)
        m_deps.youtube->refresh();
}

void YoutubeController::disconnectYoutube()
{
    if (m_busy || !m_deps.api)
        return;
    runDisconnect();
}

QCoro::Task<> YoutubeController::runDisconnect()
{
    // Copied into the coroutine because `use` may replace the members while it is suspended. The
    // QPointer below turns null if the query is destroyed meanwhile.
    const Dependencies deps = m_deps;
    const QPointer<Query> youtube = deps.youtube;
    GuardedRun run(this, &YoutubeController::m_busy, &YoutubeController::changed);
    std::exception_ptr failure;
    try {
        const std::shared_ptr<StudyApi> api = deps.api();
        QCoro::Task<MyYoutube> ending = api->disconnectYoutube();
        co_await std::move(ending);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (run.alive() && deps.showFailure)
            deps.showFailure(failure);
        co_return;
    }
    // Reached only after the backend has disconnected, so a failure there leaves the Google
    // sign-in as it was.
    if (deps.connector) {
        try {
            QCoro::Task<> signingOut = deps.connector->signOut();
            co_await std::move(signingOut);
        } catch (...) {
            // The backend's answer decides what is shown.
        }
    }
    // Runs even when signing out threw.
    if (youtube)
        youtube->refresh();
}

} // namespace qv
