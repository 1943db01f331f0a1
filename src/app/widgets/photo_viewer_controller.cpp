/*
 * Keeps a photo list, the index shown and a zoom flag, and signals their changes. Requested
 * indexes pass through `limited` before `setIndex` stores them. A new list starts again at the
 * initial index with the zoom lock off.
 */
#include "photo_viewer_controller.h"

#include <algorithm>

namespace qv {

QVariantList PhotoViewerController::photos() const
{
    QVariantList list;
    for (const Photo &photo : m_photos)
        list.append(
            QVariantMap{{QStringLiteral("caption"), photo.caption}, {QStringLiteral("url"), photo.url}});
    return list;
}

void PhotoViewerController::setPhotos(const QVariantList &photos)
{
    m_photos.clear();
    for (const QVariant &entry : photos) {
        const QVariantMap photo = entry.toMap();
        m_photos.append(
            {photo.value(QStringLiteral("caption")).toString(), photo.value(QStringLiteral("url")).toUrl()});
    }
    Q_EMIT photosChanged();
    setZoomLocked(false);
    setIndex(limited(m_initialIndex));
    // The counter's total changed even where the index did not.
    Q_EMIT indexChanged();
}

void PhotoViewerController::setInitialIndex(int index)
{
    if (m_initialIndex == index)
        return;
    // The raw value is kept, not the limited one, so it can be set before the photos: 3 on an
    // empty list shows index 0, and once `setPhotos` brings four photos it shows index 3.
    m_initialIndex = index;
    Q_EMIT initialIndexChanged();
    setIndex(limited(index));
}

QString PhotoViewerController::counterText() const
{
    if (m_photos.isEmpty())
        return {};
    return QStringLiteral("%1 / %2").arg(m_index + 1).arg(m_photos.size());
}

QString PhotoViewerController::caption() const
{
    return m_photos.isEmpty() ? QString() : m_photos[m_index].caption;
}

QUrl PhotoViewerController::urlAt(int index) const
{
    return index >= 0 && index < m_photos.size() ? m_photos[index].url : QUrl();
}

void PhotoViewerController::showPage(int index)
{
    const int next = limited(index);
    if (next == m_index)
        return;
    // Sent before the index moves, so that it names the page being left.
    Q_EMIT zoomReset(m_index);
    setIndex(next);
    setZoomLocked(false);
}

void PhotoViewerController::zoomEnded(int index, double scale)
{
    // A gesture that ends on a page no longer shown must not lock the current one.
    if (index != m_index)
        return;
    setZoomLocked(scale > 1.01);
}

int PhotoViewerController::limited(int index) const
{
    // An empty list is handled apart, as its upper bound would be -1, below the lower bound
    // `std::clamp` is given.
    return m_photos.isEmpty() ? 0 : std::clamp(index, 0, int(m_photos.size()) - 1);
}

void PhotoViewerController::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    Q_EMIT indexChanged();
}

void PhotoViewerController::setZoomLocked(bool locked)
{
    if (m_zoomLocked == locked)
        return;
    m_zoomLocked = locked;
    Q_EMIT zoomLockedChanged();
}

} // namespace qv
