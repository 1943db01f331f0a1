#include "sample_backend_process.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace {

const QRegularExpression kListening(QStringLiteral("^Sample backend listening on (http://\\S+)$"));

} // namespace

SampleBackendProcess::SampleBackendProcess(QStringList arguments, std::chrono::milliseconds limit)
{
    m_process.setProgram(QStringLiteral(QV_SAMPLE_BACKEND_EXE));
    m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
    QObject::connect(&m_process, &QProcess::finished, [this] { readLines(); });
    m_process.start();
    const bool started = waitFor(
        [this] {
            for (const QString &line : std::as_const(m_lines)) {
                const QRegularExpressionMatch match = kListening.match(line);
                if (match.hasMatch()) {
                    m_baseUrl = match.captured(1);
                    return true;
                }
            }
            return m_process.state() == QProcess::NotRunning;
        },
        limit);
    if (!started || m_baseUrl.isEmpty())
        fail(QStringLiteral("the sample backend did not start"));
}

SampleBackendProcess::~SampleBackendProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString SampleBackendProcess::takeCode(const QString &phone, std::chrono::milliseconds limit)
{
    const QString prefix = QStringLiteral("one-time code for %1: ").arg(phone);
    QString code;
    const bool found = waitFor(
        [&] {
            for (qsizetype i = 0; i < m_lines.size(); ++i) {
                if (m_lines[i].startsWith(prefix) && !m_takenLines.contains(i)) {
                    m_takenLines.insert(i);
                    code = m_lines[i].mid(prefix.size()).trimmed();
                    return true;
                }
            }
            return false;
        },
        limit);
    if (!found)
        fail(QStringLiteral("no one-time code for %1 appeared").arg(phone));
    return code;
}

bool SampleBackendProcess::waitForLines(
    const std::function<bool(const QString &)> &match, qsizetype count, std::chrono::milliseconds limit)
{
    return waitFor([&] { return std::count_if(m_lines.cbegin(), m_lines.cend(), match) >= count; }, limit);
}

void SampleBackendProcess::readLines()
{
    m_partial += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines.append(QString::fromUtf8(m_partial.left(end)));
        m_partial.remove(0, end + 1);
    }
}

bool SampleBackendProcess::waitFor(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto check = [&] {
        if (done())
            loop.quit();
    };
    const auto output = QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &loop, check);
    const auto finished = QObject::connect(&m_process, &QProcess::finished, &loop, check);
    deadline.start(limit);
    loop.exec();
    QObject::disconnect(output);
    QObject::disconnect(finished);
    return done();
}

void SampleBackendProcess::fail(const QString &what) const
{
    throw std::runtime_error((what + QStringLiteral(":\n") + m_lines.join(u'\n')).toStdString());
}
