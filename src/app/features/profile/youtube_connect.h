#pragma once

#include "api/profile_models.h"
#include "api/study_api.h"
#include "features/profile/youtube_connector.h"

#include <QCoroTask>

#include <exception>
#include <functional>

namespace qv {

// What the connect sequence tells its caller, which decides what the
// student sees (and whether its screen is still there to show it).
struct YoutubeConnectHooks
{
    // The backend took the code: the YouTube record is asked again.
    std::function<void()> youtubeChanged;
    // After that: "YouTube connected".
    std::function<void()> connected;
    // Google sign-in or the backend failed; the record is left as it was.
    std::function<void(const std::exception_ptr &)> failed;
};

// Connects the student's YouTube account: a code from `connector` for the
// backend's client id (empty when it gave none), handed to the backend.
// True when the backend took it; no code (a cancelled sign-in) gives false
// with nothing said.
QCoro::Task<bool> connectYoutube(
    YoutubeConnector &connector, StudyApiSource api, MyYoutube youtube, YoutubeConnectHooks hooks);

} // namespace qv
