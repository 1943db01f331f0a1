#include "media/media_addresses.h"

#include <QUrl>

namespace qv::sample {

QString hlsAddress(const QString &collection, const QString &id)
{
    return QStringLiteral("/media/%1/%2/master.m3u8")
        .arg(collection, QString::fromLatin1(QUrl::toPercentEncoding(id)));
}

QString audioAddress(const QString &collection, const QString &id)
{
    return QStringLiteral("/media/%1/%2/audio.m4a")
        .arg(collection, QString::fromLatin1(QUrl::toPercentEncoding(id)));
}

} // namespace qv::sample
