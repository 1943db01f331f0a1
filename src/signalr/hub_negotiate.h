#pragma once

#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace qv {

// What one negotiate answer says.
struct HubNegotiation
{
    std::optional<QString> error; // the server refused, in its words
    QUrl redirectUrl; // negotiate again there when set
    std::optional<QString> redirectToken; // the token to use from there on
    QString connectionId;
    QString connectionToken; // the "id" of the WebSocket address
    bool offersWebSockets = true;

    // Reads a negotiate answer body. Throws HubException when it is not JSON.
    static HubNegotiation fromJson(QByteArrayView body);
};

// Where the WebSocket transport goes and with which token.
struct HubEndpoint
{
    QUrl url; // ws(s) address with the connection token as "id"
    QString accessToken; // empty when none is to be sent
    QString connectionId;
};

// "<hub>/negotiate" with negotiateVersion=1 added to the hub's own query.
QUrl hubNegotiateUrl(const QUrl &hubUrl);
// The hub address with http(s) turned into ws(s) and "id" added.
QUrl hubWebSocketUrl(const QUrl &hubUrl, const QString &connectionToken);

// What one negotiate request may take.
struct HubNegotiateLimits
{
    // The longest silence while the request runs.
    std::chrono::milliseconds inactivity{15'000};
    // The longest answer read; a longer one fails the request unread.
    qsizetype maxAnswerSize = 1024 * 1024;
};

// Runs the negotiate step against `hubUrl`, following redirects, and gives
// the WebSocket endpoint. The token goes in the "Authorization" header, and
// only to the hub's own origin: after a redirect elsewhere only the token the
// redirect hands out is sent. `track` is told about each request so that the
// caller can abort it (the limits bound each request, not their sum).
// Throws HubException; a server's "error" verbatim.
QCoro::Task<HubEndpoint> negotiateHub(QNetworkAccessManager &network, QUrl hubUrl, QString token,
    HubNegotiateLimits limits, std::function<void(QNetworkReply *)> track = {});

} // namespace qv
