#pragma once

// The app's own objects that QML holds in typed properties but that live in
// the library without QML: each named here as a QML type that QML cannot
// create.

#include "push/push_controller.h"
#include "router.h"
#include "session/session_controller.h"

#include <QQmlEngine>

namespace qv {

struct RouterForeign
{
    Q_GADGET
    QML_FOREIGN(qv::Router)
    QML_NAMED_ELEMENT(Router)
    QML_UNCREATABLE("The app has one router: StudentApp.router")
};

struct PushControllerForeign
{
    Q_GADGET
    QML_FOREIGN(qv::PushController)
    QML_NAMED_ELEMENT(PushController)
    QML_UNCREATABLE("The app's push routing: StudentApp.push")
};

struct SignedOutNoticesForeign
{
    Q_GADGET
    QML_FOREIGN(qv::SignedOutNotices)
    QML_NAMED_ELEMENT(SignedOutNotices)
    QML_UNCREATABLE("The app's signed-out notices: StudentApp.signedOutNotices")
};

struct SessionControllerForeign
{
    Q_GADGET
    QML_FOREIGN(qv::SessionController)
    QML_NAMED_ELEMENT(SessionController)
    QML_UNCREATABLE("The app's sign-ins: StudentApp.sessions")
};

} // namespace qv
