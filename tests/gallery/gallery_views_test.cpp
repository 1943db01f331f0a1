/*
 * Runs the gallery's two controllers against a loopback backend, and its two QML tiles on rows
 * filled in by hand. In the controller tests an answer is registered first, a provider or
 * controller then asks for it, and the test waits for loading to end before it reads rows, routes
 * or signals. The album list and the single album share one set of data providers, which is how a
 * title can come from the list before the album itself arrives.
 */
#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "data/data_providers.h"
#include "features/gallery/album_controller.h"
#include "features/gallery/gallery_controller.h"
#include "print_qstring.h"
#include "root_field_backend.h"
#include "router.h"
#include "session/session_controller.h"

#include "eventually.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The cover is left out, so an album has none unless the test inserts it.
QJsonObject galleryViewsAlbum(const QString &id, const QString &title, qint64 photos, qint64 videos)
{
    return {{u"id"_s, id}, {u"title"_s, title}, {u"description"_s, u"Prizes"_s}, {u"photos"_s, photos},
        {u"videos"_s, videos}};
}

// Entries in `more` are inserted last and replace a default with the same key. The album id
// contains a slash so that the routes built from it must escape it.
QJsonObject galleryViewsItem(const QString &id, const QString &kind, int order, const QJsonObject &more = {})
{
    QJsonObject item{{u"id"_s, id}, {u"albumId"_s, u"a/1"_s}, {u"kind"_s, kind}, {u"order"_s, order}};
    for (auto it = more.begin(); it != more.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

// The gallery's and an album's controllers over a loopback backend.
class GalleryControllersTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // The body runs before any member is destroyed, so replies still under way can finish while
    // the api, the providers and the network manager they use exist.
    ~GalleryControllersTest() override
    {
        qvtest::eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    // The answer has to be in place before the refresh, or the request could meet the previous
    // one. On return the list has settled, whether with albums or with an error.
    void loadGallery(const QJsonValue &albums)
    {
        answer(u"Quorvel_tutorMyGallery"_s, albums);
        data.myGallery().refresh();
        qvtest::eventually([this] { return !data.myGallery().loading(); });
    }
    // The resolve function keeps a pointer to the fixture and the other fields point at its
    // members, so a controller given these must not outlive the test. Tests that open no link can
    // leave the opener out.
    AlbumController::Dependencies albumDependencies(LinkOpener openLink = {})
    {
        return {.data = &data,
            .router = &router,
            .openLink = std::move(openLink),
            .resolve = [this](const QString &address) { return config.resolve(address); }};
    }

    // The order of these members matters: each is built from those above it, and they are
    // destroyed in reverse. The config needs the base's server address, the api needs config and
    // network, and the router needs the sessions.
    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network, {}));
    DataProviders data{[this] { return api; }};
    SignedOutNotices notices;
    SessionController sessions{Sessions{{qvtest::signIn(u"ABC123"_s)}, {}}, nullptr, nullptr, notices};
    Router router{sessions, u"/"_s};
};

TEST_F(GalleryControllersTest, TheAlbumsAreCardsInTheBackendsOrderAndNoneIsEmpty)
{
    GalleryController gallery;
    gallery.use({.data = &data, .router = &router, .resolve = [this](const QString &a) {
                     return config.resolve(a);
                 }});
    // One album has a cover with spaces around it and an id with a slash; the other has no cover
    // and zero counts, and must still get its card.
    QJsonObject covered = galleryViewsAlbum(u"a/1"_s, u"Annual day"_s, 3, 1);
    covered.insert(u"coverUrl"_s, u" /media/a.jpg "_s);
    loadGallery(QJsonArray{covered, galleryViewsAlbum(u"b"_s, u"Fair"_s, 0, 0)});
    ASSERT_EQ(gallery.albums().size(), 2);
    EXPECT_EQ(gallery.albums().at(0).counts, u"3 photos · 1 video"_s);
    // The expected address goes through the same resolve, so the check does not depend on the
    // server's port. It also shows that the spaces were trimmed.
    EXPECT_EQ(gallery.albums().at(0).cover, config.resolve(u"/media/a.jpg"_s).toString());
    EXPECT_EQ(gallery.albums().at(0).route, u"/gallery/a%2F1"_s);
    EXPECT_EQ(gallery.albums().at(1).cover, QString());
    EXPECT_FALSE(gallery.empty());
    gallery.open(gallery.albums().at(0).route);
    EXPECT_EQ(router.location(), u"/gallery/a%2F1"_s);

    // A backend without a gallery: none, shown as no albums.
    answers.insert(u"Quorvel_tutorMyGallery"_s,
        RootFieldBackend::Answer::graphqlError(u"Field \"Quorvel_tutorMyGallery\" does not exist"_s));
    data.myGallery().refresh();
    qvtest::eventually([this] { return !data.myGallery().loading(); });
    EXPECT_TRUE(gallery.empty());
    // Being empty is not enough: the unknown field must not surface as a failure either.
    EXPECT_FALSE(gallery.error().failed());
}

TEST_F(GalleryControllersTest, AnAlbumTakesItsTitleFromTheListUntilItLoadsThenOpensEachItemItsWay)
{
    // The list gives the album a different title from the album's own answer below, so each title
    // check shows which source was used.
    loadGallery(QJsonArray{galleryViewsAlbum(u"a/1"_s, u"From the list"_s, 4, 1)});
    answer(u"Quorvel_tutorMyGalleryAlbum"_s,
        QJsonObject{{u"album"_s, galleryViewsAlbum(u"a/1"_s, u"Annual day"_s, 4, 1)},
            {u"items"_s,
                QJsonArray{galleryViewsItem(u"p4"_s, u"PHOTO"_s, 6, {{u"imageUrl"_s, u"/4.jpg"_s}}),
                    galleryViewsItem(u"p1"_s, u"PHOTO"_s, 1, {{u"imageUrl"_s, u"/1.jpg"_s}}),
                    galleryViewsItem(
                        u"p2"_s, u"PHOTO"_s, 2, {{u"imageUrl"_s, u"/2.jpg"_s}, {u"caption"_s, u"Two"_s}}),
                    galleryViewsItem(u"v"_s, u"VIDEO"_s, 3),
                    galleryViewsItem(u"p3"_s, u"PHOTO"_s, 4, {{u"imageUrl"_s, u"/3.jpg"_s}}),
                    galleryViewsItem(
                        u"prep"_s, u"VIDEO"_s, 7, {{u"available"_s, false}, {u"status"_s, u"PROCESSING"_s}}),
                    galleryViewsItem(u"y"_s, u"YOUTUBE"_s, 8, {{u"youtubeVideoId"_s, u"abc"_s}})}}});
    QList<QUrl> opened;
    AlbumController album;
    album.setAlbumId(u"a/1"_s);
    // The unreachable co_return makes the lambda a coroutine. The exception is therefore kept in
    // the task and rethrown where it is awaited, instead of leaving the call itself. The address
    // is recorded first, so the test can still see what was asked for.
    album.use(albumDependencies([&opened](QUrl address) -> QCoro::Task<bool> {
        opened.append(address);
        throw std::runtime_error("no browser");
        co_return false;
    }));
    // No event loop has run since use(), so the answer cannot have arrived yet and the list's
    // title has to stand in.
    EXPECT_TRUE(album.loading());
    EXPECT_EQ(album.title(), u"From the list"_s);
    qvtest::eventually([&album] { return album.hasValue(); });
    EXPECT_EQ(album.title(), u"Annual day"_s);
    EXPECT_EQ(album.counts(), u"4 photos · 1 video"_s);
    ASSERT_EQ(album.items().size(), 7);
    // The backend sent p4 first; the items come out by their order field, so p1 with order 1
    // leads.
    EXPECT_EQ(album.items().at(0).id, u"p1"_s);

    // Both spies must exist before the first open(), since a spy records only what is emitted
    // after it connects.
    QSignalSpy photos(&album, &AlbumController::photosRequested);
    QSignalSpy messages(&album, &AlbumController::message);
    // The second of four photos, with a video between, opens the viewer
    // over the four at the second.
    album.open(u"p2"_s);
    ASSERT_EQ(photos.size(), 1);
    // The signal carries the photos as a list of maps with caption and url, then the index to
    // start at. Sorted, the photos are p1, p2, p3 and p4, so p2 has index 1.
    const QVariantList shown = photos.at(0).at(0).toList();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(photos.at(0).at(1).toInt(), 1);
    EXPECT_EQ(shown.at(1).toMap().value(u"caption"_s).toString(), u"Two"_s);
    EXPECT_EQ(shown.at(1).toMap().value(u"url"_s).toUrl(), config.resolve(u"/2.jpg"_s));

    album.open(u"v"_s);
    EXPECT_EQ(router.location(), u"/gallery/a%2F1/video/v"_s);

    album.open(u"prep"_s);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(
        messages.at(0).at(0).toString(), u"This is still being prepared. Please try again a little later."_s);

    // The opener fails: the student is told.
    album.open(u"y"_s);
    // The opener is a coroutine, so its failure may be reported later. One message is already
    // there from the item being prepared, hence the wait for two.
    qvtest::eventually([&messages] { return messages.size() == 2; });
    EXPECT_EQ(opened, QList<QUrl>{QUrl(u"https://www.youtube.com/watch?v=abc"_s)});
    EXPECT_EQ(messages.at(1).at(0).toString(), u"Something went wrong."_s);
}

TEST(GalleryViews, ACoverlessAlbumShowsItsToneAndAnUnavailableItemItsPill)
{
    // The cover stays unset, which is what brings up the placeholder; its object name ends in the
    // album's id.
    GalleryAlbumRow album;
    album.id = u"album-x"_s;
    album.title = u"Sports day"_s;
    auto card = qvtest::showScene(R"(
        import QtQuick
        import Quorvel
        AlbumCard {
            width: 200
            height: 176
        }
    )",
        {220, 200}, {{u"album"_s, QVariant::fromValue(album)}});
    EXPECT_TRUE(qvtest::findShownItem(card->contentItem(), u"album-placeholder-album-x"_s));

    GalleryItemRow preparing;
    preparing.id = u"prep"_s;
    preparing.caption = u"Speeches"_s;
    // An item can be playable by kind and still unavailable, so the tile has to draw the circle
    // and the pill together.
    preparing.playable = true;
    // fromRgba keeps the alpha byte 0x73, about 45 percent; the QColor constructor taking a QRgb
    // would ignore it and give solid black.
    preparing.circle = QColor::fromRgba(0x73000000);
    preparing.available = false;
    preparing.pill = u"Being prepared"_s;
    auto tile = qvtest::showScene(R"(
        import QtQuick
        import Quorvel
        GalleryItemTile {
            width: 160
            height: 195
        }
    )",
        {180, 220}, {{u"item"_s, QVariant::fromValue(preparing)}});
    QQuickItem *pill = qvtest::findShownItem(tile->contentItem(), u"gallery-item-pill"_s);
    // Stops the test here when no pill is shown, as the next line reads through the pointer.
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->property("label").toString(), u"Being prepared"_s);
    EXPECT_TRUE(qvtest::findShownItem(tile->contentItem(), u"gallery-play-circle"_s));
}

} // namespace
