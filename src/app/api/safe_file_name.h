#pragma once

#include <QString>
#include <QStringView>

namespace qv {

// A file name that came from outside (the server, a teacher, another
// student), reduced to something safe to create in a folder of ours: only the
// part after the last "/" or "\", without control characters or lone
// surrogates, trimmed, and at most 255 bytes of UTF-8 (what Linux allows for
// one name), cut at the end of a whole character with a short ending kept.
// Names that would still address something else ("", ".", "..") give
// `fallback`.
QString safeFileName(QStringView name, const QString &fallback = QStringLiteral("file"));

} // namespace qv
