/*
 * Signs in through the real login screen in an open window, with mouse clicks and key presses, and
 * checks what the screen and its controller then show. The fixture's `show` builds a new scope,
 * app and view and finds the controller in the loaded screen; `item`, `click`, `type` and `shows`
 * then work on that window, so `show` has to come first. After a step is sent, the tests call
 * `settle` on the controller before they look at the next step. One test walks both layouts in
 * English and Hindi up to the country picker, the other signs in with a typed code and checks
 * session and route.
 */
#include "app.h"
#include "l10n/translations.h"
#include "login_fixture.h"
#include "providers.h"

#include "../app/app_window.h"
#include "quick_scene.h"
#include "type_keys.h"

#include <QQuickView>
#include <QTest>

using namespace logintest;
using qvtest::findItem;
using qvtest::isShown;

namespace {

// Whether a shown item under `root` has exactly `text` as its text.
bool showsText(QQuickItem *root, const QString &text)
{
    // A hidden item ends the search for everything beneath it.
    if (!root || !root->isVisible())
        return false;
    // An item without a `text` property reads as an empty string, so it can match only an empty
    // `text`. The opacity is the item's own; that of its parents is not looked at.
    if (root->property("text").toString() == text && root->opacity() > 0)
        return true;
    const QList<QQuickItem *> children = root->childItems();
    return std::any_of(
        children.cbegin(), children.cend(), [&](QQuickItem *child) { return showsText(child, text); });
}

// QTest has no keyClicks for a QWindow.
class LoginScreenViewTest : public LoginFixture
{
protected:
    // This body runs before the members are destroyed, so `scope` is still there. It is null until
    // `show` has run, so a test of this fixture has to call `show`.
    ~LoginScreenViewTest() override { scope->translations().apply(QStringLiteral("en")); }

    // Starts over with a new window, so a test may call it again for another size. A failed ASSERT
    // in here returns from this helper only and does not end the calling test.
    void show(QSize size, const QVariantMap &arguments = {})
    {
        // What uses goes before what is used: the view's engine is attached to the app, and the
        // app refers to the scope.
        view.reset();
        app.reset();
        scope.reset();
        scope = std::make_unique<AppScope>(qvtest::appOverrides(store, sessionStore, {}, backend->baseUrl()));
        app = std::make_unique<StudentApp>(*scope, QStringLiteral("/welcome"));
        view = std::make_unique<QQuickView>();
        // Import path, app and initial properties have to be in place before `setSource`, which
        // creates the screen from them.
        view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        app->attach(*view->engine());
        // The screen takes the window's size, so the size passed to `show` decides between the
        // narrow and the wide layout.
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setInitialProperties(arguments);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quorvel/features/login/LoginScreen.qml")));
        // A `qrc:` source loads at once, so the status is final here. `value(0)` gives an empty
        // error instead of failing when the list has none.
        ASSERT_EQ(view->status(), QQuickView::Ready) << view->errors().value(0).toString().toStdString();
        view->resize(size);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        login = view->rootObject()->findChild<LoginController *>();
        ASSERT_TRUE(login);
    }

    QQuickItem *item(const QString &name) const { return findItem(view->contentItem(), name); }

    // Clicks the item's centre. `mapToScene` gives a point in the window's coordinates, which is
    // what `mouseClick` on a window expects.
    void click(const QString &name)
    {
        QQuickItem *target = item(name);
        ASSERT_TRUE(isShown(target)) << name.toStdString();
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Keys go to the window and from there to the item with the focus, so the field takes the
    // focus first. With `enter` the text is followed by Return, which sends the step.
    void type(const QString &name, const QString &text, bool enter = true)
    {
        QQuickItem *field = item(name);
        ASSERT_TRUE(isShown(field)) << name.toStdString();
        field->forceActiveFocus();
        qvtest::typeKeys(view.get(), text);
        if (enter)
            QTest::keyClick(view.get(), Qt::Key_Return);
    }

    bool shows(const QString &text) const { return showsText(view->contentItem(), text); }

    // Declared before `app` and `view`, since members are destroyed in reverse order and the scope
    // has to outlive both.
    std::unique_ptr<AppScope> scope;
    // Whether the brand's mark picture has loaded and shows in its room.
    bool showsMark() const
    {
        // The picture is a direct child of its room and is known by class name, as `QQuickImage`
        // has no public header.
        QQuickItem *room = item(QStringLiteral("brand-mark"));
        if (!isShown(room))
            return false;
        const QList<QQuickItem *> children = room->childItems();
        return std::any_of(children.cbegin(), children.cend(), [](QQuickItem *child) {
            return child->inherits("QQuickImage") && child->isVisible() && child->width() > 0;
        });
    }

    // Writes the window to `QV_SCREENSHOT_DIR`/`name`.png when that is set.
    void screenshot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("QV_SCREENSHOT_DIR");
        if (!dir.isEmpty())
            view->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;
    // Not owned: it belongs to the screen in `view`, and each `show` looks it up again.
    LoginController *login = nullptr;
};

TEST_F(LoginScreenViewTest, NarrowAndWideLayoutsInEnglishAndHindi)
{
    struct Case
    {
        const char *name;
        QSize size;
        bool wide;
    };
    for (const Case &c : {Case{"narrow", {420, 860}, false}, Case{"wide", {1280, 800}, true}}) {
        SCOPED_TRACE(c.name);
        show(c.size);
        // The card and the brand panel belong to the wide layout; the narrow one shows neither.
        EXPECT_EQ(isShown(item(QStringLiteral("login-card"))), c.wide);
        EXPECT_EQ(isShown(item(QStringLiteral("login-brand"))), c.wide);
        // The picture may arrive after the window is exposed, so it is waited for, also to have it
        // in the screenshot.
        EXPECT_TRUE(QTest::qWaitFor([&] { return showsMark(); }));
        screenshot(QStringLiteral("login-") + QLatin1String(c.name));
        EXPECT_FALSE(isShown(item(QStringLiteral("login-back"))));
        EXPECT_TRUE(shows(QStringLiteral("Sign in to your coaching")));
        EXPECT_TRUE(shows(c.wide ? QStringLiteral("Your coaching,\non your computer.")
                                 : QStringLiteral("Your coaching,\nin your pocket.")));
        EXPECT_TRUE(shows(QStringLiteral("Continue")));

        // The open window changes its language in place; nothing is built again.
        scope->translations().apply(QStringLiteral("hi"));
        EXPECT_TRUE(shows(QStringLiteral("अपनी कोचिंग में साइन इन करें")));
        EXPECT_TRUE(shows(c.wide ? QStringLiteral("आपकी कोचिंग,\nआपके कंप्यूटर पर।")
                                 : QStringLiteral("आपकी कोचिंग,\nआपकी जेब में।")));
        EXPECT_TRUE(shows(QStringLiteral("आगे बढ़ें")));
        // The code field is still empty, so the button leads to an error, in Hindi too, and not to
        // the next step.
        click(QStringLiteral("login-primary"));
        EXPECT_TRUE(shows(QStringLiteral("अपनी कोचिंग का कोड डालें")));
        EXPECT_TRUE(isShown(item(QStringLiteral("login-error"))));
        scope->translations().apply(QStringLiteral("en"));

        // The phone step, and the country picker in the layout's form.
        type(QStringLiteral("coaching-code"), QStringLiteral("demo"));
        ASSERT_TRUE(settle(*login));
        ASSERT_TRUE(isShown(item(QStringLiteral("phone"))));
        EXPECT_TRUE(shows(QStringLiteral("Demo Coaching Academy")));
        EXPECT_TRUE(isShown(item(QStringLiteral("login-back"))));
        click(QStringLiteral("phone-country"));
        QQuickItem *search = item(QStringLiteral("country-search"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(search); }));
        // Only the wide layout puts the focus in the search field when the picker opens. This is
        // why the field is given the focus by hand before typing below.
        EXPECT_EQ(search->hasActiveFocus(), c.wide);
        QQuickItem *india = item(QStringLiteral("country-IN"));
        ASSERT_TRUE(india);
        EXPECT_TRUE(india->property("highlighted").toBool());
        const auto *picker = view->rootObject()->findChild<QObject *>(QStringLiteral("country-picker"));
        ASSERT_TRUE(picker);
        // The wide picker is a box narrower than 480; the narrow one spans the window, here 420.
        if (c.wide)
            EXPECT_LT(picker->property("width").toDouble(), 480);
        else
            EXPECT_EQ(picker->property("width").toDouble(), c.size.width());
        search->forceActiveFocus();
        qvtest::typeKeys(view.get(), QStringLiteral("united k"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(item(QStringLiteral("country-GB"))); }));
        click(QStringLiteral("country-GB"));
        EXPECT_EQ(login->countryIso(), QStringLiteral("GB"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !isShown(item(QStringLiteral("country-search"))); }));
    }
}

TEST_F(LoginScreenViewTest, SignsInByTypingIntoTheFields)
{
    show({420, 860});
    type(QStringLiteral("coaching-code"), QStringLiteral("demo"));
    ASSERT_TRUE(settle(*login));
    type(QStringLiteral("phone"), kAshaPhone);
    ASSERT_TRUE(settle(*login));
    ASSERT_TRUE(isShown(item(QStringLiteral("otp"))));
    EXPECT_TRUE(shows(QStringLiteral("Resend in 30s")));
    EXPECT_FALSE(item(QStringLiteral("resend"))->isEnabled());
    // The number is masked: the first two and last three of its ten digits stay, with five X
    // between them.
    EXPECT_TRUE(shows(
        QStringLiteral("We sent a 6-digit code on WhatsApp to +91 98XXXXX210. It works for 10 minutes.")));

    // The code field has the focus as soon as the step shows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item(QStringLiteral("otp"))->hasActiveFocus(); }));
    const QString code = codes.value(kAshaFull);
    // Five of the six digits leave the step open, so the boxes can be looked at before the code is
    // complete.
    qvtest::typeKeys(view.get(), code.left(5));
    // A box is named by its position from 0 and its digit: with the code 123456 the fifth box is
    // `4-5`.
    EXPECT_TRUE(item(QStringLiteral("4-") + code.at(4)));
    // The sixth digit sends the code by itself; no Return is pressed.
    qvtest::typeKeys(view.get(), code.mid(5));
    ASSERT_TRUE(settle(*login));
    EXPECT_EQ(login->error(), QString());
    EXPECT_TRUE(scope->sessions().signedIn());
    EXPECT_EQ(app->router()->location(), QStringLiteral("/"));
}

} // namespace
