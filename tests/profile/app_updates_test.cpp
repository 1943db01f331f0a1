/*
 * Tests how AppUpdates gets from a check to a question and an install, with a scripted updater and
 * a confirm callback that answers at once. UpdatesFlow wires these to one AppUpdates and records
 * what was asked and said; shown and hidden messages share one list, so their order can be
 * compared. checkNow tells how the check went, while offer stays silent unless there is a build to
 * offer, and looks only once per object. The last test clicks the real dialog that confirmOver
 * puts over a screen.
 */
#include "await_task.h"
#include "features/profile/app_updates.h"
#include "features/profile/update_confirm.h"
#include "print_qstring.h"
#include "quick_scene.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace qv;
using namespace qvtest;
using namespace Qt::StringLiterals;

namespace {

class FakeAppUpdater : public AppUpdater
{
public:
    QCoro::Task<UpdateCheck> check() override
    {
        ++checks;
        // Runs before the result is handed back, so a test can change the scene while the caller
        // is still waiting for the check.
        if (duringCheck)
            duringCheck();
        co_return found;
    }
    QCoro::Task<bool> install() override
    {
        ++installs;
        co_return installed;
    }

    UpdateCheck found = UpdateCheck::UpToDate;
    bool installed = false;
    int checks = 0;
    int installs = 0;
    std::function<void()> duringCheck;
};

struct UpdatesFlow
{
    // The callbacks keep a pointer to this object, so a flow has to stay where it was built and
    // must not be copied or moved. agree is copied into the confirm callback because that runs
    // after the constructor has returned.
    explicit UpdatesFlow(bool agree = true)
    {
        AppUpdates::Dependencies deps;
        deps.updater = [this]() -> AppUpdater & { return updater; };
        deps.confirm = [this, agree](QPointer<QQuickItem>, QString title, QString yes, QString body,
                           QString no) -> QCoro::Task<bool> {
            asked.append(QStringList{title, yes, body, no});
            co_return agree;
        };
        deps.showMessage = [this](const QString &text) { messages.append(text); };
        deps.hideMessage = [this] { messages.append(u"(hidden)"_s); };
        updates = std::make_unique<AppUpdates>(std::move(deps));
    }

    FakeAppUpdater updater;
    std::unique_ptr<AppUpdates> updates;
    QList<QStringList> asked;
    QStringList messages;
};

const QString updatesChecking = u"Checking for updates…"_s;
const QString updatesFailed = u"The update did not finish. Try again later."_s;
// Where the "Checking" message was taken away.
const QString updatesHidden = u"(hidden)"_s;

TEST(AppUpdates, TheManualCheckTellsEveryOutcome)
{
    // A result other than Available ends with one message and no question. For Available, a
    // refusal ends quietly, an agreed install that fails adds the failure message, and one that
    // succeeds says nothing more. In each row the checking message is hidden before anything else
    // is told.
    const struct
    {
        UpdateCheck found;
        bool agree;
        bool installed;
        QStringList messages;
        int installs;
    } cases[] = {
        {UpdateCheck::UpToDate, true, false,
            {updatesChecking, updatesHidden, u"You have the latest version."_s}, 0},
        {UpdateCheck::Unavailable, true, false,
            {updatesChecking, updatesHidden, u"Couldn't check for updates. Try again later."_s}, 0},
        {UpdateCheck::Available, false, false, {updatesChecking, updatesHidden}, 0},
        {UpdateCheck::Available, true, false, {updatesChecking, updatesHidden, updatesFailed}, 1},
        {UpdateCheck::Available, true, true, {updatesChecking, updatesHidden}, 1},
    };
    for (const auto &c : cases) {
        UpdatesFlow flow(c.agree);
        flow.updater.found = c.found;
        flow.updater.installed = c.installed;
        QQuickItem screen;
        awaitTask(flow.updates->checkNow(&screen));
        EXPECT_EQ(flow.messages, c.messages) << int(c.found) << c.agree << c.installed;
        EXPECT_EQ(flow.updater.installs, c.installs) << int(c.found) << c.agree << c.installed;
        EXPECT_EQ(flow.asked.size(), c.found == UpdateCheck::Available ? 1 : 0);
        for (const QString &message : flow.messages)
            EXPECT_FALSE(message.contains(u"Google Play"_s));
    }
    UpdatesFlow flow;
    flow.updater.found = UpdateCheck::Available;
    QQuickItem screen;
    awaitTask(flow.updates->checkNow(&screen));
    ASSERT_EQ(flow.asked.size(), 1);
    EXPECT_EQ(flow.asked.first(),
        (QStringList{u"A new version is available"_s, u"Update now"_s,
            u"Update now to get the latest fixes and features. It takes a minute."_s, u"Later"_s}));
}

TEST(AppUpdates, TheOfferComesOnceARunAndOnlyForANewerBuild)
{
    UpdatesFlow flow;
    QQuickItem screen;
    flow.updater.found = UpdateCheck::Unavailable;
    awaitTask(flow.updates->offer(&screen));
    EXPECT_TRUE(flow.messages.isEmpty());
    EXPECT_TRUE(flow.asked.isEmpty());
    // The first offer failed; a second one in the run does not even look.
    flow.updater.found = UpdateCheck::Available;
    awaitTask(flow.updates->offer(&screen));
    EXPECT_EQ(flow.updater.checks, 1);
    EXPECT_TRUE(flow.asked.isEmpty());
    // The manual check is not limited.
    awaitTask(flow.updates->checkNow(&screen));
    EXPECT_EQ(flow.updater.checks, 2);

    // A new AppUpdates may offer again, since the once-only mark is kept in the object.
    UpdatesFlow offered;
    offered.updater.found = UpdateCheck::Available;
    awaitTask(offered.updates->offer(&screen));
    EXPECT_EQ(offered.asked.size(), 1);
    // Unlike a failed check, an install that the user agreed to and that fails is told in the
    // offer as well. The fake updater's install fails by default.
    EXPECT_EQ(offered.messages, QStringList{updatesFailed});
}

TEST(AppUpdates, AScreenGoneDuringTheCheckHearsNothing)
{
    for (const bool manual : {true, false}) {
        UpdatesFlow flow;
        flow.updater.found = UpdateCheck::Available;
        auto screen = std::make_unique<QQuickItem>();
        // The screen is destroyed after the flow was given its plain pointer and before the check
        // returns, so the flow has to notice that it is gone before it asks anything.
        flow.updater.duringCheck = [&screen] { screen.reset(); };
        awaitTask(manual ? flow.updates->checkNow(screen.get()) : flow.updates->offer(screen.get()));
        EXPECT_TRUE(flow.asked.isEmpty()) << manual;
        EXPECT_EQ(flow.updater.installs, 0) << manual;
        // For the manual check the checking message stays the last entry: with the screen gone,
        // neither the hiding nor a result follows.
        EXPECT_EQ(flow.messages, manual ? QStringList{updatesChecking} : QStringList()) << manual;
    }
}

TEST(AppUpdatesViews, TheOfferAsksThroughTheKitDialog)
{
    auto view = showScene(R"(
        import QtQuick
        import Quorvel
        Item {
            Item { objectName: "screen"; anchors.fill: parent }
        })",
        {1200, 700});
    QPointer<QQuickItem> screen = findItem(view->contentItem(), u"screen"_s);
    ASSERT_TRUE(screen);
    for (const QString &answer : {u"confirm-yes"_s, u"confirm-no"_s}) {
        // Empty until confirmOver has finished, which tells "not answered yet" apart from an
        // answer of no.
        std::optional<bool> agreed;
        auto asking = [&]() -> QCoro::Task<> {
            agreed = co_await confirmOver(screen, u"A new version is available"_s, u"Update now"_s,
                u"Update now to get the latest fixes and features. It takes a minute."_s, u"Later"_s);
        };
        auto running = asking();
        QQuickItem *button = nullptr;
        // The dialog's button may exist before it has a size, and a click at the centre of an item
        // without height would miss it.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            button = findItem(view->contentItem(), answer);
            return button && button->isVisible() && button->height() > 0;
        }));
        // Positions must be up to date before the button's centre is mapped to the scene.
        layOutNow(*view);
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        ASSERT_TRUE(QTest::qWaitFor([&] { return agreed.has_value(); }));
        EXPECT_EQ(*agreed, answer == u"confirm-yes"_s);
        // The dialog has to be gone before the next pass, or that pass could find a button of the
        // old one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !findItem(view->contentItem(), answer); }));
    }
}

} // namespace
