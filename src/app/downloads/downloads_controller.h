#pragma once

#include "downloads/download_record.h"
#include "downloads/offline_server.h"
#include "downloads/offline_store.h"
#include "session/sign_in.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace qv {

class KeyValueStore;
class StudyApi;

// The signed-in student's offline downloads: the list the screens show,
// starting a download (the backend's offline copy of a lesson), fetching its
// segments with three workers per download, pause, resume, delete, resuming
// downloads that a restart interrupted, and the loopback address a finished
// download plays at. One per app; `setSignIn` moves it to another student,
// which stops the old student's runs and closes the loopback server, so every
// address handed out before stops answering.
class DownloadsController : public QObject, public OfflineCatalog
{
    Q_OBJECT

public:
    struct Dependencies
    {
        // The backend facade of the active sign-in.
        std::function<std::shared_ptr<StudyApi>()> api;
        // Fetches the segments (no token of ours goes with them).
        QNetworkAccessManager *http = nullptr;
        // Keeps the content keys.
        KeyValueStore *keys = nullptr;
        // The offline root folder.
        OfflineStore::Root root;
        // The longest wait for data of one segment.
        std::chrono::milliseconds idle = std::chrono::seconds(30);
        // How long `remove` waits for a running download to stop.
        std::chrono::milliseconds stopWait = std::chrono::seconds(5);
    };

    using QObject::QObject;
    ~DownloadsController() override;

    // Everything must outlive this object.
    void use(Dependencies dependencies);
    // The signed-in student (none: nobody): a new, unloaded state.
    void setSignIn(const std::optional<SignIn> &signIn);

    bool loaded() const { return m_loaded; }
    // Why the student's downloads could not be read; the list is then empty.
    std::optional<QString> loadError() const { return m_loadError; }
    // Sorted by title without case.
    QList<DownloadRecord> list() const;

    // Reads the student's downloads once per student and resumes those a
    // restart interrupted.
    void ensureLoaded();
    // Reads them again (after a failed read).
    void reload();

    // Asks the backend for the offline copy, makes its folder and starts
    // fetching. Completes once the first run has started. Throws
    // std::logic_error("Not signed in.") without a student, and whatever the
    // backend or the store throws. A run of the same material still ending
    // is waited for first, so two runs never write into one folder.
    QCoro::Task<> start(QString materialId, QString rendition);
    void pause(const QString &materialId);
    void resume(const QString &materialId);
    // Completes when folder, key and record are gone.
    QCoro::Task<> remove(QString materialId);
    // The loopback address of a download's playlist. Throws
    // OfflineStoreException when the server cannot listen.
    QString playUrl(const DownloadRecord &record);
    bool running(const QString &materialId) const { return m_running.contains(materialId); }

    std::shared_ptr<const OfflineStore> currentStore() const override { return m_store; }
    std::optional<DownloadRecord> record(const QString &materialId) const override;

Q_SIGNALS:
    // The list, `loaded` or `loadError` changed.
    void changed();
    // A run of this material ended (finished, paused, failed or stopped).
    void runEnded(const QString &materialId);

private:
    struct Run;
    QCoro::Task<> run(QString materialId);
    QCoro::Task<> worker(std::shared_ptr<Run> run);
    void update(int generation, const DownloadRecord &record);
    void put(const DownloadRecord &record);
    QCoro::Task<> waitForRun(QString materialId, std::optional<std::chrono::milliseconds> limit);

    Dependencies m_deps;
    std::shared_ptr<OfflineStore> m_store;
    std::unique_ptr<OfflineServer> m_server;
    QMap<QString, DownloadRecord> m_records;
    bool m_loaded = false;
    bool m_loading = false;
    std::optional<QString> m_loadError;
    int m_generation = 0;
    QSet<QString> m_running;
    QSet<QString> m_stopping;
};

} // namespace qv
