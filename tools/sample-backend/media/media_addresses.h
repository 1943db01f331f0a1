#pragma once

#include <QString>

namespace qv::sample {

// Where a video of the sample data plays from: an HLS playlist under
// "/media/", relative to the backend's address (the app resolves it against
// its backend). `collection` is "lessons", "live", "shorts", …; `id` the
// record's id. The backend does not serve these files yet: every video
// address is made here, so that real media can take their place in one spot.
QString hlsAddress(const QString &collection, const QString &id);

// An audio recording of the sample data (a test's listening section, …),
// under "/media/" as the videos are.
QString audioAddress(const QString &collection, const QString &id);

} // namespace qv::sample
