#pragma once

#include <QByteArray>
#include <QDateTime>

#include <chrono>
#include <functional>
#include <optional>

namespace qv {

// The backend's clock as last observed through the "date" header of an
// answer. The app has one for the whole process (`shared`): every client
// notes it, and the attempt timer and live tests read it. Tests make their
// own.
class ServerClock
{
public:
    using LocalClock = std::function<QDateTime()>;

    // `local` reads this machine's clock (tests pass one they move by hand).
    explicit ServerClock(LocalClock local = &QDateTime::currentDateTimeUtc) : m_local(std::move(local)) { }

    // The process's clock.
    static ServerClock &shared();

    // Backend clock minus local clock; zero until the first answer.
    std::chrono::milliseconds offset() const { return m_offset; }
    // The present moment on the backend's clock.
    QDateTime now() const { return now(m_local()); }
    QDateTime now(const QDateTime &localNow) const;
    // Takes the offset from one "date" header; a missing or unparsable
    // value leaves the previous offset.
    void noteDateHeader(const QByteArray &value) { noteDateHeader(value, m_local()); }
    void noteDateHeader(const QByteArray &value, const QDateTime &localNow);
    // Parses the three HTTP-date forms (IMF-fixdate, the obsolete RFC 850
    // form with a two-digit year read as 1900 + year, and asctime).
    static std::optional<QDateTime> parseHttpDate(const QByteArray &value);

private:
    LocalClock m_local;
    std::chrono::milliseconds m_offset{0};
};

} // namespace qv
