#pragma once

#include "media_records.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QAudioInput;
class QMediaCaptureSession;
class QMediaRecorder;
class QTemporaryDir;

namespace qv {

// Records the student's spoken answer from the microphone.
class VoiceRecorder
{
public:
    virtual ~VoiceRecorder() = default;

    // Whether the app may record from the microphone.
    virtual QCoro::Task<bool> allowed() = 0;
    // Starts a new recording (a recording in progress is dropped).
    virtual QCoro::Task<> start() = 0;
    // Ends the recording and hands it over; none when nothing was recorded.
    virtual QCoro::Task<std::optional<RecordedClip>> stop() = 0;
    // Ends the recording without handing it over.
    virtual QCoro::Task<> cancel() = 0;
};

// Records through Qt Multimedia (GStreamer on Linux): AAC-LC at 64 kbit/s,
// 44.1 kHz, mono, in an MPEG-4 audio container, into "ielts-<ms>.m4a" in a
// folder of its own that only this user can read. `stop` reads the file and
// deletes it, `cancel` deletes it, and the folder goes with this object.
// A platform without an AAC encoder, or a recorder that fails, makes `start`
// or `stop` throw MediaDeviceFailure with the platform's description.
class DeviceVoiceRecorder : public QObject, public VoiceRecorder
{
    Q_OBJECT

public:
    struct Options
    {
        // Where the private folder is made; the system's temporary folder
        // when empty.
        QString temporaryRoot;
        // The moment now in milliseconds since the epoch, for file names.
        std::function<qint64()> now;
    };

    explicit DeviceVoiceRecorder(Options options = {});
    ~DeviceVoiceRecorder() override;

    // A desktop asks no permission to record: whether a microphone answers
    // shows when the recording starts.
    QCoro::Task<bool> allowed() override;
    QCoro::Task<> start() override;
    QCoro::Task<std::optional<RecordedClip>> stop() override;
    QCoro::Task<> cancel() override;

private:
    // Stops the recorder and waits until it has finished the file. False
    // when this object went away meanwhile.
    QCoro::Task<bool> finish();
    void removeFile() const;

    Options m_options;
    // Declared before the recorder: the folder and its files go last.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QAudioInput> m_input;
    std::unique_ptr<QMediaRecorder> m_recorder;
    QString m_path;
    bool m_recording = false;
    std::optional<QString> m_failure;
};

} // namespace qv
