#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QRandomGenerator>
#include <QtEndian>

// Pictures made for the picker's tests.
namespace phototest {

// A picture whose left half is red and right half blue, with some noise so
// that it does not compress to nothing.
inline QImage halves(QSize size, double noise = 0, bool transparent = false)
{
    QImage image(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int jitter = noise > 0 ? int(random.bounded(noise * 255)) : 0;
            const int alpha = transparent ? 0 : 255;
            line[x] = x < size.width() / 2 ? qRgba(255 - jitter, jitter, jitter, alpha)
                                           : qRgba(jitter, jitter, 255 - jitter, alpha);
        }
    }
    return image;
}

inline QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A JPEG with an EXIF orientation tag (6: to be turned a quarter clockwise
// for display) put in after its start marker.
inline QByteArray withOrientation(const QByteArray &jpeg, quint16 orientation)
{
    QByteArray exif("Exif\0\0", 6);
    // Little-endian TIFF header, one directory at offset 8 with one entry:
    // tag 0x0112 (orientation), type SHORT, count 1, the value.
    exif += QByteArray::fromHex("49492a0008000000"
                                "0100"
                                "120103000100000000000000"
                                "00000000");
    qToLittleEndian<quint16>(orientation, exif.data() + 6 + 8 + 2 + 8);
    QByteArray segment = QByteArray::fromHex("ffe1");
    const quint16 length = quint16(exif.size() + 2);
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// A BMP header that claims a picture of `width` × `height` with no pixels
// behind it.
inline QByteArray hugeBmpHeader(qint32 width, qint32 height)
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(54, bytes.data() + 2);
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(24, bytes.data() + 28);
    return bytes;
}

} // namespace phototest
