#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace qv {

// Where a document went: the file name as saved and a readable name of the
// folder it went to, for the message that confirms the save.
struct SavedFile
{
    QString name;
    std::optional<QString> folder;

    bool operator==(const SavedFile &) const = default;
};

// The saved file that a save dialog's answer `location` names. Document
// provider addresses ("/document/<kind>:<id>") name their folder by the whole
// directory part; plain paths by their last folder. `fallbackName` stands in
// where the location names no file.
SavedFile savedFileAt(const QUrl &location, const QString &fallbackName);

} // namespace qv
