#pragma once

#include "media_records.h"
#include "photo_ladder.h"

#include <QCoroTask>

#include <optional>

namespace qv {

class FileDialogs;

// Lets the student pick a photo or a PDF file to attach or upload.
class MediaPicker
{
public:
    virtual ~MediaPicker() = default;

    // A photo of at most `maxBytes`. `camera` asks for the camera where
    // there is one. None when the student cancelled. Throws PickFailure when
    // the photo cannot be read or brought under the limit, or is far too
    // large to read; MediaDeviceFailure when the file cannot be read.
    virtual QCoro::Task<std::optional<PickedFile>> pickPhoto(
        bool camera, qint64 maxBytes = PhotoLadder::defaultMaxBytes)
        = 0;
    // One PDF file with its name; none when cancelled. Throws as above.
    virtual QCoro::Task<std::optional<PickedFile>> pickPdf() = 0;
};

// Picks through the desktop's open dialog. A photo that does not fit as it
// is goes down the photo ladder (photo_shrink.h) in a background thread.
class DeviceMediaPicker : public MediaPicker
{
public:
    // `dialogs` must outlive this object.
    explicit DeviceMediaPicker(FileDialogs &dialogs) : m_dialogs(dialogs) { }

    QCoro::Task<std::optional<PickedFile>> pickPhoto(bool camera, qint64 maxBytes) override;
    QCoro::Task<std::optional<PickedFile>> pickPdf() override;

private:
    FileDialogs &m_dialogs;
};

} // namespace qv
