#pragma once

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <functional>
#include <optional>

namespace qv {

class DataProviders;

// The student's photo address for the whole run: the profile's `photoUrl`
// resolved against the backend (none without a profile, or with an absent or
// empty one), recomputed whenever the profile is read again.
//
// It also keeps the one set of lapsed signed addresses for which a fresh
// profile was already asked: every photo on screen reports the address it
// shows (`shown`), and the first report of a lapsed address asks the profile
// again, once per address and run, however many photos show it.
class MyPhotoAddress : public QObject
{
    Q_OBJECT

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
        // A path or address of the backend's, as an address.
        std::function<QUrl(const QString &)> resolve;
        std::function<QDateTime()> clock = &QDateTime::currentDateTimeUtc;
    };

    // `data` must outlive this object. Nothing is asked until the address is
    // first read.
    explicit MyPhotoAddress(Dependencies dependencies, QObject *parent = nullptr);

    // Starts following the profile, which asks it when nobody has.
    std::optional<QUrl> address();
    // A photo shows `address`. When it has lapsed and was not reported
    // before, the profile is asked again once the current frame is done
    // (queued, never while the caller is still building its view).
    void shown(const QUrl &address);

Q_SIGNALS:
    void addressChanged();

private:
    void follow();
    void update();

    Dependencies m_deps;
    bool m_following = false;
    std::optional<QUrl> m_address;
    QSet<QUrl> m_refreshed;
};

} // namespace qv
