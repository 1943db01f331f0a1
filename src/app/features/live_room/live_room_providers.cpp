/*
 * Wires a live room to the app: the controller receives factories instead of finished objects, and
 * calls them when it needs a repository or a hub. Each call reads the scope again, so a new
 * sign-in is picked up without rebuilding the controller.
 */
#include "features/live_room/live_room_providers.h"

#include "features/live_room/signalr_live_room_hub.h"
#include "player/player_volume.h"
#include "providers.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace qv {

std::unique_ptr<LiveRoomRepository> makeLiveRoomRepository(AppScope &scope)
{
    GraphqlClient::Options options;
    if (const std::optional<SignIn> active = scope.activeSignIn())
        options = scope.sessionOptions(active->token);
    // Set after the branch, because the assignment from sessionOptions replaces the whole options
    // object and would overwrite an earlier timeout.
    options.timeout = GraphqlClient::defaultTimeout;
    return std::make_unique<GraphqlLiveRoomRepository>(
        GraphqlClient(scope.config(), scope.httpClient(), std::move(options)));
}

std::unique_ptr<LiveRoomHub> makeLiveRoomHub(AppScope &scope)
{
    SignalrLiveRoomHub::Options options;
    // A connection may outlive the scope by a moment while it closes.
    options.accessToken = [scope = QPointer<AppScope>(&scope)] {
        // Runs whenever a token is asked for, not once at creation; a vanished scope or a missing
        // sign-in gives an empty token.
        const std::optional<SignIn> signIn = scope ? scope->activeSignIn() : std::nullopt;
        return signIn ? signIn->token : QString();
    };
    return std::make_unique<SignalrLiveRoomHub>(scope.config().resolve(u"/hubs/study/live"_s),
        scope.httpClient(), scope.liveTestClock(), std::move(options));
}

std::unique_ptr<LiveRoomController> makeLiveRoomController(AppScope &scope, QString materialId,
    PlayerVolume *volume, std::function<std::unique_ptr<TalkVoice>()> voice)
{
    LiveRoomController::Dependencies deps;
    deps.materialId = std::move(materialId);
    deps.clock = &scope.liveTestClock();
    // This factory and the two below hold the scope by plain reference, so it must outlive the
    // controller's use of them.
    deps.repository
        = [&scope]() -> std::shared_ptr<LiveRoomRepository> { return makeLiveRoomRepository(scope); };
    deps.hub = [&scope] { return makeLiveRoomHub(scope); };
    deps.signedIn = [&scope] { return scope.activeSignIn().has_value(); };
    deps.voice = std::move(voice);
    // The volume is held weakly, as the player may go before the room; ducking then does nothing.
    deps.duck = [volume = QPointer<PlayerVolume>(volume)](bool ducked) {
        if (volume)
            volume->duck(ducked);
    };
    return std::make_unique<LiveRoomController>(std::move(deps));
}

} // namespace qv
