#pragma once

#include <QByteArray>
#include <QDateTime>

#include <chrono>
#include <optional>

namespace qv {

// The backend's clock as last observed through the "date" header of any
// answer. One offset for the whole process: every client notes it, and the
// attempt timer and live tests read it.
class ServerClock
{
public:
    // Backend clock minus local clock; zero until the first answer.
    static std::chrono::milliseconds offset();
    // The present moment on the backend's clock.
    static QDateTime now(const QDateTime &localNow = QDateTime::currentDateTimeUtc());
    // Takes the offset from one "date" header; a missing or unparsable
    // value leaves the previous offset.
    static void noteDateHeader(
        const QByteArray &value, const QDateTime &localNow = QDateTime::currentDateTimeUtc());
    // Parses the three HTTP-date forms (IMF-fixdate, the obsolete RFC 850
    // form with a two-digit year read as 1900 + year, and asctime).
    static std::optional<QDateTime> parseHttpDate(const QByteArray &value);
    // For tests that need a known start.
    static void reset();
};

} // namespace qv
