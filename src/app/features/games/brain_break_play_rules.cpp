/*
 * Works out which pictures a round needs, where each is fetched from, and when a failed start is
 * replaced by a round made on the device. Picture paths are gathered from the layout's JSON and
 * turned into web addresses, with repeats dropped at both steps. The functions keep no state: the
 * time and the last known brain-break state come in as arguments.
 */
#include "features/games/brain_break_play_rules.h"

#include "api/remote_exceptions.h"
#include "features/games/brain_break_rules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace qv::brainbreak {

namespace {

void collectPicturePaths(const QJsonValue &value, QStringList &paths)
{
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            collectPicturePaths(element, paths);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (member.key() == u"image"_s && member.value().isString()) {
            const QString path = member.value().toString();
            if (!path.isEmpty() && !paths.contains(path))
                paths.append(path);
        } else {
            // An "image" that is not a string is searched like the other members, so pictures
            // nested below it are found too.
            collectPicturePaths(member.value(), paths);
        }
    }
}

bool refusedByServer(const std::exception_ptr &failure)
{
    try {
        // Rethrowing is how the type held by the pointer is found out; a null pointer counts as no
        // refusal.
        if (failure)
            std::rethrow_exception(failure);
    } catch (const GraphqlException &) {
        return true;
    } catch (...) { }
    return false;
}

} // namespace

QStringList picturePaths(const QString &layoutText)
{
    QStringList paths;
    const QJsonDocument layout = QJsonDocument::fromJson(layoutText.toUtf8());
    if (layout.isObject())
        collectPicturePaths(layout.object(), paths);
    else if (layout.isArray())
        collectPicturePaths(layout.array(), paths);
    return paths;
}

std::optional<QUrl> pictureAddress(const AppConfig &config, const QString &path)
{
    const QUrl address = path.startsWith(u'/') ? config.resolve(path) : QUrl(path, QUrl::StrictMode);
    const QString scheme = address.scheme();
    if (!address.isValid() || address.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s))
        return std::nullopt;
    return address;
}

QList<QUrl> pictureAddresses(const AppConfig &config, const QString &layoutText)
{
    QList<QUrl> addresses;
    for (const QString &path : picturePaths(layoutText)) {
        const std::optional<QUrl> address = pictureAddress(config, path);
        // Different paths can lead to one address, such as "/a.png" and the same file written out
        // in full, so repeats are dropped again here.
        if (address && !addresses.contains(*address))
            addresses.append(*address);
    }
    return addresses;
}

GameRound localRound(GameKind game, GameLevel level, qint64 seed)
{
    GameRound round;
    round.game = game;
    round.level = level;
    round.seconds = game == GameKind::Breathing ? 64 : 90;
    round.seed = seed;
    round.scored = false;
    return round;
}

bool playsLocalRound(GameKind game, const std::optional<BrainBreak> &known, const std::exception_ptr &failure,
    const QDateTime &now)
{
    if (!isRelax(game) || refusedByServer(failure))
        return false;
    // With no state loaded, nothing says that the games are off or closed, so a relax game may
    // play.
    if (!known)
        return true;
    return known->on && !known->closedAt(now);
}

} // namespace qv::brainbreak
