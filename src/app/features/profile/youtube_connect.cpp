/*
 * Runs the connect sequence as one coroutine: get a code, hand it to the backend, then tell the
 * caller through hooks, each of which may be empty.
 */
#include "features/profile/youtube_connect.h"

namespace qv {

QCoro::Task<bool> connectYoutube(
    YoutubeConnector &connector, StudyApiSource api, MyYoutube youtube, YoutubeConnectHooks hooks)
{
    std::exception_ptr failure;
    try {
        QCoro::Task<std::optional<QString>> asking
            = connector.serverAuthCode(youtube.serverClientId.value_or(QString()));
        const std::optional<QString> code = co_await std::move(asking);
        if (!code || code->isEmpty())
            co_return false;
        // Asked for only once there is a code, so a cancelled sign-in never reaches for the
        // backend.
        const std::shared_ptr<StudyApi> backend = api();
        QCoro::Task<MyYoutube> connecting = backend->connectYoutube(*code);
        co_await std::move(connecting);
        if (hooks.youtubeChanged)
            hooks.youtubeChanged();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (hooks.failed)
            hooks.failed(failure);
        co_return false;
    }
    // Outside the try block, so an exception from this hook is not reported as a failed
    // connection.
    if (hooks.connected)
        hooks.connected();
    co_return true;
}

} // namespace qv
