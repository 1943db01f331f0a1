#pragma once

#include "api/remote_exceptions.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkReply;

namespace qv {

// The most the app takes of each kind of file from outside. Past it a fetch
// stops and keeps nothing: a server that sends more is broken or hostile.
namespace fetchSize {
inline constexpr qint64 mebibyte = 1024 * 1024;
// A master or media playlist: text, a line per variant or segment.
inline constexpr qint64 playlist = 1 * mebibyte;
// One page of a document, drawn as a picture.
inline constexpr qint64 pagePicture = 32 * mebibyte;
// The JSON answer to an upload or a removal.
inline constexpr qint64 uploadAnswer = 1 * mebibyte;
// A certificate document.
inline constexpr qint64 certificate = 64 * mebibyte;
// One piece of a stored video (a few seconds of it).
inline constexpr qint64 segment = 64 * mebibyte;
} // namespace fetchSize

// The time limits of one fetch: `first` until the answer's status and headers
// arrive, or for the whole exchange when `bodyInactivity` is unset; then the
// longest silence while the body comes and, when set, the time for the whole
// body.
struct FetchTimes
{
    std::chrono::milliseconds first;
    std::optional<std::chrono::milliseconds> bodyInactivity;
    std::optional<std::chrono::milliseconds> body;
};

struct FetchLimits
{
    // What is fetched, for the log ("Certificate", "Page picture").
    QLatin1StringView name;
    qint64 maxBytes;
    FetchTimes times;
};

// The answer's body was longer than its kind may be, or announced so.
class AnswerTooLargeException : public NetworkException
{
public:
    explicit AnswerTooLargeException(qint64 maxBytes);
};

// Where the body goes piece by piece as it arrives; false stops the fetch
// (the sink keeps why).
using FetchSink = std::function<bool(QByteArrayView piece)>;

// Reads the answer of `reply` within `limits`, as it comes: every download of
// outside bytes goes through here, so no file, playlist or page can take more
// memory, disk or time than its kind allows. Without a sink the body is
// collected and returned; with one, each piece goes to the sink and nothing
// is returned.
//
// Throws AnswerTooLargeException once the body passes `maxBytes` (counted or
// announced), and NetworkException when a time limit passes; the reply is
// aborted then and nothing read is kept. Transport errors and statuses are
// left to the caller, who reads them from `reply`, which stays the caller's.
QCoro::Task<QByteArray> fetchBounded(QNetworkReply &reply, FetchLimits limits, FetchSink sink = {});

} // namespace qv
