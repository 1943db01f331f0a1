/*
 * Checks the kit's fonts and colour tokens directly, and its QML components in small scenes shown
 * in a real window. A scene test loads its QML through showScene, finds items by objectName, sends
 * clicks in window coordinates and reads the outcome back from item properties. Results that
 * arrive through events or animations are awaited with the QTRY macros. Two tests install a manual
 * animation driver before their scene is loaded, so that they can step to exact moments of an
 * animation, and uninstall it at the end.
 */
#include "../session/session_test_support.h"
#include "animation_clock.h"
#include "eventually.h"
#include "hindi_texts.h"
#include "quick_scene.h"
#include "router.h"
#include "session/session_controller.h"
#include "ui/first_frame.h"
#include "ui/icon_font.h"
#include "ui/kit_fonts.h"
#include "ui/kit_helpers.h"
#include "ui/qv_tokens.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

// A missing item gives an empty text, so a wrong objectName fails the comparison instead of
// crashing the test.
QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

// Depends on order: the rounded icon font must not have been loaded yet in this process, so this
// test has to run ahead of those whose scenes draw a rounded icon.
TEST(KitTheme, FontsAndIconsComeFromTheInstalledPackages)
{
    const qv::KitFonts &fonts = qv::kitFonts();
    // The package's files name their family after the variable font's first
    // instance ("Public Sans Thin"); each file adds its own weight to it.
    EXPECT_TRUE(fonts.text.startsWith(u"Public Sans"_s)) << fonts.text.toStdString();
    // One style for each of the five weights, 400 to 800, that the next test maps to style names.
    EXPECT_GE(QFontDatabase::styles(fonts.text).size(), 5)
        << QFontDatabase::styles(fonts.text).join(u", "_s).toStdString();
    // An icon style's font loads when a name of that style is first drawn.
    EXPECT_FALSE(QFontDatabase::families().contains(u"Material Icons Round"_s));
    // The ending of the name selects the family: "_rounded" and "_outlined" have their own, and a
    // name with neither uses the plain one. Asking for the family is enough to load its font, as
    // the next check shows.
    EXPECT_EQ(qv::IconFont::family(u"bolt_rounded"_s), u"Material Icons Round"_s);
    EXPECT_TRUE(QFontDatabase::families().contains(u"Material Icons Round"_s));
    EXPECT_EQ(qv::IconFont::family(u"wifi_off"_s), u"Material Icons"_s);
    EXPECT_EQ(qv::IconFont::family(u"inbox_outlined"_s), u"Material Icons Outlined"_s);
    EXPECT_GT(qv::IconFont::codepointCount(), 2000);
    // These code points fit in one UTF-16 unit, so a single QChar makes the whole glyph string. An
    // unknown name gives an empty string, not a substitute glyph.
    EXPECT_EQ(qv::IconFont::glyph(u"bolt_rounded"_s), QString(QChar(0xEA0B)));
    EXPECT_EQ(qv::IconFont::glyph(u"wifi_off"_s), QString(QChar(0xE648)));
    EXPECT_TRUE(qv::IconFont::glyph(u"no_such_icon_rounded"_s).isEmpty());
    EXPECT_TRUE(QFontDatabase::families().contains(u"Noto Sans Devanagari"_s));
    // Emoji come from the colour font before the system's fall-backs.
    EXPECT_EQ(fonts.textFamilies(), (QStringList{fonts.text, fonts.textExtended, u"Noto Color Emoji"_s}));
}

TEST(KitTheme, EveryTextStyleDrawsLettersAndDigitsInPublicSans)
{
    // Each weight comes as two files (Latin, extended Latin) naming the same
    // family and style; when the database kept the extended one, letters came
    // from another sans and digits from the emoji font's keycaps.
    const qv::KitFonts &fonts = qv::kitFonts();
    // The rupee sign is the one character here outside ASCII; it brings in the extended family
    // that is expected below.
    const QString text = u"We sent a 6-digit code to +91 98765 43210, \u20B91,499"_s;
    // Style name expected for each weight. A text style with a weight missing here would compare
    // against an empty string and fail.
    const QMap<int, QString> styles = {{400, u"Regular"_s}, {500, u"Medium"_s}, {600, u"SemiBold"_s},
        {700, u"Bold"_s}, {800, u"ExtraBold"_s}};
    for (const bool desktop : {false, true}) {
        // Walks the enum by number, so a text style added after 11 is covered only when this limit
        // grows with it.
        for (int style = 0; style <= 11; ++style) {
            const QFont font = qv::QvTokens::font(qv::TextStyle(style), desktop);
            QTextLayout layout(text, font);
            // The text has to be laid out in at least one line before glyphRuns() returns
            // anything. The runs then tell which font file really drew the characters, where QFont
            // only tells what was asked for.
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QStringList families;
            for (const QGlyphRun &run : layout.glyphRuns()) {
                families += run.rawFont().familyName();
                // The file of the asked weight, in both families.
                EXPECT_EQ(run.rawFont().styleName(), styles.value(font.weight()))
                    << run.rawFont().familyName().toStdString() << " at " << font.weight();
            }
            // One family can appear in several runs. Sorting and removing repeats leaves the set
            // of families used, and the expected list is therefore in sorted order too, with the
            // extended family first. Any third family means that a fall-back font drew something.
            families.sort();
            families.removeDuplicates();
            EXPECT_EQ(families, (QStringList{fonts.textExtended, fonts.text}))
                << "style " << style << " weight " << font.weight() << ": "
                << families.join(u", "_s).toStdString();
        }
    }
}

TEST(KitTheme, ShadowsAndRadiiFollowTheLayout)
{
    // Depth 0 still returns both layers, fully transparent, so the list keeps its length and its
    // entries can be read without a special case.
    const QVariantList regularNone = qv::QvTokens::shadow(0, false);
    ASSERT_EQ(regularNone.size(), 2);
    for (const QVariant &shadow : regularNone)
        EXPECT_EQ(shadow.toMap().value(u"color"_s).value<QColor>().alpha(), 0);
    const QVariantList regular = qv::QvTokens::shadow(1, false);
    EXPECT_EQ(regular[0].toMap().value(u"y"_s).toDouble(), 10);
    EXPECT_EQ(regular[0].toMap().value(u"blur"_s).toDouble(), 24);
    // The allowance is about one step of an 8-bit channel: 0.06 * 255 is 15.3, and stored as 15 it
    // reads back as 0.0588.
    EXPECT_NEAR(regular[0].toMap().value(u"color"_s).value<QColor>().alphaF(), 0.06, 0.004);
    // In the other layout the depth makes no difference between these two: 0 and 1.6 give the same
    // shadow.
    EXPECT_EQ(qv::QvTokens::shadow(0, true), qv::QvTokens::shadow(1.6, true));
    EXPECT_EQ(qv::QvTokens::shadow(1, true)[0].toMap().value(u"spread"_s).toDouble(), 1);
    EXPECT_EQ(qv::QvTokens::cardRadius(true), 10);
    EXPECT_EQ(qv::QvTokens::cardRadius(false), 24);
    EXPECT_EQ(qv::QvTokens::dialogRadius(false), 28);
}

TEST(KitTheme, ColourTokensHandQmlThePaletteWithItsAlpha)
{
    const qv::QvTokens tokens(false);
    // Role tokens may share a value with a hue; the control bar's glass keeps
    // its alpha (a QColor made from a bare QRgb would drop it).
    const struct
    {
        const char *name;
        // Alpha comes first, as 0xAARRGGBB. The 0xB3 of the glass is 179 of 255, about 70 percent
        // opaque.
        QRgb rgba;
    } cases[] = {
        {"violet", qv::palette::violet},
        {"canvas", qv::palette::canvas},
        {"live", qv::palette::danger},
        {"liveSoft", qv::palette::dangerSoft},
        {"negative", qv::palette::coral},
        {"positive", 0xFF1FA67A},
        {"readerGround", 0xFF101030},
        {"videoGlass", 0xB3121522},
    };
    // Read by property name, the way QML reaches the tokens. rgba() keeps the alpha in the
    // comparison, where rgb() would report the colour as opaque.
    for (const auto &c : cases)
        EXPECT_EQ(tokens.property(c.name).value<QColor>().rgba(), c.rgba) << c.name;

    int colours = 0;
    const QMetaObject *meta = tokens.metaObject();
    // Starting at the offset skips properties inherited from base classes, such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.metaType() != QMetaType::fromType<QColor>())
            continue;
        ++colours;
        const QColor colour = property.read(&tokens).value<QColor>();
        EXPECT_TRUE(colour.isValid()) << property.name();
        // The glass is the one token allowed to be translucent. Another one has to be excepted
        // here as well.
        if (qstrcmp(property.name(), "videoGlass") != 0) {
            EXPECT_EQ(colour.alpha(), 255) << property.name();
        }
    }
    // Guards the loop itself: if the tokens stopped being QColor properties, it would skip them
    // all and pass without checking anything.
    EXPECT_GE(colours, 40);
}

// The scene's own handler records each tap and then sets the index, so the test sees both the
// signal and the thumb's answer to the new index.
TEST(KitViews, CountBadgeAvatarAndSegments)
{
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Column {
            CountBadge { objectName: "nine"; count: 9 }
            CountBadge { objectName: "ten"; count: 10 }
            Avatar { objectName: "avatar"; name: "👍🏽 Ravi kumar"; size: 40 }
            SegmentedTabs {
                objectName: "tabs"; width: 300; labels: ["A", "B", "C"]; index: 0
                property var taps: []
                onChanged: (i) => { taps = taps.concat([i]); index = i }
            }
        })",
        {400, 400});
    QQuickItem *root = view->rootObject();
    EXPECT_EQ(textOf(findItem(findItem(root, u"nine"_s), u"countBadgeText"_s)), u"9"_s);
    EXPECT_EQ(textOf(findItem(findItem(root, u"ten"_s), u"countBadgeText"_s)), u"9+"_s);
    EXPECT_EQ(findItem(root, u"avatar"_s)->property("initials").toString(), u"👍🏽K"_s);

    QQuickItem *tabs = findItem(root, u"tabs"_s);
    QQuickItem *thumb = findItem(tabs, u"segmentThumb"_s);
    // Segment 2 is tapped twice on purpose: a tap on the segment already selected is reported
    // again.
    for (int index : {2, 2, 1}) {
        QQuickItem *segment = findItem(tabs, u"segment-"_s + QString::number(index));
        QTest::mouseClick(
            view.get(), Qt::LeftButton, {}, segment->mapToScene(QPointF(segment->width() / 2, 10)).toPoint());
    }
    EXPECT_EQ(tabs->property("taps").toList(), (QVariantList{2, 2, 1}));
    // The 300 wide control has 4 of padding on each side, leaving 292 for three segments. With
    // index 1 last, the thumb rests one segment in, at 4 + 97.33. It is awaited because it slides
    // there.
    QTRY_COMPARE_WITH_TIMEOUT(thumb->x() - 4, 292.0 / 3, 2000);
}

TEST(KitViews, LabelsTakeTheirRoomOrElideAndGlassButtonsTap)
{
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Column {
            property int taps: 0
            QvButton { objectName: "button"; text: "Browse the store" }
            Pill { objectName: "short"; label: "Live"; textColor: Qv.coral; icon: "bolt_rounded"; small: true }
            Pill { objectName: "long"; width: 120; label: "A very long label that does not fit"; textColor: Qv.violet; small: false }
            GlassButton { objectName: "glass"; icon: "arrow_back_rounded"; tooltip: "Back"; onTapped: parent.taps++ }
        })",
        {400, 400});
    QQuickItem *root = view->rootObject();
    QQuickItem *button = findItem(root, u"button"_s);
    // Without a width of its own the button grows to its label, so nothing is elided.
    EXPECT_FALSE(findItem(button, u"buttonLabel"_s)->property("truncated").toBool());
    // Tests run in the regular layout: 54 high, the full box filled.
    EXPECT_EQ(button->height(), 54);
    EXPECT_FALSE(findItem(findItem(root, u"short"_s), u"pillLabel"_s)->property("truncated").toBool());
    QQuickItem *longPill = findItem(root, u"long"_s);
    // The given width wins over the label's length, and the label gives way by eliding.
    EXPECT_EQ(longPill->width(), 120);
    EXPECT_TRUE(findItem(longPill, u"pillLabel"_s)->property("truncated").toBool());

    QQuickItem *glass = findItem(root, u"glass"_s);
    EXPECT_EQ(glass->width(), 44);
    // The middle of the 44 wide button.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, glass->mapToScene({22, 22}).toPoint());
    EXPECT_EQ(root->property("taps").toInt(), 1);
}

// The last three texts each change one font property of the same style. What they leave alone must
// match the plain one, so an override may not reset the font to defaults.
TEST(KitViews, ATextsOwnWeightSizeOrSpacingKeepsTheRestOfItsStyle)
{
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Column {
            QvText { objectName: "plain"; textStyle: Qv.HeadlineMedium; text: "Gold" }
            QvText { objectName: "heavy"; textStyle: Qv.HeadlineMedium; fontWeight: 800; text: "Gold" }
            QvText { objectName: "wide"; textStyle: Qv.HeadlineMedium; fontLetterSpacing: 2; text: "Gold" }
            QvText { objectName: "small"; textStyle: Qv.HeadlineMedium; fontSize: 11; text: "Gold" }
        })",
        {400, 400});
    QQuickItem *root = view->rootObject();
    // Looks the item up by objectName and returns a copy of its font. The name has to exist in the
    // scene, because the result is used without a null check.
    const auto fontOf = [&](const char *name) {
        return findItem(root, QString::fromLatin1(name))->property("font").value<QFont>();
    };
    const QFont plain = fontOf("plain");
    EXPECT_EQ(fontOf("heavy").pixelSize(), plain.pixelSize());
    EXPECT_EQ(fontOf("heavy").families(), plain.families());
    EXPECT_EQ(fontOf("heavy").weight(), 800);
    EXPECT_EQ(fontOf("wide").pixelSize(), plain.pixelSize());
    EXPECT_EQ(fontOf("wide").letterSpacing(), 2);
    EXPECT_EQ(fontOf("small").pixelSize(), 11);
    EXPECT_EQ(fontOf("small").weight(), plain.weight());
}

TEST(KitViews, WidePageLimitsWideWindowsOnly)
{
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        WidePage { Rectangle { objectName: "page"; color: "white" } })",
        {1600, 600});
    QQuickItem *page = findItem(view->rootObject(), u"page"_s);
    // At 1600 the page stops at 1100 and is centred, which leaves (1600 - 1100) / 2 = 250 on the
    // left.
    EXPECT_EQ(page->width(), 1100);
    EXPECT_EQ(page->mapToScene({0, 0}).x(), 250);
    // Both sides of the 1000 limit for wide windows. The page fills the window in either case,
    // since 1000 is still below the 1100 maximum, so crossing the limit causes no jump in width.
    view->resize(999, 600);
    QTRY_COMPARE(page->width(), 999.0);
    view->resize(1000, 600);
    QTRY_COMPARE(page->width(), 1000.0);
}

TEST(KitViews, MessagesReplaceEachOther)
{
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Item { SnackHost {} })",
        {400, 600});
    // The message goes through the shared helper and not to the host in the scene, so this also
    // tests the link between them.
    qv::KitHelpers::instance()->showMessage(u"First"_s);
    QQuickItem *text = findItem(view->rootObject(), u"snackText"_s);
    QQuickItem *bar = findItem(view->rootObject(), u"snackBar"_s);
    QTRY_COMPARE(textOf(text), u"First"_s);
    QTRY_COMPARE(bar->opacity(), 1.0);
    // No events are handled between the two calls. The latest message has to win, without "Second"
    // waiting in a queue for its turn.
    qv::KitHelpers::instance()->showMessage(u"Second"_s);
    qv::KitHelpers::instance()->showMessage(u"Third"_s);
    QTRY_COMPARE(textOf(text), u"Third"_s);
    QTRY_COMPARE(bar->opacity(), 1.0);
    // Read again once the bar is opaque, so a late change back to an earlier message would be
    // caught.
    EXPECT_EQ(textOf(text), u"Third"_s);
}

// One window width and label for the yes button, with the arrangement expected from them: row is
// true for side by side, false for stacked.
struct ConfirmCase
{
    int windowWidth;
    QString yes;
    bool row;
};

class ConfirmLayout : public ::testing::TestWithParam<ConfirmCase>
{ };

// Two things decide the arrangement, the window's width and the length of the label, and both are
// varied in the cases below.
TEST_P(ConfirmLayout, ButtonsSitSideBySideOnlyWhenTheyFit)
{
    const ConfirmCase c = GetParam();
    // The answer starts at -1, so a refusal, 0, can be told from a dialog that has not been
    // answered yet. The promise from confirm() sets it.
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Item {
            id: root
            property int answer: -1
            function ask(yes) {
                Dialogs.confirm(root, "Block this student?", yes, { body: "You will not see their comments." })
                    .then(v => root.answer = v ? 1 : 0)
            }
        })",
        {c.windowWidth, 700});
    // Parameters of a QML function are passed as QVariant, whatever type they hold.
    QMetaObject::invokeMethod(view->rootObject(), "ask", Q_ARG(QVariant, c.yes));
    // The search starts at the window's content item and not at the scene's root, because the
    // dialog is shown over the scene.
    QQuickItem *content = view->contentItem();
    QTRY_VERIFY(isShown(findItem(content, c.row ? u"confirm-row"_s : u"confirm-stacked"_s)));
    EXPECT_FALSE(isShown(findItem(content, c.row ? u"confirm-stacked"_s : u"confirm-row"_s)));
    QQuickItem *no = findItem(content, u"confirm-no"_s);
    QQuickItem *yes = findItem(content, u"confirm-yes"_s);
    // Both pointers are used below, so the test stops here if either button is missing.
    ASSERT_TRUE(no && yes);
    EXPECT_EQ(textOf(no), u"Cancel"_s);
    const QPointF noAt = no->mapToScene({0, 0});
    const QPointF yesAt = yes->mapToScene({0, 0});
    // Side by side, the refusal is on the left. Stacked, the yes button is on top and the refusal
    // below it.
    if (c.row)
        EXPECT_LT(noAt.x(), yesAt.x());
    else
        EXPECT_LT(yesAt.y(), noAt.y());

    // A tap outside the dialog is a no.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_COMPARE(view->rootObject()->property("answer").toInt(), 0);
}

// The first case has ample room. The second is too narrow even for the short label, and the third
// is wider, but its long label still does not fit beside "Cancel".
INSTANTIATE_TEST_SUITE_P(KitViews, ConfirmLayout,
    ::testing::Values(ConfirmCase{1200, u"Block"_s, true}, ConfirmCase{320, u"Block"_s, false},
        ConfirmCase{600, u"Block them and hide every comment they wrote"_s, false}));

TEST(KitViews, ConfirmYesResolvesTrue)
{
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Item {
            id: root
            property int answer: -1
            function ask() { Dialogs.confirm(root, "Delete?", "Delete", { danger: true }).then(v => root.answer = v ? 1 : 0) }
        })",
        {1200, 700});
    QMetaObject::invokeMethod(view->rootObject(), "ask");
    QQuickItem *yes = nullptr;
    // The lookup is repeated on each try, as the dialog appears some time after the call. The
    // height is awaited too, since the click below aims at the middle of a button that has been
    // laid out.
    QTRY_VERIFY((yes = findItem(view->contentItem(), u"confirm-yes"_s)) && yes->height() > 0);
    QTest::mouseClick(
        view.get(), Qt::LeftButton, {}, yes->mapToScene({yes->width() / 2, yes->height() / 2}).toPoint());
    QTRY_COMPARE(view->rootObject()->property("answer").toInt(), 1);
}

// Three failures side by side, all marked retryable, show that the kind of failure decides what is
// offered, not the flag alone.
TEST(KitViews, ErrorViewOffersWhatTheFailureAllows)
{
    // Declared before the view, so they are destroyed after it: the scene holds a pointer to the
    // router, and the router uses the session controller.
    SignedOutNotices notices;
    SessionController sessions(Sessions{{qvtest::signIn(u"ABC123"_s)}, {}}, nullptr, nullptr, notices);
    Router router(sessions, u"/"_s);
    // The router is a required property, so it has to be handed over while the scene is created;
    // setting it afterwards would be too late.
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Row {
            required property Router router
            ErrorView { objectName: "offline"; width: 300; height: 500; error: Kit.failure(Kit.Offline); retryable: true; router: parent.router }
            ErrorView { objectName: "ended"; width: 300; height: 500; error: Kit.failure(Kit.SessionEnded); retryable: true }
            ErrorView { objectName: "bad"; width: 300; height: 500; error: Kit.failure(Kit.UnusableAnswer); retryable: true; router: parent.router }
        })",
        {900, 500}, {{u"router"_s, QVariant::fromValue(static_cast<QObject *>(&router))}});
    QQuickItem *root = view->rootObject();
    QQuickItem *offline = findItem(root, u"offline"_s);
    EXPECT_EQ(textOf(findItem(offline, u"emptyStateTitle"_s)), u"No connection"_s);
    EXPECT_EQ(textOf(findItem(offline, u"emptyStateBody"_s)),
        u"No connection. Check your internet and try again."_s);
    EXPECT_TRUE(isShown(findItem(offline, u"emptyStateAction"_s)));
    EXPECT_EQ(textOf(findItem(offline, u"emptyStateAction"_s)), u"Try again"_s);
    QQuickItem *downloads = findItem(offline, u"open-downloads"_s);
    ASSERT_TRUE(isShown(downloads));
    QTest::mouseClick(view.get(), Qt::LeftButton, {},
        downloads->mapToScene({downloads->width() / 2, downloads->height() / 2}).toPoint());
    EXPECT_EQ(router.location(), u"/downloads"_s);
    // The downloads page was opened on top of the start page, so there is a way back.
    EXPECT_TRUE(router.canPop());

    QQuickItem *ended = findItem(root, u"ended"_s);
    EXPECT_EQ(
        textOf(findItem(ended, u"emptyStateTitle"_s)), u"Your sign-in has ended. Please sign in again."_s);
    // Trying again cannot help once the sign-in has ended, so the button stays hidden although
    // retryable is true.
    EXPECT_FALSE(isShown(findItem(ended, u"emptyStateAction"_s)));
    EXPECT_FALSE(isShown(findItem(ended, u"open-downloads"_s)));

    // This view has a router just like the offline one, so the missing downloads button comes from
    // the kind of failure.
    QQuickItem *bad = findItem(root, u"bad"_s);
    EXPECT_EQ(textOf(findItem(bad, u"emptyStateTitle"_s)), u"Something went wrong."_s);
    EXPECT_FALSE(isShown(findItem(bad, u"open-downloads"_s)));
}

// The view has three kinds of content: loading, data and error. Moving from one to another fades
// over 280 ms, while a new value within data is shown at once.
TEST(KitViews, AsyncViewCrossFadesOnlyWhenTheKindChanges)
{
    ManualAnimationDriver driver;
    // Installed ahead of the scene, so its animations run on the test's clock and move only when
    // the driver is played.
    driver.install();
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        AsyncView {
            id: async
            property int value: 0
            heights: [40, 150]
            delegate: Text { objectName: "shown"; text: "value " + async.value }
        })",
        {400, 400});
    QQuickItem *root = view->rootObject();
    QQuickItem *loading = findItem(root, u"loading"_s);
    QQuickItem *data = findItem(root, u"data"_s);
    EXPECT_TRUE(isShown(loading));
    EXPECT_FALSE(isShown(data));

    root->setProperty("hasValue", true);
    driver.play(140);
    // Halfway through the 280 ms both views show.
    EXPECT_TRUE(isShown(loading));
    EXPECT_TRUE(isShown(data));
    EXPECT_LT(data->opacity(), 1);
    // Together with the first 140 this makes 300 ms, past the end of the fade.
    driver.play(160);
    EXPECT_FALSE(isShown(loading));
    EXPECT_EQ(data->opacity(), 1);

    // New data rebuilds in place, without a fade.
    root->setProperty("value", 2);
    // One frame is enough here. Had a new fade started, the opacity would be below 1 at this
    // point.
    driver.play(16);
    EXPECT_EQ(data->opacity(), 1);
    EXPECT_EQ(textOf(findItem(data, u"shown"_s)), u"value 2"_s);

    // An error takes over although hasValue is still true.
    root->setProperty("error", QVariant::fromValue(qv::ErrorInfo(qv::FailureKind::Other, {})));
    driver.play(300);
    EXPECT_FALSE(isShown(data));
    EXPECT_TRUE(isShown(findItem(root, u"error"_s)));
    driver.uninstall();
}

// Registers the work before the window is shown and checks three moments: nothing runs without a
// frame, it runs after the first one, and it does not run again after the next.
TEST(KitViews, WorkAfterTheFirstFrameRunsOnceThatFrameIsOnScreen)
{
    QQuickView view;
    view.setColor(Qt::white);
    view.resize(100, 100);
    int runs = 0;
    qv::afterFirstFrame(view, [&] { ++runs; });
    // Gives work that was merely queued a chance to run too early; a plain posted call would be
    // counted here.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0);

    QSignalSpy frames(&view, &QQuickWindow::frameSwapped);
    view.show();
    ASSERT_TRUE(eventually([&] { return runs == 1; }));
    // The count so far. A larger one later proves that another frame was drawn after the work had
    // run.
    const qsizetype drawn = frames.size();
    view.update();
    ASSERT_TRUE(eventually([&] { return frames.size() > drawn; }));
    // Delivers calls still queued from that later frame, so a second run would show in the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(KitViews, SplashLetsClicksThroughAndIsGoneAfterItsRun)
{
    ManualAnimationDriver driver;
    driver.install();
    // The splash is declared after the MouseArea and so lies above it. A click reaches the counter
    // only if the splash lets it through.
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Item {
            property int clicks: 0
            MouseArea { anchors.fill: parent; onClicked: parent.clicks++ }
            BrandSplash { objectName: "splash" }
        })",
        {800, 600});
    QQuickItem *splash = findItem(view->rootObject(), u"splash"_s);
    // The run has to have started before the clock is moved, or the steps below would not count
    // towards it.
    QTRY_VERIFY(splash->property("started").toBool());
    driver.advanceBy(16);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->width(), 800);

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(view->rootObject()->property("clicks").toInt(), 1);

    // Just before the end of its run the splash still covers the window;
    // one more step past 2300 ms and it is gone.
    qint64 played = 16;
    for (; played + 100 < 2300; played += 100)
        driver.advanceBy(100);
    EXPECT_LT(splash->property("elapsed").toDouble(), 2300);
    EXPECT_TRUE(splash->isVisible());
    // 2300 - 2216 + 16 is 100, which brings the total to 2316, just past the end.
    driver.advanceBy(2300 - played + 16);
    QTRY_VERIFY(splash->property("done").toBool());
    EXPECT_FALSE(splash->isVisible());
    // Besides being hidden, the finished splash gives up its size and covers nothing.
    EXPECT_EQ(splash->width(), 0);
    driver.uninstall();
}

} // namespace
