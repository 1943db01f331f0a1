#include "features/home/home_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "downloads/downloads_controller.h"
#include "features/home/home_rules.h"
#include "features/profile/app_updates.h"
#include "providers.h"
#include "push/home_tab_requests.h"
#include "router.h"
#include "session/dismissed_policies.h"
#include "ui/first_frame.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace qv {

HomeController::~HomeController() = default;

void HomeController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.tabRequests) {
        // Only requests made from now on: one made while no home screen was
        // shown came with a route change of its own.
        connect(m_deps.tabRequests, &HomeTabRequests::requested, this, [this](int, int tab) { go(tab); });
    }
    if (m_deps.data) {
        connect(&m_deps.data->myConsents(), &Query::changed, this, &HomeController::updateGate);
        connect(m_deps.data, &DataProviders::badgeChanged, this, &HomeController::badgeChanged);
        // The badge's sources are asked as the screen appears.
        m_deps.data->myInbox();
        m_deps.data->unreadComments();
    }
    if (m_deps.dismissed)
        connect(m_deps.dismissed, &DismissedPolicies::changed, this, &HomeController::updateGate);
    updateGate();
    Q_EMIT badgeChanged();
}

HomeController::Dependencies HomeController::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    return {.tabRequests = &services.homeTabs(),
        .data = &services.data(),
        .dismissed = &services.dismissedPolicies(),
        .offerUpdate
        = [&updates = services.updates()](QQuickItem *screen) { updates.offerUpdateOnOpen(screen); },
        .loadDownloads = [&downloads = services.downloads()] { downloads.ensureLoaded(); },
        .brand = app.scope().brand()};
}

void HomeController::askFirstScreen(StudentApp &app)
{
    const QList<RoutedPage> &pages = app.router()->pages();
    if (pages.size() != 1 || !pages.first().match || pages.first().match->route.page != u"HomeScreen"
        || home::clampTab(pages.first().arguments.value(QStringLiteral("tab")).toInt()) != 0)
        return;
    DataProviders &data = app.services().data();
    // First the tab's own lists, which its first screen waits for (the
    // answers come back in this order), then the screen's gate and badge,
    // the tab's other values, and the to-do list and the streak and exam
    // cards beside them.
    data.myTests();
    data.myCourses();
    data.myConsents();
    data.myInbox();
    data.unreadComments();
    data.myLiveClasses();
    data.myAccount();
    data.myChatSettings();
    data.myChats();
    data.myAssignments();
    data.myStreak();
    data.myExams();
}

void HomeController::setRouteTab(int tab)
{
    if (!m_routeTab) {
        m_routeTab = tab;
        m_tab = home::clampTab(tab);
        m_visited = 1u << m_tab;
        Q_EMIT routeTabChanged();
        Q_EMIT tabChanged();
        return;
    }
    // The same route value again changes nothing, so a tab chosen by a tap
    // stays current.
    if (*m_routeTab == tab)
        return;
    m_routeTab = tab;
    Q_EMIT routeTabChanged();
    go(tab);
}

bool HomeController::isVisited(int tab) const
{
    return tab >= 0 && tab < home::tabCount && (m_visited & (1u << tab));
}

QList<bool> HomeController::visited() const
{
    QList<bool> flags;
    for (int tab = 0; tab < home::tabCount; ++tab)
        flags.append(isVisited(tab));
    return flags;
}

int HomeController::notificationsBadge() const
{
    return m_deps.data ? m_deps.data->notificationsBadge() : 0;
}

void HomeController::go(int tab)
{
    m_tab = home::clampTab(tab);
    m_visited |= 1u << m_tab;
    Q_EMIT tabChanged();
}

void HomeController::putOff()
{
    if (m_gate && m_gateCanPutOff && m_deps.dismissed)
        m_deps.dismissed->dismiss(*m_gate);
}

void HomeController::updateGate()
{
    // While the consents load or failed to load there is no gate.
    const std::optional<QList<MyConsent>> consents
        = m_deps.data ? m_deps.data->myConsents().value() : std::nullopt;
    const std::optional<home::ConsentGateChoice> choice = consents
        ? home::consentGate(*consents, m_deps.dismissed ? m_deps.dismissed->keys() : QSet<QString>())
        : std::nullopt;
    const bool before = m_gate.has_value();
    const QString beforeKey = m_gate ? DismissedPolicies::keyOf(*m_gate) : QString();
    const bool beforePutOff = m_gateCanPutOff;
    m_gate = choice ? std::optional(choice->consent) : std::nullopt;
    m_gateCanPutOff = choice && choice->canPutOff;
    if (before != m_gate.has_value() || beforePutOff != m_gateCanPutOff
        || (m_gate && DismissedPolicies::keyOf(*m_gate) != beforeKey))
        Q_EMIT gateChanged();
}

void HomeController::startAfterFirstFrame(QQuickItem *screen)
{
    if (!screen || m_started || m_waitingForFrame)
        return;
    m_waitingForFrame = true;
    m_screen = screen;
    const auto watch = [this](QQuickWindow *window) {
        if (!window)
            return false;
        const QPointer<HomeController> self = this;
        afterFirstFrame(*window, [self] {
            if (self)
                self->firstFrameShown();
        });
        return true;
    };
    if (watch(screen->window()))
        return;
    // Made before it was placed in a window: waits for the window.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection
        = connect(screen, &QQuickItem::windowChanged, this, [watch, connection](QQuickWindow *window) {
              if (watch(window))
                  disconnect(*connection);
          });
}

void HomeController::firstFrameShown()
{
    if (m_started)
        return;
    m_started = true;
    // Each piece checks that the screen is still there: it is, as long as
    // this controller lives.
    const QPointer<HomeController> self = this;
    if (m_deps.offerUpdate)
        m_deps.offerUpdate(m_screen);
    if (self && m_deps.loadDownloads)
        m_deps.loadDownloads();
}

} // namespace qv
