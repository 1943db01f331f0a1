#pragma once

#include <QString>
#include <QStringView>

namespace qv {

// A file name that came from outside (the server, a teacher, another
// student), reduced to something safe to create in a folder of ours: only the
// part after the last "/" or "\", without control characters, trimmed, and
// at most 200 characters (the ending kept). Names that would still address
// something else ("", ".", "..") give `fallback`.
QString safeFileName(QStringView name, const QString &fallback = QStringLiteral("file"));

} // namespace qv
