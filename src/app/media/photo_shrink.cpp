/*
 * Turns a picked photo into one within the caller's byte limit. A photo in a common format that
 * already fits and needs no turning passes through untouched; any other is decoded once, made
 * upright and opaque, then scaled and encoded down the ladder until an encoding fits. No result
 * means it could not be decoded, has too many pixels, or stayed too large on the last rung.
 */
#include "photo_shrink.h"

#include "photo_ladder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace qv {

namespace {

// Whether the photo's orientation tag asks for a turn or a flip. Reads the
// header only.
bool storedTurned(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return reader.canRead() && reader.transformation() != QImageIOHandler::TransformationNone;
}

// Decoded and upright; on white where it had transparency, as JPEG has none.
std::optional<QImage> decodeUpright(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // A small file can describe a huge picture: judge by the header first.
    const QSize size = reader.size();
    // Multiplied as qint64, since the product of two ints could overflow. 8192 × 8192 is exactly
    // the limit and still passes; a header without a size goes on to the decoder.
    if (size.isValid() && qint64(size.width()) * size.height() > PhotoLadder::largestDecodedPixels)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

QByteArray jpeg(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

} // namespace

std::optional<QByteArray> shrinkPhoto(const QByteArray &bytes, qint64 maxBytes)
{
    std::optional<QImage> image = decodeUpright(bytes);
    if (!image)
        return std::nullopt;
    for (const int limit : PhotoLadder::longSides) {
        const QSize fitted = PhotoLadder::fitted(image->size(), limit);
        // Each rung scales the previous rung's picture, and never up: 1500 × 1000 stays whole at
        // 1600, then becomes 1280 × 853.
        if (fitted != image->size())
            *image = image->scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const int quality : PhotoLadder::qualities) {
            QByteArray encoded = jpeg(*image, quality);
            // Empty bytes mean nothing was encoded, yet they would pass the size test.
            if (!encoded.isEmpty() && encoded.size() <= maxBytes)
                return encoded;
        }
    }
    return std::nullopt;
}

std::optional<PickedFile> photoForUpload(PickedFile picked, qint64 maxBytes)
{
    // A photo with an orientation tag is encoded anew even when it fits, so that its pixels
    // themselves are upright.
    if (PhotoLadder::keepsAsPicked(picked.name, picked.bytes.size(), maxBytes) && !storedTurned(picked.bytes))
        return picked;
    std::optional<QByteArray> shrunk = shrinkPhoto(picked.bytes, maxBytes);
    if (!shrunk)
        return std::nullopt;
    // The bytes are JPEG now, whatever the picked name's ending said.
    return PickedFile{std::move(*shrunk), QStringLiteral("photo.jpg")};
}

} // namespace qv
