/*
 * Drives the app in a real window with key presses, then compares the texts on show with a
 * complete list per language. `start` builds the scope, the app and the view in that order over
 * the fixture's in-process backend; `find` and `controller` look into the view and so need `start`
 * first. The language is changed through the scope's locale controller while the same page stays
 * open.
 */
#include "print_qstring.h"

#include "app.h"
#include "l10n/locale_controller.h"
#include "login_fixture.h"
#include "providers.h"
#include "quick_scene.h"
#include "type_keys.h"

#include "../app/app_window.h"
#include "eventually.h"

#include <QQuickView>
#include <QTest>

using namespace logintest;
using namespace Qt::StringLiterals;
using qvtest::findItem;
using qvtest::isShown;

namespace {

// The whole app on the sign-in screen, adding a coaching to a stored one, and
// switched between its languages at run time while the screen shows an
// error, the resend countdown and a push banner: every text on the window
// changes with the language.
class LanguageSwitchTest : public LoginFixture
{
protected:
    // Puts English back while the scope still lives, also when a failed assertion ended the test
    // early. The scope is null if `start` never got as far as making it.
    ~LanguageSwitchTest() override
    {
        if (scope)
            qvtest::awaitTask(scope->locale().set(u"en"_s));
    }

    void start()
    {
        // Stored as the active sign-in, so opening the DEMO link adds a second coaching. Its end
        // is counted from today, which keeps it valid whenever the test runs.
        const SignIn other{u"OTHER"_s, u"Other Academy"_s, u"stu-1"_s, u"Asha"_s, u"919876543210"_s,
            u"token-other"_s, momentOf(QDateTime::currentDateTimeUtc().addDays(30))};
        auto overrides
            = qvtest::appOverrides(store, sessionStore, Sessions{{other}, u"OTHER"_s}, backend->baseUrl());
        overrides.pushMessaging = &push;
        scope = std::make_unique<AppScope>(std::move(overrides));
        app = std::make_unique<StudentApp>(*scope);
        view = qvtest::showApp(*app, {420, 860});
        // The brand splash is not what this test looks at.
        if (QQuickItem *splash = find(u"brandSplash"_s))
            splash->setVisible(false);
    }

    QQuickItem *find(const QString &name) const { return findItem(view->contentItem(), name); }
    LoginController *controller() const { return view->contentItem()->findChild<LoginController *>(); }

    // Return ends the step, and `settle` waits for its answer. A failed assertion here leaves only
    // this helper, so the test itself checks what is shown next.
    void typeInto(const QString &name, const QString &text)
    {
        QQuickItem *field = find(name);
        ASSERT_TRUE(isShown(field)) << name.toStdString();
        field->forceActiveFocus();
        qvtest::typeKeys(view.get(), text);
        QTest::keyClick(view.get(), Qt::Key_Return);
        ASSERT_TRUE(settle(*controller()));
    }

    void setLanguage(const QString &language)
    {
        // Waits for the change to finish, then gives queued updates a turn before the texts are
        // read.
        qvtest::awaitTask(scope->locale().set(language));
        QCoreApplication::processEvents();
    }

    // Members go in reverse order: the view before the app, the app before the scope, and `push`
    // last, as the scope was given a pointer to it.
    qvtest::ForegroundPush push;
    std::unique_ptr<AppScope> scope;
    std::unique_ptr<StudentApp> app;
    std::unique_ptr<QQuickView> view;
};

TEST_F(LanguageSwitchTest, EveryTextOfTheSignInScreenFollowsTheLanguage)
{
    start();
    app->router()->push(u"/learn/DEMO"_s);
    // The link carries the coaching's code, so the phone step comes up without typing one. The
    // controller is null until the page exists.
    ASSERT_TRUE(qvtest::eventually([&] { return controller() && isShown(find(u"phone"_s)); }));
    typeInto(u"phone"_s, kAshaPhone);
    ASSERT_TRUE(isShown(find(u"otp"_s)));
    // Five digits and "Sign in": the step's own error.
    qvtest::typeKeys(view.get(), u"12345"_s);
    // A sixth digit would have started the check by itself; with five, the step has to be
    // submitted.
    controller()->submit();
    ASSERT_FALSE(controller()->error().isEmpty());
    Q_EMIT push.foreground(PushMessage{u"Class at 5"_s, u"Physics, room 2"_s, {}});
    // Once the page, the headline and the banner have come in.
    ASSERT_TRUE(qvtest::eventually([&] {
        QQuickItem *headline = find(u"login-headline"_s);
        return !find(u"routerView"_s)->property("busy").toBool() && find(u"push-banner"_s)->opacity() == 1.0
            && headline->property("text").toString() == u"Demo Coaching Academy"_s
            && headline->opacity() == 1.0;
    }));

    struct Texts
    {
        QString language;
        QString title;
        QString explanation;
        QString signIn;
        QString changeNumber;
        QString resendIn; // %1 = seconds
        QString note;
        QString error;
        QString view;
    };
    const Texts english{u"en"_s, u"Enter the code"_s,
        u"We sent a 6-digit code on WhatsApp to +91 98XXXXX210. It works for 10 minutes."_s, u"Sign in"_s,
        u"Change number"_s, u"Resend in %1s"_s,
        u"No code? Check that this number is registered with your coaching."_s, u"Enter the 6 digits"_s,
        u"View"_s};
    const Texts hindi{u"hi"_s, u"कोड डालें"_s,
        u"+91 98XXXXX210 पर WhatsApp से 6 अंकों का कोड भेजा गया है। यह 10 मिनट तक चलेगा।"_s, u"साइन इन करें"_s,
        u"नंबर बदलें"_s, u"%1 सेकंड में दोबारा भेजें"_s, u"कोड नहीं आया? देखें कि यह नंबर आपकी कोचिंग में दर्ज है।"_s,
        u"6 अंक डालें"_s, u"देखें"_s};

    // English comes again at the end to show that the way back from Hindi works too.
    for (const Texts &texts : {english, hindi, english}) {
        SCOPED_TRACE(texts.language.toStdString());
        setLanguage(texts.language);
        // Read in one go, so the countdown cannot tick in between.
        const QStringList shown = qvtest::visibleTexts(view->contentItem());
        const int seconds = controller()->resendIn();
        // At zero the label has no number in it and the pattern below would not fit.
        ASSERT_GT(seconds, 0);
        // The coaching's name and the push message are data, so they stay the same in both
        // languages. The typed digits count as five separate texts.
        const QStringList expected{u"Lumenpad - Quorvel"_s, u"Demo Coaching Academy"_s, texts.title,
            texts.explanation, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, texts.signIn, texts.changeNumber,
            texts.resendIn.arg(seconds), texts.note, texts.error, u"Class at 5"_s, u"Physics, room 2"_s,
            texts.view};
        QStringList sortedShown = shown;
        QStringList sortedExpected = expected;
        // Sorting makes the order of the items irrelevant, yet a missing, extra or doubled text
        // still fails.
        sortedShown.sort();
        sortedExpected.sort();
        EXPECT_EQ(sortedShown, sortedExpected);
    }
}

} // namespace
