/*
 * Turns a push target into a plain PushAction value; nothing is opened or emitted here, so the
 * caller decides when to carry it out. One switch on the target's type picks the kind of action,
 * its route and the lists to ask again, with small helpers filling ids into paths and queries. A
 * target whose id is missing falls back to a tab or to the list screen, so the caller still gets
 * an action it can carry out. No state is kept between calls.
 */
#include "push/push_actions.h"

#include "links/link_rules.h"
#include "routing/route_table.h"

namespace qv {

namespace {

PushAction tab(int number)
{
    PushAction action;
    action.kind = PushAction::Kind::Tab;
    action.tab = number;
    action.route = homeTabRoute(number);
    return action;
}

PushAction push(QString route, QList<PushRefresh> refresh = {})
{
    PushAction action;
    action.kind = PushAction::Kind::Push;
    action.route = std::move(route);
    action.refresh = std::move(refresh);
    return action;
}

// Fits a pattern whose only placeholder comes last: everything after the first colon is taken as
// the placeholder's name, so "/course/:courseId" gives "courseId". A further segment after the
// placeholder would become part of the name.
QString path(const QString &pattern, const QString &id)
{
    const QString name = pattern.section(u':', 1);
    return pathFor(pattern, {{name, id}});
}

// "/base/:id" with the id when there is one, else "/base".
PushAction listOrItem(const std::optional<QString> &id, const QString &list, const QString &item,
    QList<PushRefresh> refresh = {})
{
    return push(id ? path(item, *id) : list, std::move(refresh));
}

} // namespace

QString homeTabRoute(int tab)
{
    return tab == 0 ? QStringLiteral("/") : QStringLiteral("/?tab=") + QString::number(tab);
}

QString queryComponent(const QString &text)
{
    // The encoding writes a blank as "%20" and a real plus as "%2B", so the replacement touches
    // blanks alone: "a b+c" becomes "a+b%2Bc". A percent sign in the text is already "%25" by
    // then, so a literal "%20" stays apart as "%2520".
    return QString::fromLatin1(QUrl::toPercentEncoding(text).replace("%20", "+"));
}

PushAction pushAction(const PushTarget &target, bool live)
{
    const std::optional<QString> &id = target.targetId;
    using T = PushActionType;
    using R = PushRefresh;
    switch (target.type) {
    case T::Home:
    case T::Store:
        return tab(0);
    case T::Course: {
        if (!id)
            return tab(0);
        // A kind of its own, because enrolment has to be checked before the route is pushed; the
        // route travels along for that moment.
        PushAction action;
        action.kind = PushAction::Kind::Course;
        action.id = *id;
        action.route = path(QStringLiteral("/course/:courseId"), *id);
        return action;
    }
    case T::Lesson:
        if (!id)
            return tab(0);
        return push(
            path(live ? QStringLiteral("/live/:materialId") : QStringLiteral("/material/:materialId"), *id));
    case T::Tests:
        return tab(2);
    case T::Notifications:
        return push(QStringLiteral("/notifications"));
    case T::Link: {
        // Strict parsing leaves a malformed address invalid, where the default mode would try to
        // repair it.
        const QUrl address(target.url.value_or(QString()), QUrl::StrictMode);
        if (!isPlainHttpsAddress(address))
            return tab(0);
        PushAction action;
        action.kind = PushAction::Kind::Link;
        action.link = address;
        return action;
    }
    case T::Chat:
        return listOrItem(id, QStringLiteral("/chats"), QStringLiteral("/chat/:chatId"));
    case T::Challenge:
        return id ? push(path(QStringLiteral("/challenge/:dropId"), *id)) : tab(0);
    case T::Leaderboard:
        return listOrItem(id, QStringLiteral("/challenges"), QStringLiteral("/challenges/:id"));
    case T::Rewards:
        return push(QStringLiteral("/rewards"));
    case T::Assignment:
        return listOrItem(id, QStringLiteral("/assignments"), QStringLiteral("/assignments/:id"));
    case T::Coupons:
        return push(QStringLiteral("/coupons"));
    case T::Certificate:
        return push(id ? QStringLiteral("/certificates?id=") + queryComponent(*id) + QStringLiteral("&open=1")
                       : QStringLiteral("/certificates"),
            {R::Certificates});
    case T::News:
        return listOrItem(id, QStringLiteral("/news"), QStringLiteral("/news/:postId"), {R::News});
    case T::Gallery:
        return listOrItem(id, QStringLiteral("/gallery"), QStringLiteral("/gallery/:albumId"), {R::Gallery});
    case T::Short:
        return listOrItem(id, QStringLiteral("/shorts"), QStringLiteral("/shorts/:shortId"), {R::Shorts});
    case T::VideoRequest:
        return listOrItem(
            id, QStringLiteral("/video-requests"), QStringLiteral("/video-requests/:id"), {R::VideoRequests});
    case T::Lecture:
        return push(id ? QStringLiteral("/lectures?id=") + queryComponent(*id) : QStringLiteral("/lectures"),
            {R::Lectures});
    case T::LiveTest: {
        if (!id)
            return tab(2);
        PushAction action;
        action.kind = PushAction::Kind::LiveTest;
        action.id = *id;
        return action;
    }
    }
    // Reached only by a type value that no case above handles.
    return tab(0);
}

} // namespace qv
