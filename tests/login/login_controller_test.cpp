/*
 * Takes the sign-in controller through its steps without a window: coaching, phone, code, and the
 * sign-in that follows. A test calls `makeServices`, then `openScreen`, then acts on the
 * controller and uses `settle` to run the event loop until the step has ended. Checks made before
 * `settle` see the state right after the call, which is how local errors are told apart from
 * requests. The sample backend's codes land in `codes` under the full phone number, and the store
 * can delay a read or refuse a write.
 */
#include "login_fixture.h"
#include "session/session_controller.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTranslator>

using namespace logintest;

namespace {

using LoginControllerTest = LoginFixture;

// A sign-in at a second coaching for the same phone number, valid for 30 days from the moment of
// the run.
SignIn otherCoaching()
{
    return SignIn{QStringLiteral("OTHER"), QStringLiteral("Other Academy"), QStringLiteral("stu-1"),
        QStringLiteral("Asha"), QStringLiteral("919876543210"), QStringLiteral("token-other"),
        momentOf(QDateTime::currentDateTimeUtc().addDays(30))};
}

// Hindi for the rest of a test: the app's translation and the default locale.
class InHindi
{
public:
    // The translator is loaded before it is installed. The default locale is set as well as the
    // translator, and both act on the whole process, so the object's lifetime bounds the change.
    InHindi()
    {
        EXPECT_TRUE(m_hindi.load(QStringLiteral(":/i18n/app_hi.qm")));
        QCoreApplication::installTranslator(&m_hindi);
        QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
    }
    // Sets English (United States) whatever the default was before, so tests that follow start
    // from a known locale.
    ~InHindi()
    {
        QCoreApplication::removeTranslator(&m_hindi);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

private:
    QTranslator m_hindi;
};

TEST_F(LoginControllerTest, SignsInWithCoachingPhoneAndCode)
{
    makeServices();
    const auto login = openScreen();
    EXPECT_FALSE(login->busy()) << "nothing stored, nothing looked up";

    // One number takes several forms here: typed as "98765 43210", it reaches the backend as
    // "+919876543210", is shown as "+91 98XXXXX210" and is stored as "919876543210".
    toCodeStep(*login);
    EXPECT_EQ(login->coachingLabel(), QStringLiteral("Demo Coaching Academy"));
    EXPECT_EQ(login->headlineLabel(), QStringLiteral("Demo Coaching Academy"));
    EXPECT_EQ(login->shownPhone(), QStringLiteral("+91 98XXXXX210"));
    ASSERT_TRUE(codes.contains(kAshaFull));

    // The sixth digit checks the code at once.
    login->enterCode(codes.value(kAshaFull));
    EXPECT_TRUE(login->busy());
    ASSERT_TRUE(settle(*login));
    EXPECT_EQ(login->error(), QString());

    const std::optional<SignIn> active = sessions->active();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->coachingCode, QStringLiteral("DEMO"));
    EXPECT_EQ(active->coachingName, QStringLiteral("Demo Coaching Academy"));
    EXPECT_EQ(active->name, QStringLiteral("Asha Verma"));
    EXPECT_EQ(active->phone, QStringLiteral("919876543210"));
    EXPECT_FALSE(store.value(StoreKeys::signIns()).isEmpty());
    EXPECT_EQ(store.value(StoreKeys::lastCoaching()), QStringLiteral("DEMO"));
    // The router began at "/welcome"; signing in moved it to the home page.
    EXPECT_EQ(router->location(), QStringLiteral("/"));
}

TEST_F(LoginControllerTest, LocalChecksNeverReachTheBackend)
{
    makeServices();
    const auto login = openScreen();
    // Dashes and spaces alone count as no code at all. `busy` is false straight after the call, so
    // no lookup was begun.
    login->setCoachingText(QStringLiteral(" - -- "));
    login->findCoaching();
    EXPECT_FALSE(login->busy());
    EXPECT_EQ(login->error(), QStringLiteral("Enter your coaching's code"));

    // A whole link is accepted in place of the code, and the field keeps the text as it was typed.
    login->setCoachingText(QStringLiteral("https://quorvel.example/learn/demo?x=1"));
    login->findCoaching();
    ASSERT_TRUE(settle(*login));
    EXPECT_EQ(login->step(), LoginController::Phone);
    EXPECT_EQ(login->coachingText(), QStringLiteral("https://quorvel.example/learn/demo?x=1"));

    // Nine digits, one short of an Indian mobile number. The empty `codes` below confirms that
    // nothing was sent.
    login->setPhoneText(QStringLiteral("98765 4321"));
    login->sendCode();
    EXPECT_FALSE(login->busy());
    EXPECT_EQ(login->error(), QStringLiteral("Enter a valid phone number"));
    EXPECT_TRUE(codes.isEmpty());

    login->setPhoneText(kAshaPhone);
    login->sendCode();
    ASSERT_TRUE(settle(*login));
    login->enterCode(QStringLiteral("12345"));
    login->verify();
    EXPECT_FALSE(login->busy());
    EXPECT_EQ(login->error(), QStringLiteral("Enter the 6 digits"));

    // Back keeps what was typed and clears the error.
    login->back();
    EXPECT_EQ(login->step(), LoginController::Phone);
    EXPECT_EQ(login->error(), QString());
    EXPECT_EQ(login->phoneText(), kAshaPhone);
    login->back();
    EXPECT_EQ(login->step(), LoginController::Coaching);
    // The coaching step is the first one, and with no page to return to there is nothing to go
    // back to.
    EXPECT_FALSE(login->canGoBack());
}

TEST_F(LoginControllerTest, FailuresShowTheirTextInEnglishAndHindi)
{
    struct Case
    {
        const char *name;
        bool offline;
        QString coaching;
        QString english;
        QString hindi;
    };
    // The first text is expected in English under both languages, while the second is translated.
    // The code typed as "nope" comes back in capitals.
    const QList<Case> cases{
        {"unknown coaching", false, QStringLiteral("nope"),
            QStringLiteral("No coaching has the code \"NOPE\"."),
            QStringLiteral("No coaching has the code \"NOPE\".")},
        {"no network", true, QStringLiteral("DEMO"),
            QStringLiteral("No connection. Check your internet and try again."),
            QStringLiteral("इंटरनेट नहीं है। कनेक्शन देखकर फिर कोशिश करें।")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing listens on port 9 of loopback.
        makeServices(QStringLiteral("/welcome"), {},
            c.offline ? std::optional<QString>(QStringLiteral("http://127.0.0.1:9")) : std::nullopt);
        for (const bool hindi : {false, true}) {
            // Declared before the screen, so the translation outlives the controller that uses it;
            // it ends with each turn of the loop.
            std::optional<InHindi> language;
            if (hindi)
                language.emplace();
            const auto login = openScreen();
            login->setCoachingText(c.coaching);
            login->submit();
            ASSERT_TRUE(settle(*login));
            EXPECT_EQ(login->step(), LoginController::Coaching);
            EXPECT_EQ(login->error(), hindi ? c.hindi : c.english);
        }
    }

    InHindi language;
    makeServices();
    const auto login = openScreen();
    // The field is still empty, so the error is there at once and needs no `settle`.
    login->findCoaching();
    EXPECT_EQ(login->error(), QStringLiteral("अपनी कोचिंग का कोड डालें"));
    toCodeStep(*login);
    EXPECT_EQ(login->resendLabel(), QStringLiteral("30 सेकंड में दोबारा भेजें"));
}

TEST_F(LoginControllerTest, PastedDigitsSpreadAndAWrongCodeShowsTheServersMessage)
{
    makeServices();
    const auto login = openScreen();
    toCodeStep(*login);
    const QString right = codes.value(kAshaFull);
    // Picks a code that cannot be right by chance: if the real one is 123456, 654321 is used
    // instead.
    const QString wrong
        = right == QStringLiteral("123456") ? QStringLiteral("654321") : QStringLiteral("123456");

    // For 123456 this pastes "12 34 56". The spaces are dropped, which leaves six digits, and
    // those start the check without a submit.
    login->enterCode(wrong.left(2) + u' ' + wrong.mid(2, 2) + u' ' + wrong.mid(4));
    EXPECT_EQ(login->otpText(), wrong);
    EXPECT_TRUE(login->busy());
    ASSERT_TRUE(settle(*login));
    EXPECT_EQ(login->error(), QStringLiteral("That code is not correct. Check it and try again."));
    EXPECT_EQ(login->step(), LoginController::Code);
    EXPECT_FALSE(sessions->signedIn());

    // A letter is dropped from the input, and two digits are too few to start another check.
    login->enterCode(QStringLiteral("12a"));
    EXPECT_EQ(login->otpText(), QStringLiteral("12"));
}

TEST_F(LoginControllerTest, EnterIsIgnoredWhileAStepRuns)
{
    makeServices();
    const auto login = openScreen();
    login->setCoachingText(QStringLiteral("DEMO"));
    login->findCoaching();
    ASSERT_TRUE(settle(*login));
    login->setPhoneText(kAshaPhone);
    login->submit();
    EXPECT_TRUE(login->busy());
    // Both calls come while the first send is still running, so one code goes out and the
    // countdown starts once.
    login->submit();
    login->sendCode();
    ASSERT_TRUE(settle(*login));
    EXPECT_EQ(codesSent, 1);
    EXPECT_EQ(login->resendIn(), LoginController::resendSeconds);

    // A second check of an accepted code would fail and be shown.
    login->enterCode(codes.value(kAshaFull));
    // The sixth digit has already started the check, so these two calls must do nothing.
    login->submit();
    login->verify();
    ASSERT_TRUE(settle(*login));
    EXPECT_EQ(login->error(), QString());
    EXPECT_TRUE(sessions->signedIn());
}

TEST_F(LoginControllerTest, TheResendCountdownRunsFromThirtyToResendCode)
{
    makeServices();
    const auto login = openScreen();
    toCodeStep(*login);
    EXPECT_EQ(login->resendLabel(), QStringLiteral("Resend in 30s"));
    // The test calls `tick` itself instead of waiting: 30 less 29 leaves 1, the next call reaches
    // 0, and one more stays at 0 instead of going negative.
    for (int second = 0; second < 29; ++second)
        login->tick();
    EXPECT_EQ(login->resendLabel(), QStringLiteral("Resend in 1s"));
    login->tick();
    EXPECT_EQ(login->resendIn(), 0);
    EXPECT_EQ(login->resendLabel(), QStringLiteral("Resend code"));
    login->tick();
    EXPECT_EQ(login->resendIn(), 0);

    // Sending again clears the boxes and starts over.
    login->enterCode(QStringLiteral("12"));
    login->sendCode();
    ASSERT_TRUE(settle(*login));
    EXPECT_EQ(login->otpText(), QString());
    EXPECT_EQ(login->resendIn(), 30);
    EXPECT_EQ(login->step(), LoginController::Code);
    // One code from `toCodeStep` and one from sending again.
    EXPECT_EQ(codesSent, 2);
}

TEST_F(LoginControllerTest, TheLastCoachingIsResumedOnlyOnAPlainWelcome)
{
    struct Case
    {
        const char *name;
        QVariantMap arguments;
        bool typeFirst;
        LoginController::Step step;
        QString field;
    };
    // DEMO is stored as the last coaching in each case, yet "adding" leaves the field empty and
    // "typed first" keeps AB. A link handed over by the page is trimmed and cut down to its code,
    // unlike a link typed into the field.
    const QList<Case> cases{
        {"welcome", {}, false, LoginController::Phone, QStringLiteral("DEMO")},
        {"adding", {{QStringLiteral("adding"), true}}, false, LoginController::Coaching, QString()},
        {"link", {{QStringLiteral("code"), QStringLiteral(" https://x.example/learn/demo ")}}, false,
            LoginController::Phone, QStringLiteral("DEMO")},
        {"typed first", {}, true, LoginController::Coaching, QStringLiteral("AB")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makeServices();
        store.values.insert(StoreKeys::lastCoaching(), QStringLiteral("DEMO"));
        // Must be set before the screen opens, so that the read is still waiting when the text is
        // typed. `release` then lets it go on.
        store.heldKey = StoreKeys::lastCoaching();
        const auto login = openScreen(c.arguments);
        if (c.typeFirst)
            login->setCoachingText(QStringLiteral("AB"));
        store.release();
        // The held read resumes from the event loop.
        QCoreApplication::processEvents();
        ASSERT_TRUE(settle(*login));
        EXPECT_EQ(login->step(), c.step) << login->error().toStdString();
        EXPECT_EQ(login->coachingText(), c.field);
        EXPECT_EQ(login->adding(), c.arguments.value(QStringLiteral("adding")).toBool());
    }
}

TEST_F(LoginControllerTest, AddingClosesThePageAndFailedLocalWritesKeepTheSignIn)
{
    makeServices(QStringLiteral("/"), Sessions{{otherCoaching()}, QStringLiteral("OTHER")});
    router->push(QStringLiteral("/learn/DEMO"));
    ASSERT_TRUE(router->canPop());
    // Uses the arguments the router made from the link, so this also covers how the path turns
    // into `adding` and `code`.
    const auto login = openScreen(router->pages().last().arguments);
    EXPECT_TRUE(login->adding());
    EXPECT_TRUE(login->canGoBack());
    ASSERT_TRUE(settle(*login));
    ASSERT_EQ(login->step(), LoginController::Phone);

    login->setPhoneText(kAshaPhone);
    login->sendCode();
    ASSERT_TRUE(settle(*login));
    // Refused only now, after the code was sent, so that the writes of the sign-in itself fail.
    // The session in memory must still hold both coachings, with DEMO active.
    store.refused = {StoreKeys::signIns(), StoreKeys::lastCoaching()};
    login->enterCode(codes.value(kAshaFull));
    ASSERT_TRUE(settle(*login));

    EXPECT_EQ(login->error(), QString());
    EXPECT_EQ(sessions->active()->coachingCode, QStringLiteral("DEMO"));
    EXPECT_EQ(sessions->sessions().signIns.size(), 2);
    EXPECT_EQ(router->location(), QStringLiteral("/"));
    // The page was closed and not covered by another, so nothing is left to pop.
    EXPECT_FALSE(router->canPop());
}

TEST_F(LoginControllerTest, SignUpWhereTheBrandAllowsIt)
{
    makeServices();
    {
        // The built-in brand never offers it, whatever the page asked for.
        const auto login = openScreen({{QStringLiteral("signUp"), true}});
        login->setCoachingText(QStringLiteral("DEMO"));
        login->findCoaching();
        ASSERT_TRUE(settle(*login));
        EXPECT_FALSE(login->signUpOffered());
        EXPECT_FALSE(login->signUpMode());
    }

    // The second argument switches sign-up on in the brand; the mode itself still starts off until
    // it is toggled.
    const auto login = openScreen({}, true);
    login->setCoachingText(QStringLiteral("DEMO"));
    login->findCoaching();
    ASSERT_TRUE(settle(*login));
    ASSERT_TRUE(login->signUpOffered());
    EXPECT_FALSE(login->signUpMode());
    login->toggleSignUp();
    ASSERT_TRUE(login->signUpMode());

    // Trimmed, the name is a single letter, which is too short. The phone number is wrong too, but
    // the name's error is the one shown.
    login->setNameText(QStringLiteral(" R "));
    login->setPhoneText(QStringLiteral("1"));
    login->sendCode();
    EXPECT_EQ(login->error(), QStringLiteral("Enter your name"));

    login->setNameText(QStringLiteral("Rohan Gupta"));
    login->setPhoneText(kRohanPhone);
    // The referral code is checked before a one-time code is sent, so `codes` stays empty when no
    // student has it.
    login->setReferralText(QStringLiteral("NOBODY"));
    login->sendCode();
    ASSERT_TRUE(settle(*login));
    EXPECT_EQ(login->error(), QStringLiteral("No student of Demo Coaching Academy has this referral code."));
    EXPECT_TRUE(codes.isEmpty());

    EXPECT_EQ(friendCodesUsed, 0);
    // Spaces around the code and small letters are accepted.
    login->setReferralText(QStringLiteral(" asha42 "));
    login->sendCode();
    ASSERT_TRUE(settle(*login));
    ASSERT_EQ(login->step(), LoginController::Code) << login->error().toStdString();

    // The account is made for the new number, so the code is looked up under Rohan's number and
    // the active name is the one typed above.
    login->enterCode(codes.value(kRohanFull));
    ASSERT_TRUE(settle(*login));
    EXPECT_EQ(login->error(), QString());
    EXPECT_EQ(sessions->active()->name, QStringLiteral("Rohan Gupta"));
    EXPECT_EQ(
        messages, QStringList{QStringLiteral("Welcome gift: ₹500 off — find it in Profile → Coupons.")});
    // The coupons and the programme are asked again for the gift.
    EXPECT_EQ(friendCodesUsed, 1);
}

} // namespace
