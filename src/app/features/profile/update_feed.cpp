/*
 * Judges one update answer without keeping any state: status, JSON shape, build and address are
 * checked in turn, and only an answer that passes them all has its build compared with ours.
 */
#include "features/profile/update_feed.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace qv {

UpdateFeedReading readUpdateFeed(int status, const QByteArray &body, int ourBuild)
{
    const UpdateFeedReading unavailable;
    if (status != 200)
        return unavailable;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return unavailable;
    const QJsonObject feed = document.object();

    const QJsonValue build = feed.value(QLatin1String("build"));
    if (!build.isNull() && !build.isUndefined() && !build.isDouble())
        return unavailable;
    // Kept as a double because a JSON number may exceed the range of int. A feed build of 42.9
    // becomes 42, so our build 42 is up to date.
    const double feedBuild = build.isDouble() ? std::trunc(build.toDouble()) : 0.0;

    const QJsonValue url = feed.value(QLatin1String("url"));
    if (!url.isNull() && !url.isUndefined() && !url.isString())
        return unavailable;
    // A missing `url` becomes an empty address, which QUrl reports as not valid.
    const QUrl download(url.toString(), QUrl::StrictMode);
    // Checked before the builds: an address we would never fetch makes the
    // whole answer unusable, whatever build it names.
    if (!download.isValid() || download.scheme() != QLatin1String("https"))
        return unavailable;

    if (double(ourBuild) >= feedBuild)
        return {UpdateCheck::UpToDate, {}};
    return {UpdateCheck::Available, download};
}

} // namespace qv
