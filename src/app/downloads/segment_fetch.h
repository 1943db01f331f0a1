#pragma once

#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <stdexcept>

class QNetworkAccessManager;

namespace qv {

// A segment could not be fetched over the network (no answer, a broken
// transfer, or a status other than 200: "Segment answered <status>").
class SegmentFetchException : public std::runtime_error
{
public:
    explicit SegmentFetchException(const QString &message) : std::runtime_error(message.toStdString()) { }
};

// Fetches one segment into `file`: the body streams into `file` + ".part",
// which is renamed to `file` once complete, so `file` exists only whole. Up
// to three tries; a file-system failure (OfflineStoreException, also when
// the segment would pass the free space the disk had when it started) or a
// segment longer than any can be (AnswerTooLargeException) ends it at once.
// No headers of ours go with the request. `idle` limits every wait for data.
QCoro::Task<> fetchSegment(QNetworkAccessManager &http, QUrl address, QString file,
    std::chrono::milliseconds idle = std::chrono::seconds(30));

} // namespace qv
