/*
 * Turns one course of a coaching's store into the values a QML page binds to. Nothing derived is
 * cached: the getters look the store query up through `storeQuery`, find the course by its id and
 * make their text on the spot. One `changed` signal therefore serves all properties, and it fires
 * when the code, the course id or the language changes and when the followed store or the
 * student's courses change. Until `use` has supplied a store and a code is set, the page counts as
 * loading.
 */
#include "store_course_controller.h"

#include "api/course_models.h"
#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "data/query.h"
#include "features/store/store_catalog.h"
#include "features/store/store_rules.h"
#include "providers.h"
#include "session/session_controller.h"
#include "ui/kit_format.h"

namespace qv {

StoreCourseController::~StoreCourseController() = default;

void StoreCourseController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    if (m_deps.myCourses)
        m_coursesConnection
            = connect(m_deps.myCourses, &Query::changed, this, &StoreCourseController::changed);
    // Picks up a code that was set before the dependencies came, and emits `changed` even when
    // there is still no store.
    follow();
}

StoreCourseController::Dependencies StoreCourseController::dependenciesFrom(StudentApp &app)
{
    // The lambdas below capture these plain pointers, so the catalog and the session controller
    // have to outlive their use by this controller.
    StoreCatalog *stores = &app.services().stores();
    SessionController *sessions = &app.scope().sessions();
    return {
        .store = [stores](const QString &code) -> QueryOf<Store> & { return stores->store(code); },
        .myCourses = &app.services().data().myCourses(),
        .activeCoaching = [sessions]() -> std::optional<QString> {
            if (const std::optional<SignIn> active = sessions->active())
                return active->coachingCode;
            return std::nullopt;
        },
    };
}

void StoreCourseController::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    follow();
}

void StoreCourseController::setCourseId(const QString &courseId)
{
    if (courseId == m_courseId)
        return;
    m_courseId = courseId;
    Q_EMIT changed();
}

void StoreCourseController::setLanguage(const QString &language)
{
    const Language next = languageNamed(language);
    if (next == m_language)
        return;
    m_language = next;
    Q_EMIT changed();
}

void StoreCourseController::follow()
{
    // The old store is let go first; otherwise a change in the previous coaching's store would
    // still signal this page. On the first call the connection is empty and this does nothing.
    disconnect(m_storeConnection);
    if (QueryOf<Store> *store = storeQuery())
        m_storeConnection = connect(store, &Query::changed, this, &StoreCourseController::changed);
    Q_EMIT changed();
}

QueryOf<Store> *StoreCourseController::storeQuery() const
{
    // Without a code the catalog isn't asked at all, so it makes no entry for the empty code.
    if (!m_deps.store || m_code.isEmpty())
        return nullptr;
    return &m_deps.store(m_code);
}

bool StoreCourseController::loading() const
{
    const QueryOf<Store> *store = storeQuery();
    // A refresh over a store already held doesn't count as loading, so its content can stay on the
    // page.
    return !store || (store->loading() && !store->hasValue());
}

ErrorInfo StoreCourseController::error() const
{
    const QueryOf<Store> *store = storeQuery();
    // While a retry runs, the earlier error is hidden; it comes back only if the query has failed
    // once loading ends.
    if (!store || store->loading() || !store->failed())
        return {};
    return ErrorInfo::from(store->error());
}

std::optional<StoreCourse> StoreCourseController::course() const
{
    const QueryOf<Store> *store = storeQuery();
    if (!store || !store->value())
        return std::nullopt;
    // An id the store doesn't list ends in nullopt, just as a store without a value does, and the
    // text getters turn both into "".
    for (const StoreCourse &course : store->value()->courses) {
        if (course.id == m_courseId)
            return course;
    }
    return std::nullopt;
}

QString StoreCourseController::title() const
{
    const std::optional<StoreCourse> shown = course();
    return shown ? shown->title : QString();
}

QString StoreCourseController::subject() const
{
    const std::optional<StoreCourse> shown = course();
    return shown ? shown->subject.value_or(QString()) : QString();
}

QString StoreCourseController::description() const
{
    const std::optional<StoreCourse> shown = course();
    return shown ? shown->description.value_or(QString()) : QString();
}

QString StoreCourseController::thumbnailUrl() const
{
    const std::optional<StoreCourse> shown = course();
    return shown ? shown->thumbnailUrl.value_or(QString()) : QString();
}

QString StoreCourseController::accessText() const
{
    const std::optional<StoreCourse> shown = course();
    return shown ? qv::accessText(m_language, *shown) : QString();
}

QString StoreCourseController::percentOffText() const
{
    const std::optional<StoreCourse> shown = course();
    return shown ? qv::percentOffText(m_language, *shown) : QString();
}

QString StoreCourseController::priceText() const
{
    const std::optional<StoreCourse> shown = course();
    return shown ? priceLabel(m_language, *shown) : QString();
}

QString StoreCourseController::mrpText() const
{
    const std::optional<StoreCourse> shown = course();
    // A price of 400 with an mrp of 500 gives the text for 500; a price of 500 with the same mrp
    // gives "".
    if (!shown || !shown->mrp || shown->price >= *shown->mrp)
        return {};
    return formatRupees(*shown->mrp);
}

QString StoreCourseController::coachingName() const
{
    const QueryOf<Store> *store = storeQuery();
    if (!store || !store->value())
        return m_code;
    return store->value()->coachingName.value_or(m_code);
}

bool StoreCourseController::free() const
{
    const std::optional<StoreCourse> shown = course();
    // A price of 0 counts as free even without the flag, the same test by which `priceLabel`
    // chooses "Free".
    return shown && (shown->free || shown->price <= 0);
}

bool StoreCourseController::owned() const
{
    if (!m_deps.myCourses)
        return false;
    // With no `activeCoaching` function the code is compared with nullopt, which equals no code,
    // so nothing counts as owned.
    return ownedInStore(
        m_deps.activeCoaching ? m_deps.activeCoaching() : std::nullopt, m_code, m_deps.myCourses->value())
        .contains(m_courseId);
}

bool StoreCourseController::canPay() const
{
    const QueryOf<Store> *store = storeQuery();
    return store && store->value() && store->value()->canPay;
}

void StoreCourseController::retry()
{
    if (QueryOf<Store> *store = storeQuery())
        store->refresh();
}

} // namespace qv
