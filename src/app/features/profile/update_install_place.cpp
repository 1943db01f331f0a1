/*
 * Finds the install folder from the program's path and tests whether it can be swapped, using its
 * location, its owner and a real attempt to write beside it.
 */
#include "features/profile/update_install_place.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <unistd.h>

namespace qv {

std::optional<QString> updateInstallRootOf(const QString &executablePath)
{
    const QFileInfo program(executablePath);
    const QDir bin = program.absoluteDir();
    if (executablePath.isEmpty() || bin.dirName() != QLatin1String("bin"))
        return std::nullopt;
    QDir root = bin;
    // "/opt/app/bin/app" gives "/opt/app"; "/bin/app" gives none, because its parent is the root.
    if (!root.cdUp() || root.isRoot())
        return std::nullopt;
    return QDir::cleanPath(root.absolutePath());
}

bool canReplaceInstall(const QString &root)
{
    const QString path = QDir::cleanPath(root);
    // The trailing slash keeps a sibling such as "/usrdata" from matching.
    if (path == QLatin1String("/usr") || path.startsWith(QLatin1String("/usr/")))
        return false;
    const QFileInfo info(path);
    if (!info.isDir() || info.ownerId() != ::getuid())
        return false;
    // The probe is made and removed at once, under a name nobody can guess.
    QTemporaryFile probe(info.absolutePath() + QLatin1String("/.qv-update-XXXXXX"));
    return probe.open();
}

} // namespace qv
