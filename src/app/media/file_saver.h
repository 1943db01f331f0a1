#pragma once

#include "saved_file.h"

#include <QByteArray>
#include <QCoroTask>

#include <optional>

namespace qv {

class FileDialogs;

// Saves a document the app holds in memory (a certificate, a receipt) where
// the student chooses.
class FileSaver
{
public:
    virtual ~FileSaver() = default;

    // Asks where to save `bytes` of type `mimeType`, suggesting `fileName`,
    // and writes them there. None when the student cancelled; a failure to
    // write is thrown (MediaDeviceFailure).
    virtual QCoro::Task<std::optional<SavedFile>> save(QByteArray bytes, QString fileName, QString mimeType)
        = 0;
};

// Saves through the desktop's save dialog.
class DeviceFileSaver : public FileSaver
{
public:
    // `dialogs` must outlive this object.
    explicit DeviceFileSaver(FileDialogs &dialogs) : m_dialogs(dialogs) { }

    QCoro::Task<std::optional<SavedFile>> save(QByteArray bytes, QString fileName, QString mimeType) override;

private:
    FileDialogs &m_dialogs;
};

} // namespace qv
