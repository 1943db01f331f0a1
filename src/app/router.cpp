/*
 * Keeps a stack of pages and rebuilds part of it on each navigation. Go, push and replace all end
 * in `navigate`, which follows redirects until the location settles, builds one page with its
 * arguments, then clears, trims or just extends the stack. `pushScreen` takes a shorter way, with
 * no redirect and the caller's own arguments. The signed-in flag is a cached copy, so a session
 * change that leaves it alone can be told from one that must judge the top page again.
 */
#include "router.h"

#include "routing/redirect_rules.h"
#include "routing/route_arguments.h"
#include "session/session_controller.h"

namespace qv {
namespace {

// The path the redirect judges: the one routes match on. A location that is
// no app path matches nothing; its text before any query stands in.
QString pathOf(const QString &location)
{
    if (const std::optional<QString> path = routePath(location))
        return *path;
    return location.section(QLatin1Char('?'), 0, 0);
}

QString wrapperName(PageWrapper wrapper)
{
    switch (wrapper) {
    case PageWrapper::None:
        return QStringLiteral("none");
    case PageWrapper::Wide:
        return QStringLiteral("wide");
    case PageWrapper::WideFull:
        return QStringLiteral("wideFull");
    case PageWrapper::WideFullOnDesk:
        return QStringLiteral("wideFullOnDesk");
    }
    // Reached only by a value outside the enum; with no default case, a compiler can warn when a
    // new wrapper is not handled above.
    return QStringLiteral("none");
}

} // namespace

Router::Router(SessionController &sessions, const QString &initialLocation, QObject *parent)
    : QObject(parent), m_sessions(&sessions), m_signedIn(sessions.signedIn())
{
    // Connected before the first navigation, since that one may already open a stored coaching and
    // so change the sessions.
    connect(m_sessions, &SessionController::changed, this, &Router::onSessionsChanged);
    navigate(initialLocation, {}, Mode::Go);
}

QString Router::location() const
{
    return m_pages.isEmpty() ? QString() : m_pages.last().location;
}

void Router::go(const QString &location, const QVariant &extra)
{
    if (m_leaveHolder) {
        Q_EMIT leaveAsked(m_leaveHolder, location);
        return;
    }
    navigate(location, extra, Mode::Go);
}

void Router::holdLeaving(QObject *page)
{
    // There is one holder at a time: a later page takes the hold over from an earlier one.
    m_leaveHolder = page;
}

void Router::releaseLeaving(QObject *page)
{
    // Only the current holder can let go, so a page that leaves late cannot undo the hold of a
    // newer one.
    if (m_leaveHolder == page)
        m_leaveHolder = nullptr;
}

void Router::push(const QString &location, const QVariant &extra)
{
    navigate(location, extra, Mode::Push);
}

void Router::replace(const QString &location, const QVariant &extra)
{
    navigate(location, extra, Mode::Replace);
}

void Router::pushScreen(const QString &location, const QVariantMap &arguments)
{
    RoutedPage page;
    page.match = matchRoute(location);
    if (!page.match)
        return;
    page.key = m_nextKey++;
    page.location = location;
    page.arguments = arguments;
    m_pages.append(page);
    Q_EMIT pagesChanged();
}

void Router::pop()
{
    if (!canPop())
        return;
    m_pages.removeLast();
    Q_EMIT pagesChanged();
}

void Router::back(const QString &fallback)
{
    // With a single page left this is a `go`, so a page that holds leaving is asked first.
    if (canPop())
        pop();
    else
        go(fallback);
}

QVariantList Router::pageList() const
{
    QVariantList list;
    for (const RoutedPage &page : m_pages) {
        list.append(QVariantMap{
            {QStringLiteral("key"), page.key},
            {QStringLiteral("location"), page.location},
            {QStringLiteral("page"), page.match ? page.match->route.page : QString()},
            {QStringLiteral("wrapper"),
                wrapperName(page.match ? page.match->route.wrapper : PageWrapper::None)},
            {QStringLiteral("arguments"), page.arguments},
        });
    }
    return list;
}

QStringList Router::storedCoachingCodes() const
{
    QStringList codes;
    for (const SignIn &signIn : m_sessions->sessions().signIns)
        codes.append(signIn.coachingCode);
    return codes;
}

void Router::navigate(const QString &location, const QVariant &extra, Mode mode)
{
    // Read once, so every pass of the loop judges by the same codes even if opening a coaching
    // changes the sessions meanwhile.
    const QStringList storedCodes = storedCoachingCodes();

    QString target = location;
    bool gaveUp = false;
    // Signed in, "/store/x" becomes "/" on the first pass and the second pass ends the loop. Five
    // redirects are followed; a sixth gives up.
    for (int redirects = 0;; ++redirects) {
        const Redirect redirect = redirectFor(pathOf(target), m_signedIn, storedCodes);
        if (redirect.openCoaching) {
            // Not awaited: the home page shows whichever coaching was active
            // until the switch lands.
            m_sessions->open(*redirect.openCoaching);
        }
        if (!redirect.goTo)
            break;
        if (redirects == redirectLimit) {
            gaveUp = true;
            break;
        }
        target = *redirect.goTo;
    }

    RoutedPage page;
    page.key = m_nextKey++;
    page.location = target;
    // A page without a match still goes on the stack, so a view can show an error there and
    // `location` stays truthful.
    if (!gaveUp)
        page.match = matchRoute(target);
    if (page.match)
        page.arguments = pageArguments(*page.match, m_signedIn, extra);

    // Replacing on an empty stack simply adds the page.
    if (mode == Mode::Go)
        m_pages.clear();
    else if (mode == Mode::Replace && !m_pages.isEmpty())
        m_pages.removeLast();
    m_pages.append(page);
    Q_EMIT pagesChanged();
}

void Router::onSessionsChanged()
{
    const bool signedIn = m_sessions->signedIn();
    // Switching or adding a coaching while signed in ends here and leaves the stack alone.
    if (signedIn == m_signedIn)
        return;
    // Updated before the signal and the redirect, which both read it.
    m_signedIn = signedIn;
    Q_EMIT signedInChanged();

    const QString current = location();
    // Only a top page the new state does not allow is left, and the whole stack goes with it:
    // signing out on "/subject/7" leads to "/welcome".
    if (redirectFor(pathOf(current), m_signedIn, storedCoachingCodes()).goTo) {
        // Another sign-in's page holds nothing of this one.
        m_leaveHolder = nullptr;
        navigate(current, {}, Mode::Go);
    }
}

} // namespace qv
