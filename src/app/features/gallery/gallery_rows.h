#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One album's card.
struct GalleryAlbumRow
{
    Q_GADGET
    QML_VALUE_TYPE(galleryAlbumRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    // "3 photos · 1 video", or empty.
    Q_PROPERTY(QString counts MEMBER counts CONSTANT)
    // The cover's absolute address; empty without a cover.
    Q_PROPERTY(QString cover MEMBER cover CONSTANT)
    // The album's page.
    Q_PROPERTY(QString route MEMBER route CONSTANT)

public:
    QString id;
    QString title;
    QString counts;
    QString cover;
    QString route;

    bool operator==(const GalleryAlbumRow &) const = default;
};

// One photo or video of an album as its tile shows it.
struct GalleryItemRow
{
    Q_GADGET
    QML_VALUE_TYPE(galleryItemRow)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    // The picture's absolute address; empty without one.
    Q_PROPERTY(QString picture MEMBER picture CONSTANT)
    // A video or a hosted video: a play circle over the picture.
    Q_PROPERTY(bool playable MEMBER playable CONSTANT)
    Q_PROPERTY(QColor circle MEMBER circle CONSTANT)
    Q_PROPERTY(bool available MEMBER available CONSTANT)
    // "Being prepared" or "Not available" when not available.
    Q_PROPERTY(QString pill MEMBER pill CONSTANT)

public:
    QString id;
    QString caption;
    QString picture;
    bool playable = false;
    QColor circle;
    bool available = true;
    QString pill;

    bool operator==(const GalleryItemRow &) const = default;
};

} // namespace qv
