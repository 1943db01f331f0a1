#pragma once

#include "api/course_models.h"
#include "usage/screen_areas.h"

#include <QDateTime>
#include <QHash>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace qv {

// Which view shows an opened material. The record's addresses decide, in this
// order: pages, a plain video (materials opened through another operation
// than the course's own), a lesson video, a YouTube lesson, a note, a link;
// a record with none of them shows an empty page.
enum class MaterialView { Reader, PlainVideo, Lesson, YoutubeLesson, Note, Link, Empty };

MaterialView materialViewOf(const OpenedMaterial &material, bool hasOpener);

// When a shown record's page addresses should be renewed: 30 s before they
// expire, never sooner than 5 s from `serverNow` (an expiry already past or
// close renews after 5 s, so renewals never loop). None for records that do
// not renew by timer: without pages or without an expiry (videos renew when
// their address fails).
std::optional<std::chrono::milliseconds> renewDelay(
    const OpenedMaterial &material, const QDateTime &serverNow);

// The screen-time area of an opened material: video for "VIDEO" and
// "YOUTUBE", reading otherwise.
ScreenArea screenAreaOf(const QString &kind);

// How far a reader got: page / count, 0 when the count is 0.
double pageProgress(int page, qint64 pageCount);

// A page document whose pages the app draws itself (nothing is fetched).
bool isDemoPages(const QString &pageUrl);

// How far a key turns a page document: +1 a page on (Page Down, the Down and
// Right arrows, Space), -1 a page back (Page Up, the Up and Left arrows,
// Shift+Space), 0 for any other key and for any key held with Ctrl, Alt or
// Meta (those are the window's shortcuts, Alt+Left going back).
int pageStepOfKey(int key, Qt::KeyboardModifiers modifiers);

// The page addresses of one paged document. Page n is the base address with
// "&page=n" appended, resolved against the backend once and cached; a page
// keeps its cached address across a new base until it is forgotten.
class PageAddresses
{
public:
    using Resolve = std::function<QUrl(const QString &)>;

    explicit PageAddresses(Resolve resolve = {}) : m_resolve(std::move(resolve)) { }

    void setBase(const QString &base) { m_base = base; }
    const QString &base() const { return m_base; }
    QUrl page(int n);
    void forget(int n) { m_cache.remove(n); }

private:
    Resolve m_resolve;
    QString m_base;
    QHash<int, QUrl> m_cache;
};

} // namespace qv
