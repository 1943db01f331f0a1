#pragma once

#include "media_records.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QTemporaryDir;
struct _GstElement;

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

// Records through GStreamer: AAC-LC at 64 kbit/s, 44.1 kHz, mono, in an
// MPEG-4 audio file "ielts-<ms>.m4a" in a folder of its own that only this
// user can read. `stop` reads the file and deletes it, `cancel` deletes it,
// and the folder goes with this object. A machine without an AAC encoder, a
// microphone that cannot be opened, or a pipeline that fails makes `start`
// or `stop` throw MediaDeviceFailure with GStreamer's description.
//
// (Qt Multimedia's recorder of Qt 6.4 is not used: it ignores the bit rate,
// and a recording started soon after its capture session was made stays
// silent.)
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
        // The audio source as a GStreamer description; the desktop's default
        // microphone ("autoaudiosrc") when empty.
        QString source;
    };

    explicit DeviceVoiceRecorder(Options options = {});
    ~DeviceVoiceRecorder() override;

    // A desktop asks no permission to record: whether a microphone answers
    // shows when the recording starts.
    QCoro::Task<bool> allowed() override;
    QCoro::Task<> start() override;
    QCoro::Task<std::optional<RecordedClip>> stop() override;
    QCoro::Task<> cancel() override;

    // The AAC encoder this machine has, by GStreamer element name; "" when
    // there is none.
    static QString aacEncoder();

private:
    // Ends the pipeline at once and removes the recording's file.
    void discard();

    Options m_options;
    // Declared before the pipeline: the folder and its files go last.
    std::unique_ptr<QTemporaryDir> m_folder;
    _GstElement *m_pipeline = nullptr;
    QString m_path;
};

} // namespace qv
