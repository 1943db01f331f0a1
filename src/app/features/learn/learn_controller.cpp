/*
 * Feeds the learning tab from the materials query, the live class query and the study log, whose
 * changes all lead to one rebuild of the models and counts. Search text and limits are stored
 * first and applied by that same rebuild once the dependencies are there. Cards open by pushing
 * routes. Asking a doubt is the one asynchronous path: it checks the chat settings, opens a chat
 * or the chats list, and stays busy until that page has left the router.
 */
#include "features/learn/learn_controller.h"

#include "app.h"
#include "app_services.h"
#include "data/data_providers.h"
#include "features/home/today_rules.h"
#include "features/learn/learn_rules.h"
#include "l10n/language_notifier.h"
#include "providers.h"
#include "router.h"
#include "ui/guarded_run.h"
#include "ui/record_list_model.h"
#include "usage/study_log_controller.h"

#include <QCoroSignal>
#include <QPointer>

#include <algorithm>

namespace qv {

namespace {

// Outside the coroutines: g++ 12 cannot build a string literal's data inside
// a coroutine's body.
QString chatsRoute()
{
    return QStringLiteral("/chats");
}

QString chatRoute(const QString &chatId)
{
    return pathFor(QStringLiteral("/chat/:chatId"), {{QStringLiteral("chatId"), chatId}});
}

} // namespace

LearnController::LearnController(QObject *parent)
    : QObject(parent), m_matches(new RecordListModel(LearnMaterial::staticMetaObject, this)),
      m_recent(new RecordListModel(RecentItem::staticMetaObject, this)),
      m_liveClasses(new RecordListModel(MyLiveClass::staticMetaObject, this))
{
    // The models don't change with the language, but texts built for it do, so bindings are told
    // to read again without a rebuild.
    followLanguage(this, [this] { Q_EMIT changed(); });
}

LearnController::~LearnController() = default;

// `data` must be set, since it is dereferenced here; the log, router, api and clock are each
// checked before use.
void LearnController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
    DataProviders &data = *m_deps.data;
    for (Query *source : std::initializer_list<Query *>{&data.allMaterials(), &data.myLiveClasses()})
        connect(source, &Query::changed, this, &LearnController::rebuild);
    if (m_deps.studyLog)
        connect(m_deps.studyLog, &StudyLogController::changed, this, &LearnController::rebuild);
    rebuild();
}

LearnController::Dependencies LearnController::dependenciesFrom(StudentApp &app)
{
    AppScope *scope = &app.scope();
    // The api is fetched from the scope at each call instead of being stored, so a doubt uses
    // whatever the scope gives at that moment. The scope must outlive this controller.
    return {.data = &app.services().data(),
        .studyLog = &app.services().studyLog(),
        .router = app.router(),
        .api = [scope] { return scope->studyApi(); },
        .clock = &QDateTime::currentDateTime};
}

void LearnController::setMatchLimit(int limit)
{
    if (limit == m_matchLimit)
        return;
    m_matchLimit = limit;
    if (m_deps.data)
        rebuild();
}

void LearnController::setRecentLimit(int limit)
{
    if (limit == m_recentLimit)
        return;
    m_recentLimit = limit;
    if (m_deps.data)
        rebuild();
}

// The text is kept as typed, but matching uses the query made from it; a text that yields the same
// query causes no rebuild.
void LearnController::setSearch(const QString &text)
{
    m_searchText = text;
    const QString query = learn::searchQuery(text);
    if (query == m_query)
        return;
    m_query = query;
    if (m_deps.data)
        rebuild();
}

void LearnController::rebuild()
{
    DataProviders &data = *m_deps.data;
    // Loading, or failed before any answer: nothing yet; a reload keeps the
    // last answer.
    const QList<learn::Pair> pairs
        = learn::flatten(data.allMaterials().value().value_or(QList<CourseWithMaterials>()));
    m_documents = int(learn::documentsCount(pairs));
    m_videos = int(learn::videosCount(pairs));

    const QList<learn::Pair> found = learn::matches(pairs, m_query);
    // Counts every match before the limit cuts the rows: 30 found with a limit of 8 gives a count
    // of 30 and 8 rows.
    m_matchCount = int(found.size());
    QList<LearnMaterial> shown;
    for (qsizetype i = 0; i < found.size() && i < m_matchLimit; ++i)
        shown.append(LearnMaterial::of(found[i].course, found[i].material));
    m_matches->setRecords(shown);

    m_recent->setRecords(
        m_deps.studyLog ? m_deps.studyLog->log().recent.mid(0, m_recentLimit) : QList<RecentItem>());

    const QList<MyLiveClass> live = data.myLiveClasses().value().value_or(QList<MyLiveClass>());
    m_liveClasses->setRecords(live);
    m_liveCount = int(live.size());
    // Emitted once, after all models and counts are set, so a handler never sees new counts beside
    // old rows.
    Q_EMIT changed();
}

QString LearnController::resultsText(int count, const QString &language) const
{
    return learn::resultsText(count, languageNamed(language));
}

QString LearnController::documentsText(int count, const QString &language) const
{
    return learn::documentsText(count, languageNamed(language));
}

QString LearnController::videosText(int count, const QString &language) const
{
    return learn::videosText(count, languageNamed(language));
}

QString LearnController::liveWhen(const QDateTime &startsAt, const QString &language) const
{
    return today::liveWhen(
        startsAt, m_deps.clock ? m_deps.clock() : QDateTime::currentDateTime(), languageNamed(language));
}

void LearnController::openLibrary(const QString &shelf)
{
    if (m_deps.router)
        m_deps.router->push(pathFor(QStringLiteral("/library/:shelf"), {{QStringLiteral("shelf"), shelf}}));
}

void LearnController::openLiveClasses()
{
    if (m_deps.router)
        m_deps.router->push(QStringLiteral("/live-classes"));
}

void LearnController::openMaterial(const QString &materialId, const QString &courseId)
{
    if (m_deps.router)
        m_deps.router->push(learn::materialRoute(materialId, courseId));
}

void LearnController::openLive(const QString &materialId)
{
    if (m_deps.router)
        m_deps.router->push(learn::liveRoute(materialId));
}

void LearnController::askDoubt()
{
    // The run started below is given this same flag, so a second tap during it does nothing.
    if (m_busy || !m_deps.api)
        return;
    runAskDoubt();
}

QCoro::Task<> LearnController::runAskDoubt()
{
    GuardedRun run(this, &LearnController::m_busy, &LearnController::busyChanged);
    try {
        const std::shared_ptr<StudyApi> api = m_deps.api();
        QCoro::Task<MyChatSettings> settingsTask = api->myChatSettings();
        const MyChatSettings settings = co_await std::move(settingsTask);
        // The controller may be destroyed while the answer is awaited, so this is checked before
        // its members are touched again.
        if (!run.alive())
            co_return;
        // All three must hold; one false flag leads to the chats list instead of a doubt chat.
        if (!(settings.available && settings.rulesAccepted && settings.doubtsOn)) {
            // The chats list says why chat is closed or asks for its rules.
            const QString chats = chatsRoute();
            co_await pushAndWait(chats);
        } else {
            QCoro::Task<ChatSummary> doubtsTask = api->openMyDoubts();
            const ChatSummary doubts = co_await std::move(doubtsTask);
            if (!run.alive())
                co_return;
            // Asks for the chat list again before the chat is shown, so that the list can take in
            // the chat just opened.
            m_deps.data->myChats().refresh();
            const QString chat = chatRoute(doubts.id);
            // Waiting here keeps the run going while the chat page is open, so `run.end()` comes
            // only after it has closed.
            co_await pushAndWait(chat);
        }
    } catch (...) {
        if (run.alive())
            Q_EMIT failed(ErrorInfo::from(std::current_exception()));
    }
    run.end();
}

// Pushes a location and finishes once that page is gone. `location` is a reference, so the caller
// must keep the string alive while it awaits.
QCoro::Task<> LearnController::pushAndWait(const QString &location)
{
    // The router may be destroyed during the wait; the QPointer then turns null and ends the loop.
    const QPointer<Router> router = m_deps.router;
    if (!router)
        co_return;
    const auto topKey = [&router] { return router->pages().isEmpty() ? 0 : router->pages().last().key; };
    // The top page's key is compared before and after the push: 4 then 5 means page 5 is new,
    // while 4 then 4 means there is no new page.
    const int before = topKey();
    router->push(location);
    const int key = topKey();
    // Nothing was pushed (the page is on top already): nothing to wait for.
    if (key == before)
        co_return;
    const auto open = [&router, key] {
        const QList<RoutedPage> &pages = router->pages();
        // Searches the whole stack, so a further page pushed on top doesn't count as closing this
        // one.
        return std::any_of(
            pages.cbegin(), pages.cend(), [key](const RoutedPage &page) { return page.key == key; });
    };
    // `pagesChanged` also fires for other pages, hence the loop. The router is tested first
    // because `open` dereferences it.
    while (router && open())
        co_await qCoro(router.data(), &Router::pagesChanged);
}

} // namespace qv
