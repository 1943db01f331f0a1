#pragma once

#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

// The real `qv-sample-backend` program, started on a free loopback port for
// end-to-end tests and stopped when this object goes. It reads the program's
// console, where the one-time codes appear.
class SampleBackendProcess
{
public:
    // Starts the program with `arguments` added to "--port 0" and waits until
    // it listens. Throws std::runtime_error with its console output when it
    // does not start.
    explicit SampleBackendProcess(
        QStringList arguments = {}, std::chrono::milliseconds limit = std::chrono::seconds(20));
    ~SampleBackendProcess();
    SampleBackendProcess(const SampleBackendProcess &) = delete;
    SampleBackendProcess &operator=(const SampleBackendProcess &) = delete;

    // e.g. "http://127.0.0.1:41234"
    const QString &baseUrl() const { return m_baseUrl; }

    // The next one-time code printed for `phone` that was not taken yet.
    // Throws std::runtime_error when none comes in time.
    QString takeCode(const QString &phone, std::chrono::milliseconds limit = std::chrono::seconds(10));

    // Waits until `count` of the lines printed so far satisfy `match`; false
    // when they do not come in time.
    bool waitForLines(const std::function<bool(const QString &)> &match, qsizetype count,
        std::chrono::milliseconds limit = std::chrono::seconds(10));

    // Every line the program printed so far.
    const QStringList &lines() const { return m_lines; }

private:
    void readLines();
    // Runs the event loop until `done` holds or the limit passes.
    bool waitFor(const std::function<bool()> &done, std::chrono::milliseconds limit);
    [[noreturn]] void fail(const QString &what) const;

    QProcess m_process;
    QString m_baseUrl;
    QByteArray m_partial;
    QStringList m_lines;
    QSet<qsizetype> m_takenLines;
};
