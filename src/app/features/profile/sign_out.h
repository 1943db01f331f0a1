#pragma once

#include "api/study_api.h"
#include "session/sign_in.h"

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <chrono>
#include <functional>

namespace qv {

class Router;
class SessionController;

// What signing out of a coaching uses. Both sign-out buttons (the profile
// tab's and the desktop sidebar's) go through `signOutOf`.
struct SignOutSteps
{
    SessionController *sessions = nullptr;
    Router *router = nullptr;
    // The active sign-in's facade, for ending this device's session.
    StudyApiSource api;
    // How long the backend gets before the sign-out goes on without it.
    std::chrono::milliseconds limit = std::chrono::seconds(5);
    // Calls `fire` once `limit` has passed, unless `context` is gone first;
    // a single-shot timer when not given.
    std::function<void(std::chrono::milliseconds limit, QObject *context, std::function<void()> fire)> after;
};

// Signs `target` out (the student confirmed): ends this device's session at
// the backend, waiting at most the limit and ignoring any failure, then drops
// that coaching's sign-ins (the first remaining one becomes active when the
// target was). When no sign-in is left and `screen` still exists, goes to
// "/welcome"; otherwise the screens follow the coaching now active. Never
// throws.
QCoro::Task<> signOutOf(SignOutSteps steps, SignIn target, QPointer<QObject> screen);

} // namespace qv
