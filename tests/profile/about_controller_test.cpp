/*
 * Checks what an AboutController shows and what it does with a link that may not open.
 * aboutDependencies builds the dependencies both tests start from: the first pairs it with a real
 * SessionController, the second passes null and adds its own openLink and showMessage. Each table
 * row gets a new controller, so no state passes between rows.
 */
#include "../session/session_test_support.h"
#include "fake_clock.h"
#include "features/profile/about_controller.h"
#include "print_qstring.h"
#include "session/session_controller.h"

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The clock is fixed, which lets the year be compared with a constant. openLink and showMessage
// stay unset here, so the test that calls open fills them in first.
AboutController::Dependencies aboutDependencies(SessionController *sessions)
{
    AboutController::Dependencies deps;
    deps.sessions = sessions;
    deps.versionLabel = u"1.4.0 (57)"_s;
    deps.clock = [] { return qvtest::fakeDateStart(); };
    return deps;
}

TEST(AboutController, TheCoachingLineFollowsTheActiveSignIn)
{
    SignIn named = qvtest::signIn(u"ABC123"_s);
    named.coachingName = u"Sharma Classes"_s;
    SignIn unnamed = qvtest::signIn(u"XYZ789"_s);
    unnamed.coachingName = u""_s;
    const struct
    {
        Sessions sessions;
        QString label;
    } cases[] = {
        {Sessions{}, u""_s},
        {Sessions{{named}, u"ABC123"_s}, u"Sharma Classes"_s},
        // A coaching without a name is told by its code.
        {Sessions{{unnamed}, u"XYZ789"_s}, u"XYZ789"_s},
    };
    for (const auto &c : cases) {
        SignedOutNotices notices;
        SessionController sessions(c.sessions, nullptr, nullptr, notices);
        AboutController about;
        about.use(aboutDependencies(&sessions));
        EXPECT_EQ(about.coachingLabel(), c.label);
        EXPECT_EQ(about.versionLabel(), u"1.4.0 (57)"_s);
        // The fake clock's year, not the machine's.
        EXPECT_EQ(about.year(), 2001);
    }
}

TEST(AboutController, AnAddressNothingOpensIsShownToBeTypedElsewhere)
{
    // An opener that throws is treated like one that answers false: the address is shown as a
    // message. Only true keeps the controller quiet.
    const struct
    {
        const char *why;
        std::function<bool()> opens;
        QStringList shown;
    } cases[] = {
        {"opened", [] { return true; }, {}},
        {"refused", [] { return false; }, {u"https://www.quorvel.example/terms"_s}},
        {"failed", []() -> bool { throw std::runtime_error("no browser"); },
            {u"https://www.quorvel.example/terms"_s}},
    };
    for (const auto &c : cases) {
        AboutController about;
        AboutController::Dependencies deps = aboutDependencies(nullptr);
        QList<QUrl> asked;
        QStringList shown;
        deps.openLink = [&](QUrl address) -> QCoro::Task<bool> {
            asked.append(address);
            co_return c.opens();
        };
        deps.showMessage = [&](const QString &text) { shown.append(text); };
        about.use(std::move(deps));
        about.open(u"https://www.quorvel.example/terms"_s);
        // The list fills inside the opener, so this wait proves it was reached. The event pass
        // after it lets the outcome get to showMessage before the lists are compared.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 1000)) << c.why;
        QCoreApplication::processEvents();
        EXPECT_EQ(shown, c.shown) << c.why;
    }
}

} // namespace
