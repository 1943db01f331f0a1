#include "voice_recorder.h"

#include "media_errors.h"

#include <QAudioInput>
#include <QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>

namespace qv {

namespace {

using namespace std::chrono_literals;

QMediaFormat answerFormat()
{
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    return format;
}

} // namespace

DeviceVoiceRecorder::DeviceVoiceRecorder(Options options)
    : m_options(std::move(options)), m_session(std::make_unique<QMediaCaptureSession>()),
      m_input(std::make_unique<QAudioInput>()), m_recorder(std::make_unique<QMediaRecorder>())
{
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentMSecsSinceEpoch(); };
    // Children too, so that the object tree shows what records.
    m_session->setParent(this);
    m_input->setParent(this);
    m_recorder->setParent(this);
    m_session->setAudioInput(m_input.get());
    m_session->setRecorder(m_recorder.get());
    m_recorder->setMediaFormat(answerFormat());
    m_recorder->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    m_recorder->setAudioBitRate(64000);
    m_recorder->setAudioSampleRate(44100);
    m_recorder->setAudioChannelCount(1);
    connect(m_recorder.get(), &QMediaRecorder::errorOccurred, this,
        [this](QMediaRecorder::Error, const QString &description) { m_failure = description; });
}

DeviceVoiceRecorder::~DeviceVoiceRecorder()
{
    // A recording still running is dropped; the folder removes its file.
    if (m_recorder->recorderState() != QMediaRecorder::StoppedState)
        m_recorder->stop();
    // The recorder leaves the session before the session goes.
    m_recorder.reset();
}

QCoro::Task<bool> DeviceVoiceRecorder::allowed()
{
    co_return true;
}

QCoro::Task<> DeviceVoiceRecorder::start()
{
    QPointer<DeviceVoiceRecorder> self(this);
    if (m_recording) {
        co_await cancel();
        if (!self)
            co_return;
    }
    if (!answerFormat().isSupported(QMediaFormat::Encode))
        throw MediaDeviceFailure(QStringLiteral("No AAC encoder is installed."));
    if (!m_folder) {
        const QString root = m_options.temporaryRoot.isEmpty() ? QDir::tempPath() : m_options.temporaryRoot;
        // QTemporaryDir makes the folder readable by this user alone.
        auto folder
            = std::make_unique<QTemporaryDir>(QDir(root).filePath(QStringLiteral("quorvel-voice-XXXXXX")));
        if (!folder->isValid())
            throw MediaDeviceFailure(folder->errorString());
        m_folder = std::move(folder);
    }
    m_path = m_folder->filePath(QStringLiteral("ielts-%1.m4a").arg(m_options.now()));
    m_failure.reset();
    m_recorder->setOutputLocation(QUrl::fromLocalFile(m_path));
    m_recorder->record();
    while (!m_failure && m_recorder->recorderState() != QMediaRecorder::RecordingState) {
        const auto changed = co_await qCoro(m_recorder.get(), &QMediaRecorder::recorderStateChanged, 10s);
        if (!self)
            co_return;
        if (!changed)
            m_failure = QStringLiteral("The recorder did not start.");
    }
    if (m_failure) {
        const QString failure = *m_failure;
        co_await finish();
        if (self)
            removeFile();
        throw MediaDeviceFailure(failure);
    }
    m_recording = true;
}

QCoro::Task<std::optional<RecordedClip>> DeviceVoiceRecorder::stop()
{
    if (!m_recording)
        co_return std::nullopt;
    m_recording = false;
    const bool finished = co_await finish();
    if (!finished)
        co_return std::nullopt;
    const QString path
        = m_recorder->actualLocation().isLocalFile() ? m_recorder->actualLocation().toLocalFile() : m_path;
    if (path.isEmpty())
        co_return std::nullopt;
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    // A file that cannot be deleted is left to the folder, which goes with
    // this object.
    file.remove();
    if (m_failure)
        throw MediaDeviceFailure(*m_failure);
    if (bytes.isEmpty())
        co_return std::nullopt;
    co_return RecordedClip{bytes};
}

QCoro::Task<> DeviceVoiceRecorder::cancel()
{
    if (!m_recording)
        co_return;
    m_recording = false;
    const bool finished = co_await finish();
    if (finished)
        removeFile();
}

QCoro::Task<bool> DeviceVoiceRecorder::finish()
{
    QPointer<DeviceVoiceRecorder> self(this);
    if (m_recorder->recorderState() != QMediaRecorder::StoppedState)
        m_recorder->stop();
    while (m_recorder->recorderState() != QMediaRecorder::StoppedState) {
        const auto changed = co_await qCoro(m_recorder.get(), &QMediaRecorder::recorderStateChanged, 10s);
        if (!self)
            co_return false;
        if (!changed) {
            m_failure = QStringLiteral("The recorder did not stop.");
            break;
        }
    }
    co_return true;
}

void DeviceVoiceRecorder::removeFile() const
{
    QFile::remove(m_path);
    if (m_recorder->actualLocation().isLocalFile())
        QFile::remove(m_recorder->actualLocation().toLocalFile());
}

} // namespace qv
