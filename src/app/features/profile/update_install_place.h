#pragma once

#include <QString>

#include <optional>

namespace qv {

// Where this program is installed per user: the folder above the "bin"
// folder that holds `executablePath` ("~/.local/share/quorvel" for
// "~/.local/share/quorvel/bin/lumenpad-quorvel"); none when the program is
// not in a "bin" folder (a build folder, say).
std::optional<QString> updateInstallRootOf(const QString &executablePath);

// Whether the app may swap the install at `root` for a new one: not under
// "/usr" (the system's packages own that), the folder is this user's, and
// a file can be made beside it, where the old install goes aside.
bool canReplaceInstall(const QString &root);

} // namespace qv
