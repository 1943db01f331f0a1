#pragma once

#include "features/live_room/live_room_api.h"
#include "features/live_room/live_room_controller.h"
#include "features/live_room/live_room_hub.h"

#include <memory>

// Where a room gets its repository and hub: each start of a room makes both
// anew from the app's scope of the moment.
namespace qv {

class AppScope;
class PlayerVolume;

// A repository on a GraphQL client of its own, with the active sign-in's
// token and the app's expiry callbacks, so a refused token ends the session
// as it does everywhere; no token when nobody is signed in.
std::unique_ptr<LiveRoomRepository> makeLiveRoomRepository(AppScope &scope);

// A hub on the app's configuration that asks for the active sign-in's token
// at every attempt.
std::unique_ptr<LiveRoomHub> makeLiveRoomHub(AppScope &scope);

// The room of the live class `materialId`: a repository afresh for every
// call and a hub for every start from `scope`, talks on voices from `voice`
// (none: talks fail to start), ducking `volume` while a voice runs.
std::unique_ptr<LiveRoomController> makeLiveRoomController(AppScope &scope, QString materialId,
    PlayerVolume *volume, std::function<std::unique_ptr<TalkVoice>()> voice = {});

} // namespace qv
