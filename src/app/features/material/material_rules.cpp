/*
 * Pure decisions for showing a material: which view fits an opened record, when its page addresses
 * are renewed, which screen-time area it belongs to, how far a page is into the document and how a
 * key turns pages. The functions keep no state. PageAddresses does, holding a base address and a
 * cache of resolved page addresses.
 */
#include "features/material/material_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qv {

MaterialView materialViewOf(const OpenedMaterial &material, bool hasOpener)
{
    if (material.pageUrl)
        return MaterialView::Reader;
    if (material.videoUrl)
        return hasOpener ? MaterialView::PlainVideo : MaterialView::Lesson;
    if (material.youtubeVideoId)
        return MaterialView::YoutubeLesson;
    if (material.body)
        return MaterialView::Note;
    if (material.url)
        return MaterialView::Link;
    return MaterialView::Empty;
}

std::optional<std::chrono::milliseconds> renewDelay(
    const OpenedMaterial &material, const QDateTime &serverNow)
{
    using namespace std::chrono_literals;
    // An invalid expiry must stop here: msecsTo returns 0 for one, which would lead to a renewal
    // every 5 s.
    if (!material.pageUrl || !material.expiresAt || !material.expiresAt->isValid())
        return std::nullopt;
    const std::chrono::milliseconds left(serverNow.msecsTo(*material.expiresAt));
    // With 5 minutes left the delay is 270 s; with 10 s left, -20 s is raised to 5 s.
    return std::max<std::chrono::milliseconds>(left - 30s, 5s);
}

ScreenArea screenAreaOf(const QString &kind)
{
    return kind == "VIDEO"_L1 || kind == "YOUTUBE"_L1 ? ScreenArea::Video : ScreenArea::Reading;
}

double pageProgress(int page, qint64 pageCount)
{
    if (pageCount <= 0)
        return 0;
    return std::clamp(static_cast<double>(page) / static_cast<double>(pageCount), 0.0, 1.0);
}

bool isDemoPages(const QString &pageUrl)
{
    return pageUrl.startsWith("demo:"_L1);
}

int pageStepOfKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's flag only says where the key sits.
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const bool shifted = modifiers & Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    case Qt::Key_PageUp:
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Space:
        return shifted ? -1 : 1;
    default:
        return 0;
    }
}

QUrl PageAddresses::page(int n)
{
    if (const auto cached = m_cache.constFind(n); cached != m_cache.constEnd())
        return *cached;
    // The base must already carry a query: "/doc?id=7" gives "/doc?id=7&page=3" for page 3.
    const QString address = m_base + "&page="_L1 + QString::number(n);
    const QUrl resolved = m_resolve ? m_resolve(address) : QUrl(address);
    m_cache.insert(n, resolved);
    return resolved;
}

} // namespace qv
