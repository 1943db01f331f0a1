/*
 * Follows the shared photo address for a QML item and republishes it as a property: `use` swaps
 * the source and reads it at once, and each later change signal runs the same `update`.
 */
#include "features/profile/student_photo_source.h"

#include "app.h"
#include "app_services.h"
#include "features/profile/my_photo_address.h"

namespace qv {

void StudentPhotoSource::use(Dependencies dependencies)
{
    // The old link goes first, so being given the same source twice does not run `update` twice
    // per change.
    if (m_deps.photo)
        disconnect(m_deps.photo, nullptr, this, nullptr);
    m_deps = dependencies;
    if (m_deps.photo)
        connect(m_deps.photo, &MyPhotoAddress::addressChanged, this, &StudentPhotoSource::update);
    update();
}

StudentPhotoSource::Dependencies StudentPhotoSource::dependenciesFrom(StudentApp &app)
{
    return {.photo = &app.services().myPhoto()};
}

void StudentPhotoSource::componentComplete()
{
    try {
        UsesApp::componentComplete();
    } catch (const std::logic_error &) {
        // Shown without an app: the initials stay.
    }
}

void StudentPhotoSource::update()
{
    const QUrl address = m_deps.photo ? m_deps.photo->address().value_or(QUrl()) : QUrl();
    // Reported before the comparison below, so an address signalled again unchanged still counts
    // as shown, while QML hears only of a real change.
    if (!address.isEmpty())
        m_deps.photo->shown(address);
    if (address == m_address)
        return;
    m_address = address;
    Q_EMIT addressChanged();
}

} // namespace qv
