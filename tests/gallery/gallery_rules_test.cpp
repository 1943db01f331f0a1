/*
 * Checks the gallery's rules as plain function calls, with no controller, network or window
 * involved. Items are built from JSON through GalleryItem::fromJson, so the parsing of kinds,
 * addresses and availability is exercised along with the rules. Two tests walk tables of cases for
 * texts and tile looks; the last opens items out of one mixed list, because what a photo opens
 * depends on its neighbours.
 */
#include "features/gallery/gallery_rules.h"
#include "hindi_texts.h"
#include "json_literal.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

GalleryItem galleryRulesItem(const char *json)
{
    return GalleryItem::fromJson(qvtest::jsonObject(json));
}

TEST(GalleryAlbumCounts, PhotosThenVideosEachOnlyAboveZero)
{
    // Covers both kinds, each kind alone, and neither, so the separator may appear only between
    // two parts. A null QString equals an empty one in Qt, so the last row asks for no text at
    // all.
    const struct
    {
        qint64 photos;
        qint64 videos;
        QString english;
        QString hindi;
    } cases[] = {
        {3, 1, u"3 photos · 1 video"_s, u"3 फ़ोटो · 1 वीडियो"_s},
        {1, 0, u"1 photo"_s, u"1 फ़ोटो"_s},
        {0, 2, u"2 videos"_s, u"2 वीडियो"_s},
        {0, 0, QString(), QString()},
    };
    // Installed before the loop because the first pass already compares Hindi texts.
    qvtest::installHindiTexts();
    for (const auto &c : cases) {
        GalleryAlbum album;
        album.photos = c.photos;
        album.videos = c.videos;
        EXPECT_EQ(albumCounts(album, Language::English), c.english) << c.photos << " " << c.videos;
        EXPECT_EQ(albumCounts(album, Language::Hindi), c.hindi) << c.photos << " " << c.videos;
    }
}

TEST(GalleryItemTile, PictureCircleAndPillByKindAndAvailability)
{
    // The optional fields tell "nothing to draw" apart from an empty address or a colour of zero.
    // The rows also fix the order of choice: a video's poster wins over its imageUrl, spaces
    // around an address are trimmed, and a kind such as DOCUMENT gets no picture even when it
    // carries one.
    const struct
    {
        const char *item;
        std::optional<QString> picture;
        std::optional<quint32> circle;
        QString pill;
    } cases[] = {
        {R"({"id": "p", "kind": "PHOTO", "imageUrl": " /media/p.jpg "})", u"/media/p.jpg"_s, std::nullopt,
            {}},
        {R"({"id": "v", "kind": "VIDEO", "posterUrl": "/media/v.jpg", "imageUrl": "/x.jpg"})",
            u"/media/v.jpg"_s, 0xFF6A5ACD, {}},
        // A hosted video without a poster shows its thumbnail and a red circle.
        {R"({"id": "y", "kind": "YOUTUBE", "youtubeVideoId": "abc"})",
            u"https://i.ytimg.com/vi/abc/hqdefault.jpg"_s, 0xFFE62117, {}},
        {R"({"id": "w", "kind": "VIDEO", "available": false, "status": "PROCESSING"})", std::nullopt,
            0x73000000, u"Being prepared"_s},
        {R"({"id": "n", "kind": "YOUTUBE", "available": false, "status": "FAILED"})", std::nullopt,
            0x73000000, u"Not available"_s},
        {R"({"id": "d", "kind": "DOCUMENT", "imageUrl": "/d.jpg"})", std::nullopt, std::nullopt, {}},
    };
    for (const auto &c : cases) {
        const GalleryItem item = galleryRulesItem(c.item);
        // The JSON is streamed into each failure so that the broken row can be told from the
        // others.
        EXPECT_EQ(galleryItemPicture(item), c.picture) << c.item;
        EXPECT_EQ(galleryPlayCircle(item), c.circle) << c.item;
        EXPECT_EQ(galleryItemPill(item, Language::English), c.pill) << c.item;
    }
}

TEST(GalleryOpen, EachKindOpensItsOwnWayAndUnavailableOnesOnlySayWhy)
{
    const QList<GalleryItem> items{
        galleryRulesItem(R"({"id": "p1", "kind": "PHOTO", "imageUrl": "/1.jpg", "caption": "One"})"),
        galleryRulesItem(R"({"id": "p2", "kind": "PHOTO", "imageUrl": "/2.jpg"})"),
        galleryRulesItem(R"({"id": "v", "kind": "VIDEO", "posterUrl": "/v.jpg"})"),
        galleryRulesItem(R"({"id": "bare", "kind": "PHOTO"})"),
        galleryRulesItem(R"({"id": "p3", "kind": "PHOTO", "imageUrl": "/3.jpg"})"),
        galleryRulesItem(R"({"id": "p4", "kind": "PHOTO", "imageUrl": "/4.jpg"})"),
        galleryRulesItem(R"({"id": "y", "kind": "YOUTUBE", "youtubeVideoId": "abc"})"),
        galleryRulesItem(R"({"id": "y0", "kind": "YOUTUBE"})"),
        galleryRulesItem(R"({"id": "prep", "kind": "VIDEO", "available": false, "status": "PROCESSING"})"),
        galleryRulesItem(R"({"id": "off", "kind": "VIDEO", "available": false})"),
        galleryRulesItem(R"({"id": "odd", "kind": "AUDIO"})"),
        galleryRulesItem(R"({"id": "a/b#c", "kind": "VIDEO"})"),
    };
    // Positions in the list are what the checks below use, so a new item belongs at the end. The
    // album id holds a question mark on purpose, to show up in the routes if it were not escaped.
    const auto openAt = [&items](int index) { return openGalleryItem(u"album?1"_s, items, items[index]); };
    using K = GalleryOpening::Kind;

    // The second of four photos, with a video (and a photo without a
    // picture) between them, opens the viewer over the four at the second.
    const GalleryOpening second = openAt(1);
    EXPECT_EQ(second.kind, K::Photos);
    const QList<GalleryPhoto> four{
        {u"One"_s, u"/1.jpg"_s}, {{}, u"/2.jpg"_s}, {{}, u"/3.jpg"_s}, {{}, u"/4.jpg"_s}};
    EXPECT_EQ(second.photos, four);
    EXPECT_EQ(second.index, 1);
    // Position 5 in the list is p4, yet its viewer index is 3: the video and the photo without a
    // picture are not counted.
    EXPECT_EQ(openAt(5).index, 3);

    // Ids reach their own route, each as one segment.
    EXPECT_EQ(openAt(2).kind, K::Route);
    EXPECT_EQ(openAt(2).route, u"/gallery/album%3F1/video/v"_s);
    // Unescaped, the slash would add a path segment and the hash would start a fragment.
    EXPECT_EQ(openAt(11).route, u"/gallery/album%3F1/video/a%2Fb%23c"_s);

    EXPECT_EQ(openAt(6).kind, K::Link);
    EXPECT_EQ(openAt(6).link, QUrl(u"https://www.youtube.com/watch?v=abc"_s));

    const GalleryOpening preparing = openAt(8);
    EXPECT_EQ(preparing.kind, K::Message);
    EXPECT_EQ(galleryMessageText(preparing.message, Language::English),
        u"This is still being prepared. Please try again a little later."_s);
    // Unavailable without a status, this one falls back to the general wording.
    EXPECT_EQ(galleryMessageText(openAt(9).message, Language::English), u"Not available"_s);

    // A photo without a picture, a hosted video without an id and an
    // unknown kind do nothing.
    EXPECT_EQ(openAt(3), GalleryOpening());
    // Comparing with a default-constructed opening also catches a stray route, link or message,
    // which a check of the kind alone would miss.
    EXPECT_EQ(openAt(7), GalleryOpening());
    EXPECT_EQ(openAt(10), GalleryOpening());
}

} // namespace
