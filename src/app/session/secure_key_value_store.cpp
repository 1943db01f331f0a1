/*
 * Reads, writes and deletes single keychain items by running one qtkeychain job per call. Each
 * operation configures its job, awaits it through run and only then looks at the error code.
 * Failures become the store exceptions that KeyValueStore and its callers expect.
 */
#include "session/secure_key_value_store.h"

#include <qt6keychain/keychain.h>

#include <QCoroSignal>

#include <memory>

namespace qv {

namespace {

struct DeleteLater
{
    // Deletion is left to the event loop, because the coroutine may resume while the job is still
    // emitting finished.
    void operator()(QObject *object) const { object->deleteLater(); }
};

template<typename JobType>
using JobPointer = std::unique_ptr<JobType, DeleteLater>;

// Starts `job` and waits for its `finished` signal. The job object is deleted
// later, never from inside its own signal.
QCoro::Task<> run(QKeychain::Job *job)
{
    // Records a finish that happens inside start(); awaiting the signal after it had already fired
    // would never resume.
    bool finished = false;
    const auto connection
        = QObject::connect(job, &QKeychain::Job::finished, job, [&finished] { finished = true; });
    job->start();
    if (!finished)
        co_await qCoro(job, &QKeychain::Job::finished);
    // The lambda refers to a local of this coroutine, so it is disconnected before that local goes
    // away.
    QObject::disconnect(connection);
}

} // namespace

QString SecureKeyValueStore::defaultService()
{
    return QStringLiteral("Lumenpad - Quorvel");
}

SecureKeyValueStore::SecureKeyValueStore(QString service) : m_service(std::move(service)) { }

QCoro::Task<std::optional<QString>> SecureKeyValueStore::readItem(QString key)
{
    JobPointer<QKeychain::ReadPasswordJob> job(new QKeychain::ReadPasswordJob(m_service));
    // A job that deleted itself after finishing could not be asked for its error and text below,
    // so the JobPointer owns it instead.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    co_await run(job.get());
    switch (job->error()) {
    case QKeychain::NoError:
        co_return job->textData();
    case QKeychain::EntryNotFound:
        co_return std::nullopt;
    // This must throw rather than return none: only the exception makes KeyValueStore::read mark
    // the key as unread and block later writes to it.
    default:
        throw StoreReadException(
            QStringLiteral("Secure store: %1 unreadable: %2").arg(key, job->errorString()));
    }
}

QCoro::Task<> SecureKeyValueStore::writeItem(QString key, std::optional<QString> value)
{
    if (!value) {
        JobPointer<QKeychain::DeletePasswordJob> job(new QKeychain::DeletePasswordJob(m_service));
        job->setAutoDelete(false);
        job->setInsecureFallback(false);
        job->setKey(key);
        co_await run(job.get());
        // A missing entry counts as deleted, so deleting twice succeeds.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            throw StoreWriteException(QStringLiteral("Secure store: ") + key
                + QStringLiteral(" not deleted: ") + job->errorString());
        co_return;
    }
    JobPointer<QKeychain::WritePasswordJob> job(new QKeychain::WritePasswordJob(m_service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(*value);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        throw StoreWriteException(
            QStringLiteral("Secure store: ") + key + QStringLiteral(" not written: ") + job->errorString());
}

} // namespace qv
