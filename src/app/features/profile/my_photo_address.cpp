/*
 * Keeps the resolved address of the student's photo up to date and asks for the profile again when
 * a shown address has lapsed. The first address() call connects to the profile query; from then on
 * update() compares each new result with m_address and signals only real differences.
 */
#include "features/profile/my_photo_address.h"

#include "data/data_providers.h"
#include "features/profile/photo_rules.h"

#include <QTimer>

namespace qv {

MyPhotoAddress::MyPhotoAddress(Dependencies dependencies, QObject *parent)
    : QObject(parent), m_deps(std::move(dependencies))
{ }

std::optional<QUrl> MyPhotoAddress::address()
{
    follow();
    return m_address;
}

void MyPhotoAddress::follow()
{
    if (m_following || !m_deps.data)
        return;
    m_following = true;
    connect(&m_deps.data->myProfile(), &Query::changed, this, &MyPhotoAddress::update);
    update();
}

void MyPhotoAddress::update()
{
    // While the profile is asked again its previous value stays, and so does
    // the address: the photo on screen does not blink.
    const std::optional<MyProfile> &profile = m_deps.data->myProfile().value();
    std::optional<QUrl> address;
    // A photoUrl of blanks counts as none, and the trimmed text is what gets resolved.
    if (profile && profile->photoUrl && !profile->photoUrl->trimmed().isEmpty() && m_deps.resolve)
        address = m_deps.resolve(profile->photoUrl->trimmed());
    if (address == m_address)
        return;
    m_address = address;
    Q_EMIT addressChanged();
}

void MyPhotoAddress::shown(const QUrl &address)
{
    if (address.isEmpty() || !m_deps.data || m_refreshed.contains(address))
        return;
    const QDateTime now = m_deps.clock ? m_deps.clock() : QDateTime::currentDateTimeUtc();
    if (!signedUrlLapsed(address, now))
        return;
    // Recorded before the queued call runs, so a second photo reporting the same address in this
    // frame asks nothing. With `this` as context, the call is dropped if the object is destroyed
    // first.
    m_refreshed.insert(address);
    QTimer::singleShot(0, this, [this] { m_deps.data->myProfile().refresh(); });
}

} // namespace qv
