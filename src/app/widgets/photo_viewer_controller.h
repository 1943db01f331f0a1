#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>

namespace qv {

// The photo viewer's state: which photo shows, its counter and caption, and
// whether a zoomed photo keeps the pager from swiping.
class PhotoViewerController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The photos, each a map of `caption` (text, may be empty) and `url`.
    Q_PROPERTY(QVariantList photos READ photos WRITE setPhotos NOTIFY photosChanged)
    // The photo shown first; limited to the list (0 for an empty list).
    Q_PROPERTY(int initialIndex READ initialIndex WRITE setInitialIndex NOTIFY initialIndexChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int count READ count NOTIFY photosChanged)
    // "2 / 3"; shown only for two photos or more.
    Q_PROPERTY(bool counterShown READ counterShown NOTIFY photosChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY indexChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY indexChanged)
    // True while the photo now shown is zoomed in.
    Q_PROPERTY(bool zoomLocked READ zoomLocked NOTIFY zoomLockedChanged)

public:
    struct Photo
    {
        QString caption;
        QUrl url;
    };

    using QObject::QObject;

    QVariantList photos() const;
    void setPhotos(const QVariantList &photos);
    int initialIndex() const { return m_initialIndex; }
    void setInitialIndex(int index);

    int index() const { return m_index; }
    int count() const { return int(m_photos.size()); }
    bool counterShown() const { return m_photos.size() >= 2; }
    QString counterText() const;
    QString caption() const;
    bool zoomLocked() const { return m_zoomLocked; }

    Q_INVOKABLE QUrl urlAt(int index) const;
    // The pager came to rest on `index`: the photo left behind loses its
    // zoom (`zoomReset`) and swiping is free again.
    Q_INVOKABLE void showPage(int index);
    // A zoom gesture on page `index` ended at `scale`: beyond 1.01 the page
    // counts as zoomed and locks swiping.
    Q_INVOKABLE void zoomEnded(int index, double scale);

Q_SIGNALS:
    void photosChanged();
    void initialIndexChanged();
    void indexChanged();
    void zoomLockedChanged();
    // The page at `index` goes back to no zoom.
    void zoomReset(int index);

private:
    int limited(int index) const;
    void setIndex(int index);
    void setZoomLocked(bool locked);

    QList<Photo> m_photos;
    int m_initialIndex = 0;
    int m_index = 0;
    bool m_zoomLocked = false;
};

} // namespace qv
