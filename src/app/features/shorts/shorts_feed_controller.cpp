/*
 * Decides what the shorts feed shows and which page is current. rebuild() is the centre: it merges
 * the query's shorts, a separately loaded short named by id (the lead) and local changes into one
 * list, picks the view from it and hands the ids to the page model. Query changes, a new id, the
 * end of a lead's loading and a changed short all lead back to it. use() must run before the other
 * calls that reach the dependencies.
 */
#include "features/shorts/shorts_feed_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/query.h"
#include "features/shorts/my_shorts_controller.h"
#include "features/shorts/short_ids_model.h"
#include "features/shorts/shorts_feed_rules.h"
#include "features/shorts/shorts_sound.h"
#include "providers.h"
#include "session/app_lifecycle.h"
#include "ui/kit_language.h"
#include "widgets/coaching_name.h"

#include <algorithm>

namespace qv {

ShortsFeedController::ShortsFeedController(QObject *parent)
    : ShortFeedLink(parent), m_pages(new ShortIdsModel(this))
{ }

ShortsFeedController::~ShortsFeedController() = default;

void ShortsFeedController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    // Each feed starts from the run's choice; only this feed's toggle
    // changes it afterwards.
    m_muted = !m_deps.sound->on();
    Q_EMIT mutedChanged();
    connect(&m_deps.shorts->state(), &Query::changed, this, &ShortsFeedController::rebuild);
    if (m_deps.lifecycle) {
        // The state is read once here because the signal tells only of later changes.
        m_foreground = m_deps.lifecycle->state() == AppLifecycle::State::Resumed;
        connect(m_deps.lifecycle, &AppLifecycle::stateChanged, this, [this] {
            const bool foreground = m_deps.lifecycle->state() == AppLifecycle::State::Resumed;
            // States other than Resumed count alike, so a move between two of them announces
            // nothing.
            if (foreground == m_foreground)
                return;
            m_foreground = foreground;
            Q_EMIT changed();
        });
    }
    rebuild();
}

ShortsFeedController::Dependencies ShortsFeedController::dependenciesFrom(StudentApp &app)
{
    AppServices &services = app.services();
    AppScope &scope = app.scope();
    // The api and the label are looked up at each call, so a later sign-in or language is picked
    // up. `scope` is held by reference and must outlive the feed.
    return {
        .shorts = &services.myShorts(),
        .sound = &services.shortsSound(),
        .lifecycle = &scope.lifecycle(),
        .api = [&scope] { return scope.studyApi(); },
        .coachingLabel = [&scope] { return coachingNameOf(scope.activeSignIn(), currentLanguage()); },
    };
}

void ShortsFeedController::setShortId(const QString &shortId)
{
    if (shortId == m_shortId)
        return;
    m_shortId = shortId;
    Q_EMIT shortIdChanged();
    // An id set before use() waits for the rebuild at the end of use().
    if (m_deps.shorts)
        rebuild();
}

int ShortsFeedController::activeIndex() const
{
    // -1 matches no page, so none is active in the background or outside the pager.
    return m_foreground && m_view == View::Pager ? m_currentIndex : -1;
}

void ShortsFeedController::rebuild()
{
    QueryOf<std::optional<ShortsPage>> &feed = m_deps.shorts->state();
    // The value stays while the feed is asked again and after a failed ask.
    const ShortsPage *held = feed.value() && *feed.value() ? &**feed.value() : nullptr;
    const QList<MyShort> heldItems = held ? held->items : QList<MyShort>();
    const bool named = !m_shortId.isEmpty();
    const bool namedHeld = named
        && std::any_of(
            heldItems.cbegin(), heldItems.cend(), [&](const MyShort &item) { return item.id == m_shortId; });
    // The lead is asked for only once the feed is held and lacks it. The error check matters
    // because loadLead() ends in a rebuild, which would otherwise ask again at once, endlessly.
    if (named && held && !namedHeld && !m_lead && !m_leadError)
        loadLead();

    m_shown = shownShorts(m_lead, heldItems, m_overrides);
    const bool waitingForLead = named && !namedHeld && !m_lead && !m_leadError;
    View view = View::Empty;
    m_error = {};
    // A failed ask shows only when nothing is held; otherwise the shorts already there stay in
    // view.
    if (!held && feed.failed()) {
        view = View::Failed;
        m_error = ErrorInfo::from(feed.error());
    } else if (held || feed.loading()) {
        if (!held || waitingForLead) {
            view = View::Loading;
        } else if (!m_shown.isEmpty()) {
            view = View::Pager;
        } else if (named && m_leadError) {
            // Reached only with no shorts to show: a lead that failed beside a filled feed still
            // gives the pager.
            view = View::LeadFailed;
            m_error = ErrorInfo::from(m_leadError);
        }
    }
    m_view = view;

    QStringList ids;
    ids.reserve(m_shown.size());
    for (const MyShort &item : std::as_const(m_shown))
        ids.append(item.id);
    // The start page is chosen once, when the pager first appears. Later rebuilds keep the
    // reader's place.
    if (m_view == View::Pager && !m_pagerMade) {
        m_pagerMade = true;
        m_startIndex = firstShortPage(m_shown, m_shortId);
        m_currentIndex = m_startIndex;
    }
    // A shrunken list pulls the index back: index 4 with 3 ids left becomes 2, and an empty list
    // gives 0.
    m_currentIndex = std::clamp(m_currentIndex, 0, std::max(0, int(ids.size()) - 1));
    m_pages->setIds(ids);
    Q_EMIT changed();
    Q_EMIT shortsChanged();
}

QCoro::Task<> ShortsFeedController::loadLead()
{
    // Rebuilds that come while the request runs call this again, and this check keeps it to one
    // request.
    if (m_leadLoading)
        co_return;
    m_leadLoading = true;
    // The controller can go while the request is awaited, so `self` is checked before any member
    // is touched again.
    const QPointer<ShortsFeedController> self = this;
    const QString shortId = m_shortId;
    std::optional<MyShort> lead;
    std::exception_ptr failure;
    try {
        // The local shared pointer keeps the api alive until the answer comes.
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<MyShort> pending = api->myShort(shortId);
        lead = co_await std::move(pending);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    m_leadLoading = false;
    m_lead = std::move(lead);
    // Null after a success, so exactly one of the lead and its error is set when rebuild() looks.
    m_leadError = failure;
    rebuild();
}

void ShortsFeedController::pageShown(int index)
{
    // A repeated report of the current page stops here and can't ask for more shorts again.
    if (index < 0 || index >= m_shown.size() || index == m_currentIndex)
        return;
    m_currentIndex = index;
    Q_EMIT changed();
    if (loadsMoreShortsAt(index, int(m_shown.size())))
        m_deps.shorts->loadMore();
}

void ShortsFeedController::retry()
{
    m_deps.shorts->state().refresh();
}

std::optional<MyShort> ShortsFeedController::shortById(const QString &shortId) const
{
    for (const MyShort &item : m_shown) {
        if (item.id == shortId)
            return item;
    }
    return std::nullopt;
}

QString ShortsFeedController::authorOf(const MyShort &shortVideo) const
{
    const QueryOf<std::optional<ShortsPage>> &feed = m_deps.shorts->state();
    const std::optional<QString> coachingName
        = feed.value() && *feed.value() ? (*feed.value())->coachingName : std::nullopt;
    return shortAuthor(shortVideo, coachingName, m_deps.coachingLabel ? m_deps.coachingLabel() : QString());
}

void ShortsFeedController::changed(const MyShort &shortVideo)
{
    // Kept by id so that later rebuilds, which start from the query's items again, still have this
    // change to merge in.
    m_overrides.insert(shortVideo.id, shortVideo);
    if (m_lead && m_lead->id == shortVideo.id)
        m_lead = shortVideo;
    // The controller's change rebuilds this feed through its query; a change
    // it leaves out (the feed being asked again) still shows here.
    m_deps.shorts->changed(shortVideo);
    rebuild();
}

void ShortsFeedController::toggleSound()
{
    m_muted = !m_muted;
    // The shared setting holds "on", the opposite of `m_muted`; a feed reads it in use().
    m_deps.sound->setOn(!m_muted);
    Q_EMIT mutedChanged();
}

} // namespace qv
