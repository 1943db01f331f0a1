#pragma once

#include "routing/route_table.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>

namespace qv {

class SessionController;

// One page on the router's stack.
struct RoutedPage
{
    int key = 0; // unique for the run, so a view can tell pages apart
    QString location; // as navigated to, query included
    std::optional<RouteMatch> match; // none: no route has this location
    // What the page's screen is built with (see `pageArguments`).
    QVariantMap arguments;
};

// The app's one router: a stack of pages reached by path. Every navigation
// runs the redirect first; a change of "someone is signed in" runs it again
// for the page on top. A view (RouterView.qml) mirrors `pages` in a StackView.
class Router : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString location READ location NOTIFY pagesChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY pagesChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)

public:
    // Redirects in a row before a navigation gives up on an error page.
    static constexpr int redirectLimit = 5;

    // Starts at `initialLocation`, redirected. `sessions` must outlive the
    // router.
    explicit Router(SessionController &sessions, const QString &initialLocation = QStringLiteral("/"),
        QObject *parent = nullptr);

    // The location of the page on top.
    QString location() const;
    const QList<RoutedPage> &pages() const { return m_pages; }
    bool canPop() const { return m_pages.size() > 1; }
    bool signedIn() const { return m_signedIn; }

    // Replaces the whole stack with the page of `location`.
    Q_INVOKABLE void go(const QString &location, const QVariant &extra = {});
    // Puts the page of `location` on top of the stack.
    Q_INVOKABLE void push(const QString &location, const QVariant &extra = {});
    // Puts the page of `location` in place of the page on top (a fresh copy
    // of a screen, so a page can start over).
    Q_INVOKABLE void replace(const QString &location, const QVariant &extra = {});
    // Puts the screen of `location` on top with `arguments` as its values
    // instead of the route's own, and without the redirect: how a screen
    // opens another one as a page of its own (the sign-in screen over a
    // signed-in student, to add a coaching). A location that matches no
    // route does nothing.
    Q_INVOKABLE void pushScreen(const QString &location, const QVariantMap &arguments);
    // Closes the page on top; does nothing when it is the only one.
    Q_INVOKABLE void pop();
    // Back from the page on top: the page underneath, or `fallback` (the
    // screen's own place to go back to) when the page is the only one.
    Q_INVOKABLE void back(const QString &fallback = QStringLiteral("/"));

    // The pages for QML: a list of maps with "key", "location", "page" (the
    // screen's type name, "" for an unknown location), "wrapper" ("none",
    // "wide", "wideFull", "wideFullOnDesk") and "arguments".
    Q_INVOKABLE QVariantList pageList() const;

    // A page holding work that leaving would lose (an answer not handed in)
    // holds `go`, which would drop it: `go` then asks the page instead
    // (`leaveAsked`), and the page goes on with `go` once it has let go.
    // Pushes leave the page where it is, and its own Back is its own
    // affair; a page that is gone holds nothing. A change of sign-in is
    // never held.
    Q_INVOKABLE void holdLeaving(QObject *page);
    Q_INVOKABLE void releaseLeaving(QObject *page);

Q_SIGNALS:
    void pagesChanged();
    void signedInChanged();
    // `go` to `location` waits for `page`, which holds leaving.
    void leaveAsked(QObject *page, const QString &location);

private:
    enum class Mode { Go, Push, Replace };
    void navigate(const QString &location, const QVariant &extra, Mode mode);
    void onSessionsChanged();
    QStringList storedCoachingCodes() const;

    SessionController *m_sessions;
    bool m_signedIn;
    QList<RoutedPage> m_pages;
    int m_nextKey = 1;
    QPointer<QObject> m_leaveHolder;
};

} // namespace qv
