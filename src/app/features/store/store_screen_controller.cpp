/*
 * Keeps a ready list of cards for one coaching's store and makes it anew whenever something it
 * depends on changes. `follow` ties the controller to the query of the current `storeCode` and
 * then calls `rebuild`, which works out ownership, applies the filter and the search, and emits
 * `changed`. Search, filter, language and course changes go straight to `rebuild`, while a new
 * code or a session change goes through `follow`, because the store itself may be another one. The
 * loading and error states are read from the query directly, not stored.
 */
#include "features/store/store_screen_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/store/store_catalog.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "router.h"
#include "routing/route_table.h"
#include "session/session_controller.h"
#include "ui/kit_format.h"

using namespace Qt::StringLiterals;

namespace qv {

namespace {

constexpr SourceText kStoreOwned
    = QT_TRANSLATE_NOOP3("qv::Store", "Already bought", "pill on a course the student has");

StoreCardRow storeCardOf(const StoreCourse &course, bool owned, Language language)
{
    StoreCardRow row;
    row.id = course.id;
    row.title = course.title;
    row.subject = course.subject.value_or(QString());
    row.description = course.description.value_or(QString());
    row.thumbnailUrl = course.thumbnailUrl.value_or(QString());
    row.owned = owned;
    // Ownership is tested before price, so an owned course shows that it is owned whatever
    // discount it has.
    const bool paid = !course.free && course.price > 0;
    if (owned) {
        row.pill = u"owned"_s;
        row.pillText = textIn(language, "qv::Store", kStoreOwned);
    } else if (paid) {
        row.pillText = percentOffText(language, course);
        // The kind follows the text: a paid course without a known discount gets "" for both, not
        // an "off" pill with no words.
        row.pill = row.pillText.isEmpty() ? QString() : u"off"_s;
    } else {
        row.pill = u"free"_s;
        row.pillText = priceLabel(language, course);
    }
    row.price = priceLabel(language, course);
    // This doesn't depend on the pill: a course with price 0 and mrp 500 is labelled free and
    // still carries 500 as its list price.
    if (course.mrp && course.price < *course.mrp)
        row.listPrice = formatRupees(*course.mrp);
    row.access = accessText(language, course);
    return row;
}

} // namespace

StoreScreenController::StoreScreenController(QObject *parent) : QObject(parent)
{
    // The cards hold finished texts, so a change of language has to make them again.
    followLanguage(this, &StoreScreenController::rebuild);
}

void StoreScreenController::use(Dependencies dependencies)
{
    m_deps = dependencies;
    // When the page has no code of its own, a session change can move `storeCode` to another
    // coaching, so the query must be followed anew and not just read again.
    if (m_deps.sessions)
        connect(m_deps.sessions, &SessionController::changed, this, &StoreScreenController::follow);
    if (m_deps.data)
        connect(&m_deps.data->myCourses(), &Query::changed, this, &StoreScreenController::rebuild);
    follow();
}

StoreScreenController::Dependencies StoreScreenController::dependenciesFrom(StudentApp &app)
{
    return {.stores = &app.services().stores(),
        .data = &app.services().data(),
        .sessions = &app.scope().sessions(),
        .router = app.router()};
}

void StoreScreenController::setCode(const QString &code)
{
    if (m_code == code)
        return;
    m_code = code;
    follow();
}

QString StoreScreenController::storeCode() const
{
    // The page's own code wins; the active sign-in is consulted only when that code is empty.
    if (!m_code.isEmpty() || !m_deps.sessions)
        return m_code;
    const std::optional<SignIn> active = m_deps.sessions->sessions().active();
    return active ? active->coachingCode : QString();
}

QueryOf<Store> *StoreScreenController::storeQuery() const
{
    return m_deps.stores ? &m_deps.stores->store(storeCode()) : nullptr;
}

void StoreScreenController::follow()
{
    // Dropping the previous query keeps a store no longer shown from triggering rebuilds, and
    // keeps repeated calls from stacking connections to the same one.
    disconnect(m_following);
    if (QueryOf<Store> *query = storeQuery())
        m_following = connect(query, &Query::changed, this, &StoreScreenController::rebuild);
    rebuild();
}

QString StoreScreenController::coachingName() const
{
    const QueryOf<Store> *query = storeQuery();
    if (query && query->value() && query->value()->coachingName)
        return *query->value()->coachingName;
    return storeCode();
}

bool StoreScreenController::loading() const
{
    const QueryOf<Store> *query = storeQuery();
    return !query || (query->loading() && !query->hasValue());
}

bool StoreScreenController::hasValue() const
{
    const QueryOf<Store> *query = storeQuery();
    // A value left from before a failed refresh doesn't count here, so this is false whenever the
    // query has failed and `error` has something to report.
    return query && query->hasValue() && !query->failed();
}

ErrorInfo StoreScreenController::error() const
{
    const QueryOf<Store> *query = storeQuery();
    if (!query || !query->failed())
        return {};
    return ErrorInfo::from(query->error());
}

bool StoreScreenController::empty() const
{
    const QueryOf<Store> *query = storeQuery();
    return query && query->value() && query->value()->courses.isEmpty();
}

bool StoreScreenController::signedHere() const
{
    if (!m_deps.sessions)
        return false;
    const QString code = storeCode();
    // Every sign-in is looked at, not just the active one, so this can be true while ownership
    // isn't counted because another coaching is active.
    for (const SignIn &signIn : m_deps.sessions->sessions().signIns) {
        if (signIn.coachingCode == code)
            return true;
    }
    return false;
}

StoreFilter StoreScreenController::filterInForce() const
{
    // The chips show only when something is owned. A `Bought` chosen earlier would otherwise leave
    // an empty list and no chip to change it; the choice stays in `m_filter` and applies again
    // once a course is owned.
    return m_ownsSome ? m_filter : StoreFilter::All;
}

void StoreScreenController::search(const QString &typed)
{
    const QString query = storeQueryOf(typed);
    if (query == m_query)
        return;
    m_query = query;
    rebuild();
}

void StoreScreenController::choose(int filter)
{
    // The numbers follow the order of `StoreFilter`; one outside 0 to 2 is ignored, since the cast
    // would give a value that names no filter.
    if (filter < 0 || filter > 2)
        return;
    m_filter = static_cast<StoreFilter>(filter);
    rebuild();
}

void StoreScreenController::refresh()
{
    if (QueryOf<Store> *query = storeQuery())
        query->refresh();
}

void StoreScreenController::open(const QString &courseId)
{
    if (!m_deps.router)
        return;
    // Uses the ids from the last rebuild, the same set that marked the cards as owned.
    if (m_owned.contains(courseId))
        m_deps.router->push(pathFor(u"/course/:courseId"_s, {{u"courseId"_s, courseId}}));
    else
        m_deps.router->push(pathFor(
            u"/store/:code/course/:courseId"_s, {{u"code"_s, storeCode()}, {u"courseId"_s, courseId}}));
}

void StoreScreenController::signIn()
{
    if (!m_deps.router)
        return;
    m_deps.router->pushScreen(
        u"/welcome"_s, {{u"adding"_s, true}, {u"code"_s, storeCode()}, {u"signUp"_s, false}});
}

void StoreScreenController::rebuild()
{
    const QueryOf<Store> *query = storeQuery();
    std::optional<QString> active;
    if (m_deps.sessions) {
        if (const std::optional<SignIn> signIn = m_deps.sessions->sessions().active())
            active = signIn->coachingCode;
    }
    std::optional<QList<MyCourse>> mine;
    // Courses are taken only when the active coaching is the store's. A failed query counts as
    // having none, even if it still holds an older list.
    if (m_deps.data && active == storeCode()) {
        const QueryOf<QList<MyCourse>> &courses = m_deps.data->myCourses();
        if (!courses.failed())
            mine = courses.value();
    }
    m_owned = ownedInStore(active, storeCode(), mine);
    m_ownsSome = false;
    m_cards.clear();
    if (query && query->value()) {
        const QList<StoreCourse> &courses = query->value()->courses;
        // This must run before the loop below, because `filterInForce` reads `m_ownsSome`. It
        // looks at the whole store, before filter and search, so a search without hits doesn't
        // hide the chips. Owned ids this store doesn't list don't count.
        for (const StoreCourse &course : courses)
            m_ownsSome = m_ownsSome || m_owned.contains(course.id);
        const Language language = currentLanguage();
        for (const StoreCourse &course : storeListing(courses, m_owned, filterInForce())) {
            if (storeCourseMatches(course, m_query))
                m_cards.append(storeCardOf(course, m_owned.contains(course.id), language));
        }
    }
    Q_EMIT changed();
}

} // namespace qv
