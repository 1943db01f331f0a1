#pragma once

#include "api/push_target.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace qv {

// Lists that must be asked again before a target's screen opens or when a
// message arrives.
enum class PushRefresh {
    Inbox,
    UnreadComments,
    Chats,
    Certificates,
    News,
    Gallery,
    Shorts,
    // The video request list and every single video request.
    VideoRequests,
    Lectures,
    // The live tests running now.
    LiveTestNow,
};

// What showing one PushTarget does: the one action table for push messages,
// inbox items and home banners.
struct PushAction
{
    enum class Kind {
        // Go to `route` (the home screen, "/" or "/?tab=n"), replacing the
        // pages, then ask the home screen for `tab`.
        Tab,
        // Push `route` unless it is already the current location.
        Push,
        // Push `route` when the student is enrolled in course `id` (or the
        // course list cannot be had), else Tab 0.
        Course,
        // Open `link` outside the app.
        Link,
        // Ask the live-test controller to open live test `id`.
        LiveTest,
    };

    Kind kind = Kind::Tab;
    int tab = 0;
    QString route;
    QString id;
    QUrl link;
    // Asked again first.
    QList<PushRefresh> refresh;

    bool operator==(const PushAction &) const = default;
};

// The action of `target`; `live` when the message or item announced a live
// class (a lesson then opens its live screen). Ids go into paths encoded as
// one path segment and into queries as query components; a link whose address
// is not https, or carries user information, goes home.
PushAction pushAction(const PushTarget &target, bool live = false);

// "/" for tab 0, else "/?tab=" and the number.
QString homeTabRoute(int tab);

// `text` encoded as a URI query component: a blank becomes "+", everything
// but letters, digits and "-._~" is percent-encoded (a plus as "%2B"). The
// one way the app writes query values; matchRoute reads them back.
QString queryComponent(const QString &text);

} // namespace qv
