/*
 * Keeps one offset in milliseconds between the backend's clock and this machine's, and applies it
 * to local times. A header value is parsed first; when that succeeds, the distance from the local
 * moment to the parsed one replaces the offset, which now() then adds. The parser tries three date
 * layouts in turn and hands the captured pieces to makeUtc, which turns down dates that do not
 * exist.
 */
#include "server_clock.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace qv {

namespace {

// Matches exactly, capitals included: "Nov" gives 11 and "nov" gives 0. Months count from 1, so 0
// is free to mean unknown.
int monthNumber(QStringView name)
{
    // Fixed English names keep the parsing independent of the system's locale.
    static const char *const names[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int i = 0; i < 12; ++i) {
        if (name == QLatin1String(names[i]))
            return i + 1;
    }
    return 0;
}

// The patterns check only the shape of the text, so "31 Feb" or "25:00:00" gets this far and ends
// as no value here.
std::optional<QDateTime> makeUtc(int year, QStringView month, int day, int h, int m, int s)
{
    const int mon = monthNumber(month);
    if (mon == 0)
        return std::nullopt;
    const QDate date(year, mon, day);
    const QTime time(h, m, s);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, QTimeZone::utc());
}

} // namespace

ServerClock &ServerClock::shared()
{
    // Built on the first call; later calls return the same object with the offset it has gathered.
    static ServerClock clock;
    return clock;
}

QDateTime ServerClock::now(const QDateTime &localNow) const
{
    // With an offset of 5000, a local 10:01:00 reads as 10:01:05; a negative offset moves the time
    // back.
    return localNow.addMSecs(m_offset.count());
}

void ServerClock::noteDateHeader(const QByteArray &value, const QDateTime &localNow)
{
    if (value.isEmpty())
        return;
    // msecsTo is positive when the backend is ahead. The new offset replaces the old one and is
    // not averaged with it.
    if (const auto server = parseHttpDate(value))
        m_offset = std::chrono::milliseconds(localNow.msecsTo(*server));
}

std::optional<QDateTime> ServerClock::parseHttpDate(const QByteArray &raw)
{
    const QString value = QString::fromLatin1(raw).trimmed();
    static const QString wkday = QStringLiteral("(?:Mon|Tue|Wed|Thu|Fri|Sat|Sun)");
    static const QString weekday
        = QStringLiteral("(?:Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday)");
    // Adds three capture groups wherever it is inserted, which shifts the numbers of the groups
    // after it.
    static const QString time = QStringLiteral("(\\d{2}):(\\d{2}):(\\d{2})");
    // Sun, 06 Nov 1994 08:49:37 GMT
    static const QRegularExpression fixdate(
        QStringLiteral("^%1, (\\d{2}) ([A-Za-z]{3}) (\\d{4}) %2 GMT$").arg(wkday, time));
    // Sunday, 06-Nov-94 08:49:37 GMT
    static const QRegularExpression rfc850(
        QStringLiteral("^%1, (\\d{2})-([A-Za-z]{3})-(\\d{2}) %2 GMT$").arg(weekday, time));
    // Sun Nov  6 08:49:37 1994
    static const QRegularExpression asctime(
        QStringLiteral("^%1 ([A-Za-z]{3}) ([ \\d]\\d) %2 (\\d{4})$").arg(wkday, time));

    if (const auto m = fixdate.match(value); m.hasMatch()) {
        return makeUtc(m.captured(3).toInt(), m.capturedView(2), m.captured(1).toInt(), m.captured(4).toInt(),
            m.captured(5).toInt(), m.captured(6).toInt());
    }
    if (const auto m = rfc850.match(value); m.hasMatch()) {
        return makeUtc(1900 + m.captured(3).toInt(), m.capturedView(2), m.captured(1).toInt(),
            m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    }
    // The year comes after the time here, so it is group 6. A one-digit day is padded with a
    // space, and " 6" becomes 6.
    if (const auto m = asctime.match(value); m.hasMatch()) {
        return makeUtc(m.captured(6).toInt(), m.capturedView(1), m.captured(2).trimmed().toInt(),
            m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt());
    }
    return std::nullopt;
}

} // namespace qv
