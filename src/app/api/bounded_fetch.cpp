#include "api/bounded_fetch.h"

#include "api/api_logging.h"

#include <QLocale>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <QCoroNetworkReply>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace qv {

namespace {

enum class Passed { Nothing, Size, Head, Stall, Body, Whole };

QString seconds(std::chrono::milliseconds limit)
{
    return QString::number(limit.count() / 1000.0);
}

// What one fetch has seen so far; shared with the reply's signal handlers.
struct FetchState
{
    Passed passed = Passed::Nothing;
    bool headArrived = false;
    bool stoppedBySink = false;
    qint64 taken = 0;
    QByteArray body;

    bool over() const { return passed != Passed::Nothing || stoppedBySink; }
};

// Ends a fetch's signal handlers and timers. A limit may pass inside the
// reply's abort, which can finish the waiting call at once: the timers go
// later, never under their own signal.
void release(QNetworkReply &reply, QObject *context)
{
    for (QTimer *timer : context->findChildren<QTimer *>())
        timer->stop();
    QObject::disconnect(&reply, nullptr, context, nullptr);
    context->deleteLater();
}

} // namespace

AnswerTooLargeException::AnswerTooLargeException(qint64 maxBytes)
    : NetworkException(u"the answer is longer than %1"_s.arg(QLocale::c().formattedDataSize(maxBytes, 0)))
{ }

QCoro::Task<QByteArray> fetchBounded(QNetworkReply &reply, FetchLimits limits, FetchSink sink)
{
    auto state = std::make_shared<FetchState>();
    // Every connection and timer below ends with this context: when the
    // fetch ends, so that a reply the caller keeps never calls into a
    // finished fetch, or with the reply, when its owner deletes it unfinished.
    const QPointer<QObject> context = new QObject(&reply);
    const auto stop = [&reply, state](Passed passed) {
        if (state->over())
            return;
        state->passed = passed;
        state->body.clear();
        reply.abort();
    };

    // The body is taken as it comes and dropped, without reading on, once it
    // or its announced length passes the limit.
    const auto take = [&reply, state, stop, &sink, max = limits.maxBytes] {
        if (state->over() || !reply.isOpen())
            return;
        const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > max) {
            stop(Passed::Size);
            return;
        }
        const QByteArray piece = reply.readAll();
        state->taken += piece.size();
        if (state->taken > max) {
            stop(Passed::Size);
            return;
        }
        if (piece.isEmpty())
            return;
        if (!sink) {
            state->body += piece;
        } else if (!sink(piece)) {
            state->stoppedBySink = true;
            reply.abort();
        }
    };

    auto *limit = new QTimer(context.data());
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, context.data(), [=, whole = !limits.times.bodyInactivity] {
        stop(whole ? Passed::Whole : state->headArrived ? Passed::Stall : Passed::Head);
    });
    // Each piece of a body trickled byte by byte starts the silence limit
    // again, so the body as a whole has a limit of its own.
    auto *bodyLimit = new QTimer(context.data());
    bodyLimit->setSingleShot(true);
    QObject::connect(bodyLimit, &QTimer::timeout, context.data(), [=] { stop(Passed::Body); });
    const auto moved = [&reply, state, limit, bodyLimit, times = limits.times] {
        if (!times.bodyInactivity || !reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        if (!std::exchange(state->headArrived, true) && times.body)
            bodyLimit->start(*times.body);
        limit->start(*times.bodyInactivity);
    };
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, context.data(), [=] {
        moved();
        take();
    });
    QObject::connect(&reply, &QNetworkReply::readyRead, context.data(), [=] {
        moved();
        take();
    });
    // A limited read buffer keeps the network thread from running ahead of
    // this loop: while it is ahead Qt holds readyRead back, for ever with an
    // endless body. Qt drops a buffer size set before the request has
    // started, hence the queued call.
    QMetaObject::invokeMethod(
        context.data(),
        [target = QPointer<QNetworkReply>(&reply), max = limits.maxBytes] {
            // The fetch may be over, and the reply gone, before this runs.
            if (target)
                target->setReadBufferSize(std::min<qint64>(max + 1, 1024 * 1024));
        },
        Qt::QueuedConnection);
    limit->start(limits.times.first);

    if (!reply.isFinished())
        co_await qCoro(&reply).waitForFinished(std::chrono::milliseconds(-1));
    take();
    if (context)
        release(reply, context);

    const QLatin1StringView name = limits.name;
    switch (state->passed) {
    case Passed::Nothing:
        break;
    case Passed::Size:
        qCInfo(lcApi) << name << "longer than" << limits.maxBytes << "bytes";
        throw AnswerTooLargeException(limits.maxBytes);
    case Passed::Head:
        qCInfo(lcApi) << name << "got no answer within" << limits.times.first.count() << "ms";
        throw NetworkException(u"no answer within %1 s"_s.arg(seconds(limits.times.first)));
    case Passed::Stall:
        qCInfo(lcApi) << name << "stalled for" << limits.times.bodyInactivity->count() << "ms";
        throw NetworkException(u"the answer stalled for %1 s"_s.arg(seconds(*limits.times.bodyInactivity)));
    case Passed::Body:
        qCInfo(lcApi) << name << "not complete within" << limits.times.body->count() << "ms";
        throw NetworkException(
            u"the answer did not arrive in full within %1 s"_s.arg(seconds(*limits.times.body)));
    case Passed::Whole:
        qCInfo(lcApi) << name << "timed out after" << limits.times.first.count() << "ms";
        throw NetworkException(u"the download timed out after %1 s"_s.arg(seconds(limits.times.first)));
    }
    co_return std::exchange(state->body, {});
}

} // namespace qv
