# The home screen's rules and state: the exams and the streak, the tab and
# consent-gate rules and the Today tab's choices.
target_sources(AppCore PRIVATE
    features/home/home_rules.h features/home/home_rules.cpp
    features/home/today_rules.h features/home/today_rules.cpp
    features/home/my_exams_controller.h features/home/my_exams_controller.cpp
    features/home/my_streak_controller.h features/home/my_streak_controller.cpp
    features/home/streak_rules.h features/home/streak_rules.cpp
    features/home/live_hero_rules.h features/home/live_hero_rules.cpp
    features/home/exam_card_rules.h features/home/exam_card_rules.cpp
    features/home/teacher_feedback_rules.h features/home/teacher_feedback_rules.cpp
    features/home/home_banners_rules.h features/home/home_banners_rules.cpp
    features/home/desk_today_rules.h features/home/desk_today_rules.cpp)
# The home screen and the Today tab, with what they bind to.
target_sources(App PRIVATE
    features/home/home_rows.h
    features/home/home_controller.h features/home/home_controller.cpp
    features/home/today_controller.h features/home/today_controller.cpp
    features/home/streak_controller.h features/home/streak_controller.cpp
    features/home/live_hero_controller.h features/home/live_hero_controller.cpp
    features/home/exam_card_controller.h features/home/exam_card_controller.cpp
    features/home/teacher_feedback_controller.h features/home/teacher_feedback_controller.cpp
    features/home/home_banners_controller.h features/home/home_banners_controller.cpp
    features/home/desk_today_controller.h features/home/desk_today_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/home/HomeScreen.qml
    features/home/HomeLayout.qml
    features/home/HomeSideNav.qml
    features/home/HomeFloatingBar.qml
    features/home/HomeTabStack.qml
    features/home/HomeTabFade.qml
    features/home/TodayTab.qml
    features/home/TodayNarrow.qml
    features/home/TodayWide.qml
    features/home/TodayHeader.qml
    features/home/TodayHero.qml
    features/home/TodayHeroTopRow.qml
    features/home/CoachingChip.qml
    features/home/ChatsButton.qml
    features/home/FocusCard.qml
    features/home/LiveSection.qml
    features/home/LiveCard.qml
    features/home/RecentSection.qml
    features/home/RecentCard.qml
    features/home/TestsSection.qml
    features/home/CoursesSection.qml
    features/home/FeeStrip.qml
    features/home/StreakTexts.qml
    features/home/StreakCard.qml
    features/home/StreakStrip.qml
    features/home/StreakSheet.qml
    features/home/MilestoneBadge.qml
    features/home/MilestoneCelebration.qml
    features/home/LiveHeroBanner.qml
    features/home/ExamCountdownCard.qml
    features/home/ExamTile.qml
    features/home/ExamsSheet.qml
    features/home/TeacherFeedbackCard.qml
    features/home/TeacherFeedbackSheet.qml
    features/home/HomeBanners.qml
    features/home/HomeBannerCard.qml
    features/home/DeskToday.qml
    features/home/DeskGreeting.qml
    features/home/DeskLiveRow.qml
    features/home/DeskTodo.qml
    features/home/DeskTodoRow.qml
    features/home/DeskContinue.qml
    features/home/DeskMyCourses.qml
    features/home/DeskExam.qml
    features/home/DeskPlan.qml)
