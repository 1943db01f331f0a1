/*
 * Decides whether a picked photo can stay as it is, and computes its scaled size for a given
 * limit.
 */
#include "photo_ladder.h"

#include <QtMath>

#include <algorithm>

namespace qv {

QSize PhotoLadder::fitted(QSize size, int limit)
{
    if (size.width() <= limit && size.height() <= limit)
        return size;
    if (size.height() > size.width())
        return {std::max(1, qRound(double(size.width()) * limit / size.height())), limit};
    // 4000 × 3000 at limit 1600 gives 1600 × 1200; 10000 × 2 at 640 would round to height 0, so it
    // is raised to 1.
    return {limit, std::max(1, qRound(double(size.height()) * limit / size.width()))};
}

bool PhotoLadder::keepsAsPicked(const QString &name, qint64 byteCount, qint64 maxBytes)
{
    const QString lower = name.toLower();
    const bool common = lower.endsWith(u".jpg") || lower.endsWith(u".jpeg") || lower.endsWith(u".png")
        || lower.endsWith(u".webp");
    return common && byteCount <= maxBytes;
}

} // namespace qv
