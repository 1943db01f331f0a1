/*
 * Runs the downloads of the signed-in student and keeps their records in memory and in the store.
 * Starting one fetches its description, creates its folder and launches a run, in which three
 * workers take segment numbers from one shared counter until the list ends or a stop is asked for.
 * Stopping is cooperative: ids in m_stopping and a changed m_generation are looked at between
 * segments, and runEnded tells waiters that a run has left m_running. Coroutines outlive sign-in
 * changes and even the controller, so after a suspension they check a QPointer and, where student
 * state is touched, the generation.
 */
#include "downloads/downloads_controller.h"

#include "api/bounded_fetch.h"
#include "api/live_models.h"
#include "api/remote_exceptions.h"
#include "api/study_api.h"
#include "downloads/offline_playlist.h"
#include "downloads/segment_fetch.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>

#include <QCoroSignal>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcDownloads, "qv.downloads", QtWarningMsg)

namespace qv {

// One pass of the workers over a download; shared by its three workers.
struct DownloadsController::Run
{
    QString materialId;
    int generation = 0;
    std::shared_ptr<const OfflineStore> store;
    QStringList urls;
    // Index of the next segment to hand out; it may pass the end of urls when workers find nothing
    // left.
    qsizetype next = 0;
    // Counts segment files present, both those found at the start and those fetched since, so it
    // is independent of next.
    qint64 done = 0;
    DownloadRecord record;
    // The first failure among the workers, rethrown by run once all three have ended.
    std::exception_ptr failure;
};

DownloadsController::~DownloadsController()
{
    // Tasks still running see another generation and end quietly.
    ++m_generation;
}

void DownloadsController::use(Dependencies dependencies)
{
    m_deps = std::move(dependencies);
}

void DownloadsController::setSignIn(const std::optional<SignIn> &signIn)
{
    // Outdates every coroutine begun for the previous student: they compare the number they
    // captured and leave the new student's records alone.
    ++m_generation;
    // m_running is not cleared here, because those runs are still unwinding; each takes its own id
    // out when it ends.
    for (const QString &id : std::as_const(m_running))
        m_stopping.insert(id);
    if (m_server)
        m_server->close();
    m_server.reset();
    m_store.reset();
    if (signIn) {
        m_store = std::make_shared<OfflineStore>(
            m_deps.root, OfflineStore::ownerOf(signIn->coachingCode, signIn->studentId), *m_deps.keys);
    }
    m_records.clear();
    m_loaded = false;
    m_loading = false;
    m_loadError.reset();
    Q_EMIT changed();
}

QList<DownloadRecord> DownloadsController::list() const
{
    QList<DownloadRecord> records = m_records.values();
    // The map yields records in id order and the sort is stable, so titles differing only in case,
    // such as "Algebra" and "algebra", keep a steady order by id.
    std::stable_sort(records.begin(), records.end(), [](const DownloadRecord &a, const DownloadRecord &b) {
        return a.title.toLower() < b.title.toLower();
    });
    return records;
}

std::optional<DownloadRecord> DownloadsController::record(const QString &materialId) const
{
    const auto found = m_records.constFind(materialId);
    if (found == m_records.cend())
        return std::nullopt;
    return *found;
}

void DownloadsController::ensureLoaded()
{
    if (m_loaded || m_loading)
        return;
    m_loading = true;
    QMap<QString, DownloadRecord> records;
    // Without a student the list is simply empty and still counts as loaded.
    if (m_store) {
        try {
            for (DownloadRecord record : m_store->load()) {
                // The app stopped while it was downloading.
                if (record.status == DownloadStatus::Downloading)
                    record = record.withStatus(DownloadStatus::Paused, DownloadRecord::offline);
                records.insert(record.materialId, record);
            }
        } catch (const std::exception &error) {
            qCDebug(lcDownloads) << "Downloads unreadable:" << error.what();
            m_loadError = QString::fromUtf8(error.what());
        }
    }
    m_records = records;
    // The flags are settled before changed is emitted, so a slot that calls ensureLoaded again
    // returns at once.
    m_loaded = true;
    m_loading = false;
    Q_EMIT changed();
    // Iterates over the local map because a run replaces entries in m_records while this loop is
    // going. A pause the student asked for has no "offline" error and is left alone.
    for (const DownloadRecord &record : std::as_const(records)) {
        if (record.pausedOffline() && !record.damaged)
            run(record.materialId);
    }
}

void DownloadsController::reload()
{
    m_loaded = false;
    m_loadError.reset();
    ensureLoaded();
}

QCoro::Task<> DownloadsController::start(QString materialId, QString rendition)
{
    const QPointer<DownloadsController> self(this);
    if (!m_store)
        throw std::logic_error("Not signed in.");
    OfflineStore::folderName(materialId); // refuses an empty id before asking
    ensureLoaded();
    const int generation = m_generation;
    // The local pointer keeps this student's store alive across the waits, even if setSignIn drops
    // m_store meanwhile.
    const std::shared_ptr<OfflineStore> store = m_store;
    const std::shared_ptr<StudyApi> api = m_deps.api();
    const OfflineVideo video = co_await api->downloadVideo(materialId, rendition);
    if (!self || m_generation != generation)
        co_return;
    // A run of this material that is still ending must not write into the
    // new folder.
    if (m_running.contains(video.materialId)) {
        m_stopping.insert(video.materialId);
        // Waits without a limit, since creating the folder while old workers still write would mix
        // two downloads.
        co_await waitForRun(video.materialId, std::nullopt);
        if (!self || m_generation != generation)
            co_return;
    }
    const DownloadRecord record = DownloadRecord::fromOffline(video);
    co_await store->create(video, record);
    if (!self || m_generation != generation)
        co_return;
    // The record has to be in m_records first: run looks it up there and does nothing for an
    // unknown id.
    put(record);
    run(record.materialId);
}

void DownloadsController::pause(const QString &materialId)
{
    // Only leaves a request. Each worker finishes the segment it is on, then run saves the record
    // as Paused, or as Ready if that was the last one missing.
    if (m_running.contains(materialId))
        m_stopping.insert(materialId);
}

void DownloadsController::resume(const QString &materialId)
{
    run(materialId);
}

QCoro::Task<> DownloadsController::remove(QString materialId)
{
    const QPointer<DownloadsController> self(this);
    if (m_running.contains(materialId)) {
        m_stopping.insert(materialId);
        // Bounded by stopWait, so a stalled segment can't hold up a deletion indefinitely.
        co_await waitForRun(materialId, m_deps.stopWait);
        if (!self)
            co_return;
    }
    if (const std::shared_ptr<OfflineStore> store = m_store)
        co_await store->remove(materialId);
    if (!self)
        co_return;
    // Once the entry is gone, update ignores late reports of a worker, so the row does not come
    // back.
    if (m_records.remove(materialId) > 0)
        Q_EMIT changed();
}

QString DownloadsController::playUrl(const DownloadRecord &record)
{
    // The server is created on first use and dropped by setSignIn, so the next student's first
    // playback makes a new one.
    if (!m_server)
        m_server = std::make_unique<OfflineServer>(*this);
    return m_server->urlFor(record);
}

QCoro::Task<> DownloadsController::waitForRun(
    QString materialId, std::optional<std::chrono::milliseconds> limit)
{
    const QPointer<DownloadsController> self(this);
    QDeadlineTimer deadline(limit ? QDeadlineTimer(*limit) : QDeadlineTimer(QDeadlineTimer::Forever));
    // runEnded fires for any material, so each wake-up checks the set again and waits only for the
    // time left. A negative timeout means no limit.
    while (self && m_running.contains(materialId) && !deadline.hasExpired()) {
        const auto left
            = limit ? std::chrono::milliseconds(deadline.remainingTime()) : std::chrono::milliseconds(-1);
        co_await qCoro(this, &DownloadsController::runEnded, left);
    }
}

void DownloadsController::put(const DownloadRecord &record)
{
    m_records.insert(record.materialId, record);
    Q_EMIT changed();
}

void DownloadsController::update(int generation, const DownloadRecord &record)
{
    // Drops reports from another student's run and for records removed in the meantime; put alone
    // would insert them again.
    if (generation != m_generation || !m_records.contains(record.materialId))
        return;
    put(record);
}

QCoro::Task<> DownloadsController::run(QString materialId)
{
    const QPointer<DownloadsController> self(this);
    if (!m_store || m_running.contains(materialId))
        co_return;
    const std::optional<DownloadRecord> current = record(materialId);
    if (current && current->damaged)
        co_return;
    // Entered before the first suspension, so a second call for the same id returns above. A stop
    // request left from earlier is cleared, or the workers would quit immediately.
    m_running.insert(materialId);
    m_stopping.remove(materialId);
    auto state = std::make_shared<Run>();
    state->materialId = materialId;
    state->generation = m_generation;
    state->store = m_store;
    try {
        const std::optional<StoredPlaylist> playlist = current ? m_store->playlist(materialId) : std::nullopt;
        if (current && playlist) {
            state->urls = segmentUrls(playlist->playlist);
            // Progress is recounted from the files on disk, because the saved count can lag
            // behind. With 4 of 10 files present the run starts at 40% and has 6 to fetch.
            for (qsizetype i = 0; i < state->urls.size(); ++i) {
                if (QFileInfo::exists(m_store->segmentFile(materialId, i)))
                    ++state->done;
            }
            DownloadRecord running = current->with(state->done, DownloadStatus::Downloading);
            // with keeps the old error, and a leftover "offline" would make a later pause by the
            // student look like a wait for the network.
            running.error.reset();
            state->record = running;
            update(state->generation, running);
            // QCoro tasks start when called, so all three are at work before the first is awaited.
            // Awaiting each one means no worker is left when the outcome is judged.
            auto first = worker(state);
            auto second = worker(state);
            auto third = worker(state);
            co_await first;
            co_await second;
            co_await third;
            if (state->failure)
                std::rethrow_exception(state->failure);
            // After a change of student the outcome is neither shown nor saved.
            if (self && state->generation == m_generation) {
                // Reaching this point without a failure means either that the segments ran out or
                // that a stop was asked for; the count tells which. 10 of 10 ends as Ready, 7 of
                // 10 as Paused.
                const bool complete = state->done >= state->urls.size();
                const DownloadRecord ended = state->record.with(
                    state->done, complete ? DownloadStatus::Ready : DownloadStatus::Paused);
                update(state->generation, ended);
                state->store->save(ended);
            }
        }
    } catch (const std::exception &error) {
        if (self && state->generation == m_generation && current) {
            // A segment longer than any can be is the server's fault, not
            // the connection's: waiting for the network would not mend it.
            const bool network = (dynamic_cast<const SegmentFetchException *>(&error) != nullptr
                                     || dynamic_cast<const NetworkException *>(&error) != nullptr)
                && dynamic_cast<const AnswerTooLargeException *>(&error) == nullptr;
            // A network failure is stored as an offline pause, which ensureLoaded resumes by
            // itself at the next load; a Failed record waits for the student to retry. The done
            // count is kept in both cases.
            const DownloadRecord ended = network
                ? state->record.withStatus(DownloadStatus::Paused, DownloadRecord::offline)
                : state->record.withStatus(DownloadStatus::Failed, QString::fromUtf8(error.what()));
            update(state->generation, ended);
            try {
                state->store->save(ended);
            } catch (const std::exception &) {
                // The run must end and leave the running set whatever happens.
            }
        }
    }
    if (!self)
        co_return;
    // The id leaves the set before the signal goes out, because waitForRun checks the set when it
    // wakes.
    m_running.remove(materialId);
    m_stopping.remove(materialId);
    Q_EMIT runEnded(materialId);
}

QCoro::Task<> DownloadsController::worker(std::shared_ptr<Run> run)
{
    const QPointer<DownloadsController> self(this);
    try {
        while (self && !m_stopping.contains(run->materialId) && run->generation == m_generation) {
            // Reading and advancing happen with no suspension between them, so two workers never
            // get the same index.
            const qsizetype index = run->next++;
            if (index >= run->urls.size())
                co_return;
            const QString file = run->store->segmentFile(run->materialId, index);
            // Files already present were counted by run before the workers started, so they are
            // skipped without touching done.
            if (QFileInfo::exists(file))
                continue;
            co_await fetchSegment(*m_deps.http, QUrl(run->urls[index]), file, m_deps.idle);
            // The shared record is replaced right after the wait and holds the progress of all
            // three workers, not just this one.
            run->record = run->record.with(++run->done, run->record.status);
            if (!self)
                co_return;
            update(run->generation, run->record);
            // Saves on 10, 20, 30 and so on to spare the disk; a count lost in between is
            // recovered from the files at the next run. The saved status is still Downloading,
            // which is how a load recognises an interrupted download.
            if (run->done % 10 == 0)
                run->store->save(run->record);
        }
    } catch (...) {
        // The exception is kept rather than thrown, so run can wait for the other two workers,
        // which carry on. Later failures are dropped in favour of the first.
        if (!run->failure)
            run->failure = std::current_exception();
    }
}

} // namespace qv
