#include "features/live_room/live_room_providers.h"

#include "features/live_room/signalr_live_room_hub.h"
#include "providers.h"

using namespace Qt::StringLiterals;

namespace qv {

std::unique_ptr<LiveRoomRepository> makeLiveRoomRepository(AppScope &scope)
{
    GraphqlClient::Options options;
    if (const std::optional<SignIn> active = scope.activeSignIn())
        options = scope.sessionOptions(active->token);
    options.timeout = GraphqlClient::defaultTimeout;
    return std::make_unique<GraphqlLiveRoomRepository>(
        GraphqlClient(scope.config(), scope.httpClient(), std::move(options)));
}

std::unique_ptr<LiveRoomHub> makeLiveRoomHub(AppScope &scope)
{
    SignalrLiveRoomHub::Options options;
    options.accessToken = [&scope] {
        const std::optional<SignIn> signIn = scope.activeSignIn();
        return signIn ? signIn->token : QString();
    };
    return std::make_unique<SignalrLiveRoomHub>(scope.config().resolve(u"/hubs/study/live"_s),
        scope.httpClient(), scope.liveTestClock(), std::move(options));
}

} // namespace qv
