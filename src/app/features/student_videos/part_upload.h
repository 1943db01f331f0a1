#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>

class QNetworkAccessManager;

namespace qv {

// How long one part may take until the storage's answer head arrives: 60 s,
// and one more for every whole 16 KiB of the part.
std::chrono::seconds partTimeLimit(qint64 length);

// Sends one part of a video to its storage address with PUT: the bytes and
// their Content-Length, and nothing else of ours (no token, no cookie: the
// address itself carries the permission). `onProgress` hears the bytes of
// this part taken so far. Gives the answer's ETag unchanged, quotes and all.
//
// Throws PartRefused for 400, 403 and 404 (the address is no good), and
// NetworkException for a time-out, a transport failure, another status or a
// 2xx answer without ETag. No failure text carries the address.
QCoro::Task<QString> putPart(QNetworkAccessManager &http, QString address, QByteArray bytes,
    std::function<void(qint64 taken)> onProgress);

} // namespace qv
