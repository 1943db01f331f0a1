#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QHttpServer;

namespace qv::sample {

// The page pictures of the sample page documents (made at build time by
// make-sample-pages.sh under "<media>/pages/<document>/<n>.jpg"), served at
// "/pages/<document>?expires=<seconds since 1970>&sig=<signature>&page=<n>".
// An address is signed with a key that lives only in this process and stops
// working at its expiry, as the real backend's page addresses do.

// The signed address of `document`'s pages until `expiresAt`; the reader
// appends "&page=<n>".
QString pageDocumentAddress(const QString &document, const QDateTime &expiresAt);

// Serves the pages: only a document named by a valid, unexpired signature
// (on `now`), only its own numbered pictures, nothing outside the folder.
void addPageDocuments(QHttpServer &server, const QString &mediaFolder, std::function<QDateTime()> now);

} // namespace qv::sample
