/*
 * Checks the picture widgets from the inside out. The photo viewer's controller is first driven
 * alone, without a window, for its index, counter, caption and zoom lock; the viewer itself is
 * then loaded over image files in a temporary folder and driven by keys and a wheel event. The
 * course picture loads over HTTP from a fixture server, whose answers put it through arrival,
 * waiting and failure. Loading and paging finish on the event loop, so those checks wait for a
 * condition before they read the items.
 */
#include "animation_clock.h"
#include "fixture_server.h"
#include "quick_scene.h"
#include "widgets/photo_viewer_controller.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;
using Answer = FixtureServer::Answer;

namespace {

// A one-coloured PNG made in memory, so the tests need no image files of their own. The buffer
// writes straight into `bytes`; the default size suits pictures whose dimensions do not matter.
QByteArray png(QColor color, QSize size = {40, 30})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds the list the viewer takes, one map with "url" and "caption" for each address. `captions`
// may be shorter than `urls`: value() gives an empty string past its end, where operator[] would
// be out of range.
QVariantList photos(const QStringList &urls, const QStringList &captions = {})
{
    QVariantList list;
    for (qsizetype i = 0; i < urls.size(); ++i)
        list.append(QVariantMap{{u"url"_s, urls[i]}, {u"caption"_s, captions.value(i)}});
    return list;
}

// Each case sets the initial index while the controller still has no photos, so the limit has to
// be applied when the photos arrive: a wish for 9 must survive until then and become 2 with three
// photos.
TEST(PhotoViewerState, StartsAtTheLimitedIndexAndCountsFromOne)
{
    struct Case
    {
        int count;
        int initialIndex;
        int index;
        bool counterShown;
        QString counter;
    };
    // Too high an index ends on the last photo, a negative one on the first. One photo has a
    // counter text but does not show it; with none the index is 0 and the text is empty.
    const Case cases[] = {
        {3, 1, 1, true, u"2 / 3"_s},
        {3, 9, 2, true, u"3 / 3"_s},
        {3, -4, 0, true, u"1 / 3"_s},
        {1, 0, 0, false, u"1 / 1"_s},
        {0, 5, 0, false, u""_s},
    };
    for (const Case &c : cases) {
        PhotoViewerController viewer;
        viewer.setInitialIndex(c.initialIndex);
        QStringList urls;
        for (int i = 0; i < c.count; ++i)
            urls.append(u"https://x.test/%1.jpg"_s.arg(i));
        viewer.setPhotos(photos(urls, {u"a"_s, u"b"_s, u"c"_s}));
        EXPECT_EQ(viewer.index(), c.index) << c.count << "/" << c.initialIndex;
        EXPECT_EQ(viewer.counterShown(), c.counterShown);
        EXPECT_EQ(viewer.counterText(), c.counter);
        const QStringList captions{u"a"_s, u"b"_s, u"c"_s};
        // The count is tested first because with no photos the index is 0 as well, and captions[0]
        // would wrongly expect "a".
        EXPECT_EQ(viewer.caption(), c.count ? captions[c.index] : QString());
    }
}

TEST(PhotoViewerState, AZoomedPhotoLocksPagingUntilItIsBackOrLeft)
{
    PhotoViewerController viewer;
    viewer.setPhotos(photos({u"a"_s, u"b"_s, u"c"_s}));
    QSignalSpy resets(&viewer, &PhotoViewerController::zoomReset);
    // A scale of 1.01 still counts as unzoomed, so a pinch that ends almost where it began does
    // not block paging; 1.5 does.
    viewer.zoomEnded(0, 1.01);
    EXPECT_FALSE(viewer.zoomLocked());
    viewer.zoomEnded(0, 1.5);
    EXPECT_TRUE(viewer.zoomLocked());
    // A gesture on another page than the one shown changes nothing.
    viewer.zoomEnded(1, 1.0);
    EXPECT_TRUE(viewer.zoomLocked());
    viewer.zoomEnded(0, 1.0);
    EXPECT_FALSE(viewer.zoomLocked());

    // Zooms again so that page 0 is left while locked. Leaving it must both free the paging and
    // emit zoomReset with the page left behind, 0, not the new one, 1. The spy holds exactly one
    // signal, so the earlier return to 1.0 by gesture emitted none.
    viewer.zoomEnded(0, 2);
    viewer.showPage(1);
    EXPECT_FALSE(viewer.zoomLocked());
    ASSERT_EQ(resets.size(), 1);
    EXPECT_EQ(resets.at(0).at(0).toInt(), 0);
    EXPECT_EQ(viewer.index(), 1);
    EXPECT_EQ(viewer.counterText(), u"2 / 3"_s);
}

TEST(KitViews, CoursePictureShowsOnlyAPictureThatHasArrived)
{
    // Declared before the view, so it is destroyed after it and stays up for as long as the card
    // can ask for pictures.
    FixtureServer server;
    server.setHandler([](const FixtureServer::Request &request) {
        if (request.path == u"/a.png")
            return Answer::raw(200, png(Qt::red), {{"Content-Type", "image/png"}});
        // Holds the card between two pictures, so the test can look at it while the new one has
        // not come.
        if (request.path == u"/slow.png")
            return Answer::stall();
        return Answer::raw(404, "missing");
    });
    // The scrim is a sibling laid over the card and bound to `card.ready`, which checks that
    // `ready` is usable from outside the card and notifies when it changes. The Rectangle inside
    // the card is its placeholder.
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Item {
            CoursePicture {
                id: card
                objectName: "card"
                width: 200; height: 100
                Rectangle { objectName: "placeholder"; anchors.fill: parent; color: "violet" }
            }
            PictureScrim { objectName: "scrim"; anchors.fill: card; visible: card.ready; topOpacity: 0.05; bottomOpacity: 0.78 }
        })",
        {200, 100});
    QQuickItem *card = findItem(view->rootObject(), u"card"_s);
    QQuickItem *scrim = findItem(view->rootObject(), u"scrim"_s);
    EXPECT_FALSE(isShown(scrim));
    QQuickItem *placeholder = findItem(card, u"placeholder"_s);
    QQuickItem *picture = findItem(card, u"course-picture"_s);
    EXPECT_FALSE(card->property("ready").toBool());
    EXPECT_TRUE(isShown(placeholder));

    card->setProperty("url", server.baseUrl() + u"/a.png"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->property("ready").toBool(); }, 5000));
    EXPECT_TRUE(isShown(picture));
    EXPECT_FALSE(isShown(placeholder));
    EXPECT_EQ(picture->property("fillMode").toInt(), 2); // PreserveAspectCrop
    EXPECT_TRUE(isShown(scrim));

    // Another address: the placeholder until that picture arrives.
    card->setProperty("url", server.baseUrl() + u"/slow.png"_s);
    // Lets the event loop run, so that the request goes out and a picture wrongly reported as
    // ready would have had time to show.
    QTest::qWait(50);
    EXPECT_FALSE(card->property("ready").toBool());
    EXPECT_TRUE(isShown(placeholder));

    card->setProperty("url", server.baseUrl() + u"/gone.png"_s);
    // Waits on the picture's own status, as `ready` is already false from the stalled request and
    // could not tell that the failure has come in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == 3; }, 5000)); // Error
    EXPECT_FALSE(card->property("ready").toBool());
    EXPECT_TRUE(isShown(placeholder));

    card->setProperty("url", u""_s);
    EXPECT_FALSE(card->property("ready").toBool());
}

// Gives each test three PNG files, red, green and blue, with their file addresses in `urls` in
// that order. The folder is removed with the fixture.
class PhotoViewerView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Only the first entry spells out std::pair; the list's type is deduced from it and the
        // other two convert to it.
        for (const auto &[name, color] : {std::pair{u"one"_s, QColor(Qt::red)}, {u"two"_s, QColor(Qt::green)},
                 {u"three"_s, QColor(Qt::blue)}}) {
            // Closed at the end of each round by its destructor, so the bytes are on disk before a
            // viewer opens the address.
            QFile file(folder.filePath(name + u".png"_s));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(png(color, {300, 200}));
            urls.append(QUrl::fromLocalFile(file.fileName()).toString());
        }
    }
    // Opens a viewer with both values passed as initial properties. The root counts its `closed`
    // signals in `closes`, as the viewer only asks to be closed and stays in the window.
    std::unique_ptr<QQuickView> show(QVariantList list, int initialIndex)
    {
        return showScene(R"(
            import QtQuick
            import Quorvel
            PhotoViewer {
                property int closes: 0
                onClosed: closes++
            })",
            {600, 400}, {{u"photos"_s, list}, {u"initialIndex"_s, initialIndex}});
    }

    QTemporaryDir folder;
    QStringList urls;
};

TEST_F(PhotoViewerView, OpensAtTheGivenPhotoWithCounterAndCaption)
{
    // Two scripts and a line break in one caption; the text must come through unchanged.
    const QString caption = u"یہ کل کی کلاس ہے\nYesterday's class"_s;
    auto view = show(photos(urls, {u""_s, caption, u""_s}), 1);
    QQuickItem *root = view->rootObject();
    EXPECT_EQ(findItem(root, u"viewer-count"_s)->property("text").toString(), u"2 / 3"_s);
    EXPECT_TRUE(isShown(findItem(root, u"viewer-count"_s)));
    EXPECT_TRUE(isShown(findItem(root, u"viewer-caption"_s)));
    EXPECT_EQ(findItem(root, u"viewer-caption"_s)->property("text").toString(), caption);
    QQuickItem *pager = findItem(root, u"viewer-pager"_s);
    EXPECT_EQ(pager->property("currentIndex").toInt(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Looked up afresh on each try and checked for null, since the pager may create the page
        // late. Status 1 is Image.Ready.
        QQuickItem *photo = findItem(root, u"viewer-photo-1"_s);
        return photo && photo->property("status").toInt() == 1;
    }));

    // The keyboard pages; the caption follows; Esc asks to close.
    QTest::keyClick(view.get(), Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pager->property("currentIndex").toInt() == 2; }));
    EXPECT_EQ(findItem(root, u"viewer-count"_s)->property("text").toString(), u"3 / 3"_s);
    // The third photo's caption is empty, so the caption item hides instead of keeping the
    // previous text.
    EXPECT_FALSE(isShown(findItem(root, u"viewer-caption"_s)));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_EQ(root->property("closes").toInt(), 1);
}

TEST_F(PhotoViewerView, OnePhotoHasNoCounterAndNoPhotosShowAnEmptyViewer)
{
    auto one = show(photos({urls[0]}, {u"Only"_s}), 0);
    EXPECT_FALSE(isShown(findItem(one->rootObject(), u"viewer-count"_s)));

    // An initial index of 3 with no photos must not break the viewer: Right has nowhere to go, and
    // Esc still asks to close once.
    auto none = show({}, 3);
    QQuickItem *root = none->rootObject();
    EXPECT_FALSE(isShown(findItem(root, u"viewer-count"_s)));
    EXPECT_FALSE(isShown(findItem(root, u"viewer-caption"_s)));
    EXPECT_EQ(findItem(root, u"viewer-pager"_s)->property("count").toInt(), 0);
    QTest::keyClick(none.get(), Qt::Key_Right);
    QTest::keyClick(none.get(), Qt::Key_Escape);
    EXPECT_EQ(root->property("closes").toInt(), 1);
}

TEST_F(PhotoViewerView, TheWheelZoomsAndLocksPagingUntilThePageIsLeft)
{
    auto view = show(photos(urls), 0);
    QQuickItem *root = view->rootObject();
    QQuickItem *pager = findItem(root, u"viewer-pager"_s);
    EXPECT_TRUE(pager->property("interactive").toBool());
    const QPoint centre(300, 200);
    // An angle delta of 360 is three notches of 120, upwards. It is sent straight to the window,
    // so it has been handled by the time sendEvent returns.
    QWheelEvent wheel(centre, view->mapToGlobal(centre), {}, {0, 360}, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view.get(), &wheel);
    // The page that holds `zoom` is two levels above its photo, so a change to the nesting of that
    // QML breaks this line. The pointer is kept to look at the same page after it is left.
    QQuickItem *page = findItem(root, u"viewer-photo-0"_s)->parentItem()->parentItem();
    EXPECT_GT(page->property("zoom").toDouble(), 1.01);
    EXPECT_FALSE(pager->property("interactive").toBool());

    // Moving on (here by the keyboard) frees the pager and unzooms the page
    // left behind.
    QTest::keyClick(view.get(), Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pager->property("currentIndex").toInt() == 1; }));
    EXPECT_TRUE(pager->property("interactive").toBool());
    EXPECT_EQ(page->property("zoom").toDouble(), 1);
}

TEST(KitViews, OpeningThePhotoViewerResolvesWhenItCloses)
{
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Item {
            id: root
            property bool closed: false
            function open() {
                Dialogs.openPhotoViewer(root, [{ url: "", caption: "" }], 0).then(() => root.closed = true)
            }
        })",
        {600, 400});
    // Only starts the opening; the viewer is awaited below. `closed` turns true in the promise's
    // then(), so it proves that closing resolves the promise.
    QMetaObject::invokeMethod(view->rootObject(), "open");
    QQuickItem *viewer = nullptr;
    // Searches from the window's content item, not the root object, so the viewer is found even if
    // it is placed beside the root. The assignment inside the condition is meant: it keeps the
    // item and tests it for null.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (viewer = findItem(view->contentItem(), u"photo-viewer"_s)); }));
    QTest::keyClick(view.get(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->rootObject()->property("closed").toBool(); }));
}

TEST(KitViews, BidiTextLaysEachParagraphOutInItsOwnDirection)
{
    // In a raw string each \n reaches the QML engine as an escape and becomes a line break there.
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Column {
            width: 400
            BidiText { objectName: "full"; width: 400; text: "یہ کل کی کلاس کی تصویر ہے\n\n\nPhoto of yesterday's class\n" }
            BidiText { objectName: "short"; width: 120; maxLines: 2
                       text: "First paragraph of several words\nSecond paragraph also long\nThird one" }
        })",
        {400, 400});
    QQuickItem *full = findItem(view->rootObject(), u"full"_s);
    QList<QQuickItem *> lines;
    // The paragraphs' texts, in order, with their alignment.
    QQuickItem *column = full->childItems().first();
    for (QQuickItem *child : column->childItems()) {
        // Tells the text items by their property, which passes over other children of the column.
        if (child->metaObject()->indexOfProperty("horizontalAlignment") >= 0)
            lines.append(child);
    }
    // The first text has five line breaks' worth of pieces at most: the Urdu line, two blank ones
    // and the English line stay, and the break at the end is trimmed, which leaves 4.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0]->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
    EXPECT_TRUE(lines[0]->property("text").toString().endsWith(u"تصویر ہے"_s));
    // A blank line takes a fixed 6 pixels, less than a line of text, whose height is checked below
    // to be over 10.
    EXPECT_EQ(lines[1]->height(), 6);
    EXPECT_EQ(lines[2]->height(), 6);
    EXPECT_EQ(lines[3]->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
    EXPECT_GT(lines[3]->height(), 10);

    // With a line limit the paragraphs become one text, so that the two lines and the ellipsis
    // count over all of them. Only the end of the text is compared, which leaves room for
    // something in front of it.
    QQuickItem *joined = findItem(findItem(view->rootObject(), u"short"_s), u"bidi-joined"_s);
    EXPECT_TRUE(joined->property("text").toString().endsWith(
        u"First paragraph of several words Second paragraph also long Third one"_s));
    EXPECT_EQ(joined->property("lineCount").toInt(), 2);
    EXPECT_TRUE(joined->property("truncated").toBool());
}

} // namespace
