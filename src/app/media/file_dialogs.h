#pragma once

#include <QCoroTask>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace qv {

// The desktop's file dialogs as the media helpers use them. Each answers the
// chosen file's address, or none when the student cancelled.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // Where to save a file, suggesting `suggestedName`; `nameFilters` as Qt
    // writes them ("PDF files (*.pdf)").
    virtual QCoro::Task<std::optional<QUrl>> askSaveLocation(QString suggestedName, QStringList nameFilters)
        = 0;
    // One existing file to open.
    virtual QCoro::Task<std::optional<QUrl>> askFileToOpen(QStringList nameFilters) = 0;
};

} // namespace qv
