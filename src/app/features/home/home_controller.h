#pragma once

#include "api/consent_models.h"
#include "brand.h"
#include "uses_app.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariant>

#include <functional>
#include <optional>

class QQuickItem;

namespace qv {

class DataProviders;
class DismissedPolicies;
class HomeTabRequests;
class StudentApp;

// The home screen's state: which of the five tabs shows (from the route, a
// tab request from anywhere in the app, or a tap), which tabs were visited
// (built once, then kept), the consent gate in front of everything while a
// consent waits for an answer, the notifications badge of "Me", and the
// background work started once after the screen's first frame.
//
// Made by HomeScreen.qml with the route's tab, it takes its dependencies
// from the app when completed; tests call `use`.
class HomeController : public QObject, public UsesApp<HomeController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE(<QQuickItem>)
    // The route's tab as given (any whole number). The first value picks the
    // starting tab; a later different value switches to it.
    Q_PROPERTY(int routeTab READ routeTab WRITE setRouteTab NOTIFY routeTabChanged)
    // The tab shown, 0..4.
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    // One flag per tab: shown at least once since the screen was made.
    Q_PROPERTY(QList<bool> visited READ visited NOTIFY tabChanged)
    Q_PROPERTY(int notificationsBadge READ notificationsBadge NOTIFY badgeChanged)
    // The side navigation's title and mark: the brand's display name and
    // mark picture (none when the brand has no mark).
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString logo READ logo CONSTANT)
    // The consent gate: shown instead of the tabs while a consent holds the
    // app; "Not now" only when `gateCanPutOff`.
    Q_PROPERTY(bool gateShown READ gateShown NOTIFY gateChanged)
    Q_PROPERTY(bool gateCanPutOff READ gateCanPutOff NOTIFY gateChanged)
    // The consent the gate asks about (a MyConsent), or nothing.
    Q_PROPERTY(QVariant gateConsent READ gateConsent NOTIFY gateChanged)

public:
    struct Dependencies
    {
        // Tab requests from anywhere in the app.
        HomeTabRequests *tabRequests = nullptr;
        // The consents and the notifications badge.
        DataProviders *data = nullptr;
        // The policies put off in this run.
        DismissedPolicies *dismissed = nullptr;
        // Started once after the first frame, in this order, each only
        // while the screen is still there: the offer of a newer build and
        // the loading of saved downloads. Either may be empty. The offer
        // takes the screen it asks over.
        std::function<void(QQuickItem *screen)> offerUpdate;
        std::function<void()> loadDownloads;
        Brand brand = Brand::builtIn();
    };

    using QObject::QObject;
    ~HomeController() override;

    // The pointers must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    // When `app` opens on the home screen's Today tab, asks the values its
    // first screen shows (the screen's own, the Today tab's and, in the
    // desktop layout, the sidebar's), so that they travel while the screen
    // is built rather than after: a value asked once is held, and the
    // screen's controllers find it under way or there.
    static void askFirstScreen(StudentApp &app);

    int routeTab() const { return m_routeTab.value_or(0); }
    void setRouteTab(int tab);
    int tab() const { return m_tab; }
    bool isVisited(int tab) const;
    QList<bool> visited() const;
    int notificationsBadge() const;
    QString title() const { return m_deps.brand.displayName; }
    QString logo() const { return m_deps.brand.markUrl().toString(); }
    bool gateShown() const { return m_gate.has_value(); }
    bool gateCanPutOff() const { return m_gate && m_gateCanPutOff; }
    QVariant gateConsent() const { return m_gate ? QVariant::fromValue(*m_gate) : QVariant(); }
    const std::optional<MyConsent> &gate() const { return m_gate; }

    // Shows `tab` (clamped to 0..4) and marks it visited; the selection of
    // the navigation bars, the sidebar and the Today tab's links.
    Q_INVOKABLE void go(int tab);
    // "Not now" on a gate that allows it: puts the consent off for the run.
    Q_INVOKABLE void putOff();
    // Starts the background work once `screen` has drawn its first frame.
    Q_INVOKABLE void startAfterFirstFrame(QQuickItem *screen);
    // The first frame is on screen: runs the background work, once.
    void firstFrameShown();

Q_SIGNALS:
    void routeTabChanged();
    void tabChanged();
    void badgeChanged();
    void gateChanged();

private:
    void updateGate();

    Dependencies m_deps;
    std::optional<int> m_routeTab;
    int m_tab = 0;
    quint32 m_visited = 1;
    std::optional<MyConsent> m_gate;
    bool m_gateCanPutOff = false;
    bool m_started = false;
    bool m_waitingForFrame = false;
    QPointer<QQuickItem> m_screen;
};

} // namespace qv
