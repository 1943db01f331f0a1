/*
 * Runs the cards of the Today screen in the app's window against canned backend answers. The
 * fixture gives each query a default answer; a test replaces some of them before start(), waits
 * for the cards, and then reads items by name or works on a card's controller. The carousel and
 * the live hero are also driven through controllers made in the test, whose ticks are called by
 * hand, so no test has to wait for a timer. What was sent, asked and stored is read back from the
 * fixture.
 */
#include "home_fixture.h"

#include "data/data_providers.h"
#include "features/home/desk_today_controller.h"
#include "features/home/home_banners_controller.h"
#include "features/home/live_hero_controller.h"
#include "features/home/streak_controller.h"
#include "features/home/teacher_feedback_controller.h"

#include <QAccessible>
#include <QSignalSpy>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Dates are counted from the current day, so "today" and "yesterday" in the answers stay true
// whenever the tests run.
QString dayIn(int days)
{
    return QDate::currentDate().addDays(days).toString(Qt::ISODate);
}

// Fields a banner may lack are sent as explicit JSON nulls; with the default action the banner has
// nothing to open.
QJsonObject banner(const QString &id, const QJsonValue &action = QJsonValue::Null)
{
    return {{u"id"_s, id}, {u"imageUrl"_s, u"/media/banners/"_s + id + u".jpg"_s},
        {u"title"_s, u"Banner "_s + id}, {u"body"_s, QJsonValue::Null}, {u"buttonText"_s, QJsonValue::Null},
        {u"action"_s, action}};
}

// 5 of 30 minutes are done, which leaves the 25 the hint speaks of. Current and best are fixed at
// 30 days whatever milestones are passed in, so a test can have a long streak without a reported
// milestone.
QJsonObject streakJson(const QJsonArray &milestones)
{
    return {{u"current"_s, 30}, {u"best"_s, 30}, {u"goalMinutes"_s, 30}, {u"todayMinutes"_s, 5},
        {u"todayDone"_s, false}, {u"freezeAvailable"_s, true}, {u"goalChoices"_s, QJsonArray{15, 30, 45}},
        {u"today"_s, dayIn(0)}, {u"milestones"_s, milestones},
        {u"days"_s,
            QJsonArray{QJsonObject{{u"day"_s, dayIn(-1)}, {u"state"_s, u"DONE"_s}},
                QJsonObject{{u"day"_s, dayIn(0)}, {u"state"_s, u"TODAY"_s}}}}};
}

} // namespace

// The Today cards in the app's window against a loopback backend.
class HomeCardsTest : public HomeViewsTest
{
protected:
    HomeCardsTest()
    {
        answer(u"Quorvel_tutorMyCourses"_s,
            QJsonArray{
                QJsonObject{{u"id"_s, u"phy"_s}, {u"title"_s, u"Physics"_s}, {u"subject"_s, u"Physics"_s}}});
        // 3 of 8 items is 37.5%, shown as 38%.
        answer(u"Quorvel_tutorMyCourse"_s,
            QJsonObject{{u"courseId"_s, u"phy"_s},
                {u"subjects"_s,
                    QJsonArray{QJsonObject{
                        {u"id"_s, u"s"_s}, {u"progress"_s, QJsonObject{{u"done"_s, 3}, {u"total"_s, 8}}}}}}});
        answer(u"Quorvel_tutorMyTests"_s,
            QJsonArray{QJsonObject{{u"testId"_s, u"t1"_s}, {u"title"_s, u"Weekly test"_s},
                {u"canStart"_s, true}, {u"questionCount"_s, 12}}});
        // Began ten minutes ago and is on air, so the live cards have something to show from the
        // start.
        answer(u"Quorvel_tutorMyLiveClasses"_s,
            QJsonArray{QJsonObject{{u"materialId"_s, u"live-1"_s}, {u"title"_s, u"Rotational motion"_s},
                {u"courseTitle"_s, u"Physics"_s}, {u"stage"_s, u"LIVE"_s},
                {u"startsAt"_s, QDateTime::currentDateTimeUtc().addSecs(-600).toString(Qt::ISODate)}}});
        answer(u"Quorvel_tutorMyAccount"_s, QJsonObject{{u"overdue"_s, 0}, {u"instalments"_s, QJsonArray()}});
        answer(u"Quorvel_tutorMyConsents"_s, QJsonArray());
        answer(u"Quorvel_tutorMyAssignments"_s, QJsonArray());
        answer(u"Quorvel_tutorMyStreak"_s, streakJson({}));
        // The exam was yesterday, with a count of -1, to exercise the wording for past exams.
        answer(u"Quorvel_tutorMyExams"_s,
            QJsonArray{QJsonObject{{u"id"_s, u"e1"_s}, {u"name"_s, u"Board exam"_s}, {u"date"_s, dayIn(-1)},
                {u"daysLeft"_s, -1}, {u"personal"_s, true}, {u"startedOn"_s, dayIn(-20)}}});
        answer(u"Quorvel_tutorMyBanners"_s, QJsonArray{banner(u"b1"_s)});
        // OVERALL is put in the middle on purpose: the feedback sheet is expected to move it to
        // the end.
        answer(u"Quorvel_tutorMyFeedbackDue"_s,
            QJsonArray{QJsonObject{{u"courseId"_s, u"phy"_s}, {u"courseTitle"_s, u"Physics"_s},
                {u"teacherId"_s, u"t"_s}, {u"teacherName"_s, u"Dr. Rao"_s}, {u"round"_s, u"r1"_s},
                {u"criteria"_s, QJsonArray{u"CLEAR"_s, u"OVERALL"_s, u"PUNCTUAL"_s}}}});
        answer(u"Quorvel_tutorSubmitTeacherFeedback"_s, true);
    }

    template<typename T>
    T *controllerOf(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->property("controller").value<T *>() : nullptr;
    }
    // For named items whose controller is held by the item around them.
    QQuickItem *parentCard(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item ? item->parentItem() : nullptr;
    }
};

TEST_F(HomeCardsTest, DesktopPaneShowsEveryCardAndAPastExamShowsNoNegativeCount)
{
    start({qvtest::signIn(u"DEMO"_s)}, u"/"_s, {1280, 800}, true);
    ASSERT_TRUE(qvtest::eventually([&] {
        return shown(u"deskToday"_s) && shown(u"live-card-live-1"_s) && shown(u"course-phy"_s)
            && shown(u"exam-countdown"_s) && shown(u"today-feedback"_s) && shown(u"home-banners"_s)
            && shown(u"streak-card"_s);
    }));
    // The name is made of the row's kind and id: 3 is a test that can be started and has no
    // closing time.
    EXPECT_TRUE(shown(u"today-todo-3-t1"_s));
    // The percent needs the course's content, which is a query of its own and may arrive after the
    // cards are up.
    ASSERT_TRUE(qvtest::eventually([&] { return text(u"course-row-percent"_s) == u"38% complete"_s; }));
    // A past exam: 0 and "Today", never -1.
    EXPECT_EQ(text(u"exam-next-days"_s), u"0"_s);
    EXPECT_EQ(text(u"exam-next-words"_s), u"Today"_s);
    // The side column: 300 below 1100 of width, else 340.
    auto *desk = find(u"deskToday"_s)->property("desk").value<DeskTodayController *>();
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->sideWidth(1099), 300);
    EXPECT_EQ(desk->sideWidth(1100), 340);
    // At 1280 the pane beside the sidebar is narrower than 1100.
    EXPECT_EQ(find(u"today-side"_s)->width(), 300);
    screenshot(u"desk-today"_s);

    // Tests asked again with the same answer keep the "To do" rows as they
    // are (a new list would have the view build each row again).
    QSignalSpy todoChanged(desk, &DeskTodayController::changed);
    qv::Query &tests = app->services().data().myTests();
    const int askedBefore = asked.value(u"Quorvel_tutorMyTests"_s);
    tests.refresh();
    // Both halves are needed: "not loading" may hold before the request has gone out, and the
    // count may rise before the answer is in.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return asked.value(u"Quorvel_tutorMyTests"_s) > askedBefore && !tests.loading(); }));
    EXPECT_EQ(todoChanged.count(), 0);
    EXPECT_TRUE(shown(u"today-todo-3-t1"_s));
}

TEST_F(HomeCardsTest, FeedbackAsksForAnOverallRatingThenSendsABlankCommentAsNone)
{
    start({qvtest::signIn(u"DEMO"_s)}, u"/"_s, {1280, 800}, true);
    // The card of the desktop pane, once it has its round: the pane builds
    // its later cards a piece at a time, so a card may show before its round
    // is in.
    TeacherFeedbackController *feedback = nullptr;
    ASSERT_TRUE(qvtest::eventually([&] {
        QQuickItem *desk = find(u"deskToday"_s);
        QQuickItem *card = find(u"today-feedback"_s);
        // The visibility checks come first, so isAncestorOf() is not reached with an item that
        // does not exist yet. The ancestor check passes over a card of the same name outside the
        // desktop pane.
        if (!shown(u"deskToday"_s) || !shown(u"today-feedback"_s) || !desk->isAncestorOf(card))
            return false;
        feedback = card->parentItem()->property("controller").value<TeacherFeedbackController *>();
        return feedback && feedback->shown();
    }));
    feedback->beginSheet();
    EXPECT_EQ(feedback->criteria(), (QStringList{u"CLEAR"_s, u"PUNCTUAL"_s, u"OVERALL"_s}));
    feedback->setScore(u"CLEAR"_s, 4);
    // With CLEAR rated but OVERALL not, sending stops before a request is made and the sheet is
    // told what it lacks.
    qvtest::awaitTask(feedback->sendNow(u"   "_s));
    EXPECT_TRUE(feedback->overallMissing());
    EXPECT_TRUE(sent(u"Quorvel_tutorSubmitTeacherFeedback"_s).isEmpty());

    // Set up after the refused attempt, so the single signal counted below belongs to the second
    // one.
    QSignalSpy sentSpy(feedback, &TeacherFeedbackController::sent);
    feedback->setScore(u"OVERALL"_s, 5);
    qvtest::awaitTask(feedback->sendNow(u"  \n "_s));
    ASSERT_EQ(sentSpy.count(), 1);
    const QJsonObject input = sent(u"Quorvel_tutorSubmitTeacherFeedback"_s)
                                  .value(0)
                                  .json()
                                  .value(u"variables"_s)
                                  .toObject()
                                  .value(u"input"_s)
                                  .toObject();
    // isNull() is false for a key that is absent, so this also proves the comment is sent, as
    // null, when it holds nothing but white space.
    EXPECT_TRUE(input.value(u"comment"_s).isNull());
    EXPECT_EQ(input.value(u"overall"_s).toInt(), 5);
    EXPECT_EQ(input.value(u"clear"_s).toInt(), 4);
    // A criterion left unrated goes out as null, not as a score of 0.
    EXPECT_TRUE(input.value(u"punctual"_s).isNull());
}

TEST_F(HomeCardsTest, CarouselWrapsHoldsFollowsTheCountAndOpensHome)
{
    answer(u"Quorvel_tutorMyBanners"_s,
        QJsonArray{banner(u"b1"_s),
            banner(u"b2"_s, QJsonObject{{u"type"_s, u"COURSE"_s}, {u"targetId"_s, u"phy"_s}}),
            banner(u"b3"_s)});
    start({qvtest::signIn(u"DEMO"_s)});
    // A controller of the test's own, apart from the one on screen: its targets land in `opened`
    // instead of moving the app, and held, active and tick are set by hand.
    HomeBannersController banners;
    QList<PushTarget> opened;
    banners.use({.data = &app->services().data(),
        .screenTime = &app->services().screenTime(),
        .openTarget = [&opened](PushTarget target) { opened.append(target); },
        .resolve = [](const QString &address) { return QUrl(address); }});
    // The banners come from the backend, so the count is 0 until the answer is in.
    ASSERT_TRUE(qvtest::eventually([&] { return banners.count() == 3; }));
    banners.setActive(true);
    EXPECT_TRUE(banners.running());
    EXPECT_EQ(banners.interval(), 5000);

    QSignalSpy advance(&banners, &HomeBannersController::advance);
    // Page 2 is the last of three, so the next move has to wrap to 0.
    banners.setCurrent(2);
    banners.tick();
    ASSERT_EQ(advance.count(), 1);
    // takeFirst() also empties the spy, which lets the checks below expect a count of 0.
    EXPECT_EQ(advance.takeFirst().value(0).toInt(), 0);
    banners.setHeld(true);
    banners.tick();
    EXPECT_EQ(advance.count(), 0);
    banners.setHeld(false);

    // Three become one: the current page starts again at 0, no timer, no
    // move; one becomes three again: the timer runs again.
    auto &list = app->services().data().myBanners();
    // A copy, taken before setValue() replaces the list that value() points to.
    const QList<HomeBanner> three = *list.value();
    list.setValue({three.first()});
    EXPECT_EQ(banners.current(), 0);
    EXPECT_FALSE(banners.running());
    banners.tick();
    EXPECT_EQ(advance.count(), 0);
    list.setValue(three);
    EXPECT_TRUE(banners.running());

    // A banner without an action opens home.
    banners.tap(0);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().type, PushActionType::Home);
    // Banner b2 carries a COURSE action, so its target replaces the fallback to home.
    banners.tap(1);
    EXPECT_EQ(opened.last().type, PushActionType::Course);
}

TEST_F(HomeCardsTest, CarouselMovesOnAFewTimesEachTimeItComesIntoViewThenRests)
{
    answer(u"Quorvel_tutorMyBanners"_s, QJsonArray{banner(u"b1"_s), banner(u"b2"_s), banner(u"b3"_s)});
    start({qvtest::signIn(u"DEMO"_s)});
    HomeBannersController banners;
    banners.use({.data = &app->services().data(),
        .screenTime = &app->services().screenTime(),
        .openTarget = [](PushTarget) {},
        .resolve = [](const QString &address) { return QUrl(address); }});
    ASSERT_TRUE(qvtest::eventually([&] { return banners.count() == 3; }));
    QSignalSpy advance(&banners, &HomeBannersController::advance);
    // Two changes are expected per view: on when the carousel becomes active, off after its last
    // move. Holding it must not add a third.
    QSignalSpy running(&banners, &HomeBannersController::runningChanged);

    // The second pass proves that coming into view again gives the carousel its moves back.
    for (int view = 0; view < 2; ++view) {
        banners.setActive(true);
        // A tick while held is no move.
        banners.setHeld(true);
        banners.tick();
        banners.setHeld(false);
        // The held tick above must not have used up a move, or the timer would stop one round too
        // early.
        for (int move = 0; move < HomeBannersController::kMovesPerView; ++move) {
            EXPECT_TRUE(banners.running());
            banners.tick();
        }
        EXPECT_EQ(advance.count(), HomeBannersController::kMovesPerView);
        EXPECT_FALSE(banners.running());
        EXPECT_EQ(running.count(), 2);
        advance.clear();
        // Cleared before the list is replaced, so a change of running caused by that, or by going
        // inactive, would show in the next pass's count.
        running.clear();
        // Banners read again (as a new language has them) bring no moves.
        auto &list = app->services().data().myBanners();
        const QList<HomeBanner> three = *list.value();
        // Down to one banner and back to three is the same step that restarts the timer while
        // moves are left; with none left it has to stay off.
        list.setValue({three.first()});
        list.setValue(three);
        EXPECT_FALSE(banners.running());
        banners.setActive(false);
    }
}

TEST_F(HomeCardsTest, OneBannerHasNoDotsAndNoTimer)
{
    // The fixture's default answer holds a single banner.
    start({qvtest::signIn(u"DEMO"_s)}, u"/"_s, {1280, 800}, true);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"banner-0"_s); }));
    auto *banners = parentCard(u"home-banners"_s)->property("controller").value<HomeBannersController *>();
    ASSERT_TRUE(banners);
    EXPECT_FALSE(shown(u"banner-dots"_s));
    EXPECT_FALSE(banners->running());
}

TEST_F(HomeCardsTest, LiveHeroTicksOnlyWhileShownAndPlansItsRefresh)
{
    start({qvtest::signIn(u"DEMO"_s)});
    // The hero reads this variable through its clock, so changing it moves time without waiting.
    QDateTime now(QDate(2026, 3, 5), QTime(10, 0));
    LiveHeroController hero;
    hero.use({.data = &app->services().data(), .router = app->router(), .clock = [&now] { return now; }});
    auto &live = app->services().data().myLiveClasses();
    MyLiveClass soon;
    soon.materialId = u"m1"_s;
    soon.title = u"Friction"_s;
    soon.startsAt = now.addSecs(45);
    live.setValue({soon});
    EXPECT_TRUE(hero.shown());
    // Hidden: no countdown ticks and no refresh planned.
    EXPECT_FALSE(hero.ticking());
    EXPECT_EQ(hero.refreshKind(), 0);
    hero.setActive(true);
    EXPECT_TRUE(hero.ticking());
    EXPECT_EQ(hero.countdown(), u"00:45"_s);
    // Kind 0 is no refresh planned, 2 a wait for the class to start, 1 the regular one while on
    // air. The wait here is exactly the 45 seconds left.
    EXPECT_EQ(hero.refreshKind(), 2);
    EXPECT_EQ(hero.refreshInterval(), 45000);
    // One second past the start; tick() has the hero read the clock again.
    now = now.addSecs(46);
    hero.tick();
    EXPECT_TRUE(hero.started());

    // Weeks ahead: one hour at a time.
    soon.startsAt = now.addDays(30);
    live.setValue({soon});
    EXPECT_EQ(hero.refreshKind(), 2);
    // 30 days are 2,592,000,000 ms, more than a 32-bit int can hold; the wait is cut to one hour
    // and planned anew each time.
    EXPECT_EQ(hero.refreshInterval(), 3600 * 1000);
    // The local count has the same name as the fixture's map, which is why the map is reached
    // through this->.
    const int asked = this->asked.value(u"Quorvel_tutorMyLiveClasses"_s);
    // With the start still far off, the end of an hour's wait asks the backend nothing and just
    // plans the next wait.
    hero.refreshDue();
    EXPECT_EQ(this->asked.value(u"Quorvel_tutorMyLiveClasses"_s), asked);
    EXPECT_EQ(hero.refreshKind(), 2);

    // On air: nothing ticks, a refresh every minute.
    soon.stage = u"LIVE"_s;
    live.setValue({soon});
    EXPECT_FALSE(hero.ticking());
    EXPECT_EQ(hero.refreshKind(), 1);
    EXPECT_EQ(hero.refreshInterval(), 60000);
    hero.setActive(false);
    EXPECT_EQ(hero.refreshKind(), 0);

    // Opening works while the hero is inactive too.
    hero.open();
    EXPECT_EQ(app->router()->location(), u"/live/m1"_s);
}

TEST_F(HomeCardsTest, NewMilestonesAreStoredAndTheLargestCelebratedOnce)
{
    // Two milestones are new at once, 7 from yesterday and 30 from today, so the card has to
    // choose which to celebrate.
    answer(u"Quorvel_tutorMyStreak"_s,
        streakJson({QJsonObject{{u"days"_s, 7}, {u"reachedOn"_s, dayIn(-1)}},
            QJsonObject{{u"days"_s, 30}, {u"reachedOn"_s, dayIn(0)}}}));
    start({qvtest::signIn(u"DEMO"_s)}, u"/"_s, {1280, 800}, true);
    // The card on screen stores both and celebrates the larger one.
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"milestone-ok"_s); }));
    // The key ends in the coaching's code, and the value lists the day counts with commas. Both
    // are stored although one is celebrated, so 7 does not come up later.
    EXPECT_EQ(store.values().value(u"qv.student.milestones.DEMO"_s), u"7,30"_s);
    auto *streak = find(u"streak-card"_s)->property("controller").value<StreakController *>();
    ASSERT_TRUE(streak);
    // 5 of the 30 minutes are done, so the streak still has to be kept today.
    EXPECT_EQ(streak->hintKind(), int(home::StreakHint::KeepStreak));
    EXPECT_EQ(streak->freeze(), int(home::FreezeLine::Ready));
    screenshot(u"milestone-celebration"_s);
    tap(u"milestone-ok"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return !shown(u"milestone-ok"_s); }));
    // The same report again: nothing written, nothing shown.
    QSignalSpy celebrate(streak, &StreakController::celebrate);
    // Taken after the celebration has closed, so the first save is not counted against the
    // repeated check.
    const int writes = store.writeCount();
    qvtest::awaitTask(streak->checkMilestones());
    EXPECT_EQ(celebrate.count(), 0);
    EXPECT_EQ(store.writeCount(), writes);
}

TEST_F(HomeCardsTest, RegularTodayShowsTheDarkStreakTheLiveHeroAndTheSheets)
{
    start({qvtest::signIn(u"DEMO"_s)}, u"/"_s, {1100, 800}, false);
    ASSERT_TRUE(qvtest::eventually([&] {
        return shown(u"streak-card"_s) && shown(u"live-hero"_s) && shown(u"live-hero-on-air"_s)
            && shown(u"exam-countdown"_s) && shown(u"today-feedback"_s);
    }));
    // The backend's streak may come after the cards show (the app's other
    // start-up requests share the connections): until then the hint is the
    // local one.
    EXPECT_TRUE(qvtest::eventually(
        [&] { return text(u"streak-hint"_s) == u"Study 25 more min to keep your streak"_s; }));
    // The name of a day's mark holds its date and state, so this finds today's mark in its "today"
    // state.
    EXPECT_TRUE(shown(u"streak-day-"_s + dayIn(0) + u"-today"_s));
    // A reader hears the ring, the freeze and the day strip's letters and dots
    // in words.
    const auto weekday = [](int days) {
        // A fixed English locale, so the expected names do not follow the language of the machine.
        return QLocale(QLocale::English, QLocale::UnitedStates)
            .dayName(QDate::currentDate().addDays(days).dayOfWeek());
    };
    // The strip holds two days, yesterday DONE and today TODAY, and the sentence names them in
    // that order.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(find(u"streak-card"_s))->text(QAccessible::Description),
        u"5 of 30 min today. 1 freeze ready this week. Streak this week: %1 done, %2 today, not done yet"_s
            .arg(weekday(-1), weekday(0)));
    // The sheet's content is built when it opens, not with the card.
    auto *sheet = find(u"streak-card"_s)->property("sheet").value<QObject *>();
    ASSERT_TRUE(sheet);
    auto *sheetContent = sheet->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(sheetContent);
    // An implicit height of 0 shows that nothing has been built inside the sheet yet; the tap
    // below is what fills it.
    EXPECT_EQ(sheetContent->implicitHeight(), 0);
    tap(u"streak-card"_s);
    ASSERT_TRUE(qvtest::eventually([&] { return shown(u"goal-45"_s); }));
    EXPECT_GT(sheetContent->implicitHeight(), 0);
    // Locked although the current streak is 30: the answer reports no milestones, and the badge
    // goes by those rather than by the streak's length.
    EXPECT_EQ(text(u"badge-30-note"_s), u"Locked"_s);
    screenshot(u"today-streak-sheet"_s);
}
