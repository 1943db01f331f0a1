// The material screen in the app's window, offscreen, against a loopback
// backend: a note drawn from its markup with links that open outside, the
// page-turn reader with a page that fails and is tried again, the desktop
// reader's column, and both readers turned by keyboard.
#include "print_qstring.h"

#include "app.h"
#include "config.h"
#include "features/material/material_screen_controller.h"
#include "features/material/note_document.h"
#include "features/material/note_text.h"
#include "features/material/page_turner.h"
#include "features/material/reader_controller.h"
#include "providers.h"
#include "router.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"
#include "ui/kit_fonts.h"

#include "../app/app_window.h"
#include "../session/session_test_support.h"
#include "../ui/quick_scene.h"
#include "eventually.h"
#include "heard_texts.h"
#include "root_field_backend.h"
#include "tab_chain.h"

#include <QAccessible>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QQuickView>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

const QString openMaterialRoot = u"Quorvel_tutorOpenMaterial"_s;

// A portrait page with a dark block from x 100 to 500 and y 100 to 600, so that there is something
// to crop to and the result stays taller than wide.
QByteArray picture()
{
    QImage page(600, 840, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).fillRect(QRect(100, 100, 400, 500), QColor(40, 40, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "PNG");
    return bytes;
}

// Runs the whole app in a window, signed in, against the loopback server. A test sets its answer
// first and then calls `open`, which returns once the material screen has reached the wanted phase
// or the wait has run out.
class MaterialViews : public ::testing::Test, protected RootFieldBackend
{
protected:
    MaterialViews()
    {
        // A static is set once in the process, so the theme is installed for the first test and
        // not again for the others.
        static const bool themed = (installTheme(), true);
        (void)themed;
        server.setHandler([this](const FixtureServer::Request &request) {
            if (request.path.startsWith(u"/pages/"_s)) {
                const QString page = request.query.queryItemValue(u"page"_s);
                // `contains` comes first because `[]` would add an entry for a page that is not
                // meant to fail. A count of 2 fails two requests, and the third gets the picture.
                if (failing.contains(page) && failing[page]-- > 0)
                    return Answer::raw(500, "down");
                return Answer::raw(200, picture());
            }
            static const QRegularExpression root(u"(Quorvel_tutor\\w+)"_s);
            const QString field = root.match(request.json().value(u"query").toString()).captured(1);
            ++asked[field];
            return answers.value(field, Answer::graphqlError(u"no answer for "_s + field));
        });
    }
    ~MaterialViews() override
    {
        // The window goes before the app and the app before the scope it refers to. The desktop
        // setting is shared beyond this fixture, so it is put back for the tests that follow.
        view.reset();
        app.reset();
        scope.reset();
        setDesktopBuild(m_desktopBefore);
    }

    void open(const QString &route, QSize size, bool desktop,
        MaterialScreenController::Phase until = MaterialScreenController::Phase::Shown)
    {
        // Set before the app is built, so that the app starts with the wanted kind of reader.
        setDesktopBuild(desktop);
        AppScope::Overrides overrides
            = appOverrides(store, sessionStore, Sessions{{signIn(u"ABC123"_s)}, {}}, server.baseUrl());
        // Links that leave the app end up in `links`, where a test can check them.
        overrides.linkOpener = [this](QUrl address) -> QCoro::Task<bool> {
            links.append(address);
            co_return true;
        };
        scope = std::make_unique<AppScope>(std::move(overrides));
        app = std::make_unique<StudentApp>(*scope);
        view = showApp(*app, size);
        // Hidden by hand, so that it does not lie over the screen while a test clicks.
        if (QQuickItem *splash = find(u"brandSplash"_s))
            splash->setVisible(false);
        app->router()->push(route);
        ASSERT_TRUE(eventually(
            [&] {
                // Looked up again on each try, because the page appears some time after the push.
                // Until both page and controller exist the answer is simply not yet.
                QQuickItem *page = find(u"materialScreen"_s);
                auto *screen
                    = page ? page->property("controller").value<MaterialScreenController *>() : nullptr;
                return screen && screen->phase() == until;
            },
            15000)); // the first window of a busy machine loads its fonts
    }
    // Needed before a second `open` in the same test: `open` replaces the scope first, while an
    // app and a window left from before would still be using it.
    void close()
    {
        view.reset();
        app.reset();
        scope.reset();
    }
    QQuickItem *find(const QString &name) const { return findShownItem(view->contentItem(), name); }
    bool shown(const QString &name) const { return isShown(find(name)); }
    // `at` is in the item's own coordinates.
    void click(QQuickItem *item, QPointF at)
    {
        // Pending layout is done first; otherwise the point would be worked out from positions
        // that are about to change.
        qvtest::layOutNow(*view);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    }

    MemoryKeyValueStore store;
    SessionStore sessionStore{store};
    // How many more requests for a page are to fail, by page number as text.
    QHash<QString, int> failing;
    QList<QUrl> links;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;

private:
    // Read while the fixture is built, before `open` changes the setting.
    bool m_desktopBefore = desktopBuild();
};

TEST_F(MaterialViews, ANoteIsDrawnFromItsBlocksAndItsLinksOpenOutside)
{
    answer(openMaterialRoot,
        QJsonObject{{u"materialId"_s, u"n-1"_s}, {u"title"_s, u"Equations"_s}, {u"kind"_s, u"NOTE"_s},
            {u"watermark"_s, u"Asha · 3210"_s},
            {u"body"_s,
                u"<h2>Motion</h2><ul><li>one<ol><li>inner</li></ol></li></ul><blockquote><p>quoted</p></"
                u"blockquote>"
                "<p dir=rtl>مرحبا</p><!-- hidden --><p><a href=\"https://ncert.example/ch3\">NCERT</a></p>"_s}});
    open(u"/material/n-1"_s, {420, 800}, false);
    ASSERT_TRUE(eventually([&] { return shown(u"note-view"_s); }));
    QQuickItem *body = find(u"note-body"_s);
    ASSERT_TRUE(body);
    auto *document = body->property("document").value<NoteDocument *>();
    ASSERT_TRUE(document);
    // The blocks from 0 to 5 are the heading, the outer item, the inner item, the quoted
    // paragraph, the right-to-left paragraph and the one with the link. The lists themselves and
    // the hidden comment add none. The block names below use these numbers.
    ASSERT_EQ(document->count(), 6);
    EXPECT_EQ(find(u"note-watermark"_s)->property("text").toString(), u"Asha · 3210"_s);

    // The inner item's marker box is twice the outer one's.
    QQuickItem *outer = find(u"note-block-1"_s);
    QQuickItem *inner = find(u"note-block-2"_s);
    ASSERT_TRUE(outer && inner);
    // One level of list takes 24, so the inner item at level two takes 48.
    EXPECT_DOUBLE_EQ(findItem(outer, u"note-marker"_s)->width(), 24);
    EXPECT_DOUBLE_EQ(findItem(inner, u"note-marker"_s)->width(), 48);
    // The right-to-left paragraph is laid out from the right.
    auto *rtl = qobject_cast<NoteText *>(findItem(find(u"note-block-4"_s), u"note-text"_s));
    ASSERT_TRUE(rtl);
    EXPECT_EQ(rtl->text(), u"مرحبا"_s);

    auto *linked = qobject_cast<NoteText *>(findItem(find(u"note-block-5"_s), u"note-text"_s));
    ASSERT_TRUE(linked && linked->hasLinks());
    // The click point is worked out once, so the text must have come to rest before it.
    ASSERT_TRUE(qvtest::standsStill(linked));
    // The link is the whole paragraph, so a point 8 from the left edge at mid height falls on its
    // first letters.
    click(linked, QPointF(8, linked->height() / 2));
    ASSERT_TRUE(eventually([&] { return !links.isEmpty(); }));
    EXPECT_EQ(links.first(), QUrl(u"https://ncert.example/ch3"_s));
}

TEST_F(MaterialViews, AFailedPageOffersTryAgainAndTurnsToItsNeighbours)
{
    answer(openMaterialRoot,
        QJsonObject{{u"materialId"_s, u"d-1"_s}, {u"title"_s, u"Problems"_s}, {u"kind"_s, u"PDF"_s},
            {u"pageCount"_s, 3}, {u"pageUrl"_s, u"/pages/d-1?sig=a"_s},
            {u"expiresAt"_s, QDateTime::currentDateTimeUtc().addSecs(3600).toString(Qt::ISODate)}});
    // One failure for the first load and one for the first "Try again"; the second "Try again"
    // gets the picture.
    failing.insert(u"2"_s, 2);
    open(u"/material/d-1"_s, {420, 800}, false);
    auto *turner = qobject_cast<PageTurner *>(find(u"page-turner"_s));
    ASSERT_TRUE(turner);
    auto *reader = turner->reader();
    ASSERT_TRUE(eventually([&] { return reader->statusOf(1) == ReaderController::Status::Ready; }));
    EXPECT_EQ(find(u"page-indicator"_s)->property("text").toString(), u"Page 1 of 3"_s);
    // With the 2 % margins the block is cropped to about 424 by 534, an aspect of about 0.79.
    EXPECT_LT(reader->aspectOf(1), 1.0);

    ASSERT_TRUE(turner->next());
    // `index` counts from 0 while the indicator counts from 1, so index 1 is "Page 2". The turn
    // has to be over before the page is checked.
    ASSERT_TRUE(eventually([&] { return turner->index() == 1 && !turner->busy(); }));
    EXPECT_EQ(find(u"page-indicator"_s)->property("text").toString(), u"Page 2 of 3"_s);
    ASSERT_TRUE(eventually([&] { return shown(u"page-failed"_s); }));
    // Each "Try again" loads the page afresh, the second time too.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QQuickItem *retry = find(u"page-retry"_s);
        ASSERT_TRUE(retry);
        click(retry, QPointF(retry->width() / 2, retry->height() / 2));
        // The retry count is waited for first. Before the click is handled the status is still
        // Failed, which would pass the next check too early.
        ASSERT_TRUE(eventually([&] { return reader->retriesOf(2) == attempt; }));
        ASSERT_TRUE(eventually([&] { return reader->statusOf(2) != ReaderController::Status::Loading; }));
    }
    // The first round ended in a failure again, the second with the picture.
    EXPECT_EQ(reader->statusOf(2), ReaderController::Status::Ready);
    EXPECT_FALSE(shown(u"page-failed"_s));
}

TEST_F(MaterialViews, TheDesktopReaderShowsItsPagesInAColumnWithZoom)
{
    answer(openMaterialRoot,
        QJsonObject{{u"materialId"_s, u"d-2"_s}, {u"title"_s, u"Demo"_s}, {u"kind"_s, u"PDF"_s},
            {u"pageCount"_s, 4}, {u"pageUrl"_s, u"demo:pages"_s}, {u"watermark"_s, u"Asha"_s}});
    open(u"/material/d-2"_s, {1280, 800}, true);
    ASSERT_TRUE(eventually([&] { return shown(u"zoom-in"_s); }));
    QQuickItem *reader = find(u"material-reader"_s);
    auto *controller = reader->property("reader").value<ReaderController *>();
    ASSERT_TRUE(controller);
    // Sends the button's signal directly, so this does not depend on where the button lies in the
    // window.
    QMetaObject::invokeMethod(find(u"zoom-in"_s), "clicked");
    // One step leads to 1.25, which a double holds exactly, so `==` is enough here.
    ASSERT_TRUE(eventually([&] { return controller->deskZoom() == 1.25; }));
    EXPECT_EQ(find(u"page-indicator"_s)->property("text").toString(), u"Page 1 of 4"_s);
    EXPECT_TRUE(links.isEmpty());
}

// Both readers take the focus when they open; the page keys turn them a
// page at a time, never past either end, and Tab reaches every control of
// the page. The document's title is the page's heading.
TEST_F(MaterialViews, ThePageKeysTurnEitherReaderAndTabReachesItsControls)
{
    answer(openMaterialRoot,
        QJsonObject{{u"materialId"_s, u"d-3"_s}, {u"title"_s, u"Vectors"_s}, {u"kind"_s, u"PDF"_s},
            {u"pageCount"_s, 4}, {u"pageUrl"_s, u"demo:pages"_s}, {u"downloadUrl"_s, u"/files/d-3.pdf"_s}});
    const struct
    {
        const char *layout;
        QSize size;
        bool desktop;
    } layouts[] = {{"page-turn", {420, 800}, false}, {"desktop column", {1280, 800}, true}};
    // One run and not separate cases: each key starts from the page where the one before it ended,
    // so a row cannot be moved or removed alone.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } keys[] = {
        {Qt::Key_PageDown, {}, 2},
        {Qt::Key_Space, {}, 3},
        {Qt::Key_Right, {}, 4},
        {Qt::Key_Down, {}, 4}, // the last page stays
        {Qt::Key_PageUp, {}, 3},
        {Qt::Key_Space, Qt::ShiftModifier, 2},
        {Qt::Key_Up, {}, 1},
        {Qt::Key_Left, {}, 1}, // the first page stays
        {Qt::Key_Down, {}, 2},
    };
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.layout);
        open(u"/material/d-3"_s, layout.size, layout.desktop);
        QQuickItem *pages = find(u"page-turner"_s);
        ASSERT_TRUE(pages);
        auto *reader = find(u"material-reader"_s)->property("reader").value<ReaderController *>();
        ASSERT_TRUE(reader);
        // Null for the desktop column, which has the same name but is not a `PageTurner`.
        // `settled` is then true at once, and only the page number is waited for.
        auto *turner = qobject_cast<PageTurner *>(pages);
        const auto settled = [&] { return !turner || !turner->busy(); };
        // No click comes first: the reader has to take the focus by itself, or the keys below
        // would go elsewhere.
        ASSERT_TRUE(eventually([&] { return view->activeFocusItem() == pages; }))
            << describeItem(view->activeFocusItem());
        // The document's title is the page's heading.
        QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(find(u"reader-heading"_s));
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->role(), QAccessible::Heading);
        EXPECT_EQ(heading->text(QAccessible::Name), u"Vectors"_s);
        EXPECT_FALSE(heading->state().invisible);

        for (const auto &press : keys) {
            QTest::keyClick(view.get(), press.key, press.modifiers);
            // Both conditions are needed, since a key pressed during a turn would not start from a
            // page at rest. At either end the number is already right, and the check shows that it
            // has not moved past.
            ASSERT_TRUE(eventually([&] { return settled() && reader->page() == press.page; }))
                << press.key << " led to page " << reader->page() << " not " << press.page;
        }

        // The page beneath is hidden once this one has slid in.
        ASSERT_TRUE(eventually([&] { return !find(u"routerView"_s)->property("busy").toBool(); }));
        // The chain covers the whole window, the stops just this screen, so each stop has to be
        // found in the chain.
        const QList<QQuickItem *> chain = tabChain(view.get());
        const QList<QQuickItem *> stops = tabStops(find(u"materialScreen"_s));
        EXPECT_TRUE(stops.contains(pages));
        EXPECT_GE(stops.size(), 3); // Back, the download and the pages at least
        for (QQuickItem *stop : stops)
            EXPECT_TRUE(chain.contains(stop)) << describeItem(stop) << " is not reached by Tab";
        close();
    }
}

// A material that could not be opened shows Back and why, under no empty
// title: "No connection" is the page's only heading.
TEST_F(MaterialViews, AnUnreachableMaterialHasNoEmptyHeading)
{
    // The connection is closed without an answer, which the screen has to tell as a lost
    // connection.
    answers.insert(openMaterialRoot, Answer::close());
    // This material never reaches Shown, so `open` is told to wait for Failed.
    open(u"/material/d-4"_s, {420, 800}, false, MaterialScreenController::Phase::Failed);
    ASSERT_TRUE(eventually([&] { return shown(u"errorState"_s); }));
    EXPECT_TRUE(shown(u"page-back"_s));
    EXPECT_FALSE(shown(u"page-title"_s));
    QQuickItem *page = find(u"materialScreen"_s);
    // The search is limited to this page. The short title is heard as the heading, while the alert
    // reads the title and the advice together.
    EXPECT_EQ(heardNamesOf(view.get(), QAccessible::Heading, page), (QStringList{u"No connection"_s}));
    EXPECT_EQ(heardNamesOf(view.get(), QAccessible::AlertMessage, page),
        (QStringList{u"No connection. Check your internet and try again."_s}));
}

} // namespace
