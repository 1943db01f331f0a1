#pragma once

#include <QByteArray>
#include <QDateTime>

#include <chrono>
#include <optional>

namespace qv {

// The backend's clock as last observed through the "date" header of an
// answer. The app has one for the whole process (`shared`): every client
// notes it, and the attempt timer and live tests read it. Tests make their
// own.
class ServerClock
{
public:
    // The process's clock.
    static ServerClock &shared();

    // Backend clock minus local clock; zero until the first answer.
    std::chrono::milliseconds offset() const { return m_offset; }
    // The present moment on the backend's clock.
    QDateTime now(const QDateTime &localNow = QDateTime::currentDateTimeUtc()) const;
    // Takes the offset from one "date" header; a missing or unparsable
    // value leaves the previous offset.
    void noteDateHeader(const QByteArray &value, const QDateTime &localNow = QDateTime::currentDateTimeUtc());
    // Parses the three HTTP-date forms (IMF-fixdate, the obsolete RFC 850
    // form with a two-digit year read as 1900 + year, and asctime).
    static std::optional<QDateTime> parseHttpDate(const QByteArray &value);

private:
    std::chrono::milliseconds m_offset{0};
};

} // namespace qv
