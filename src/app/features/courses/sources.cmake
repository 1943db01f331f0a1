# Courses and lessons: the switches that outlive a change of coaching.
target_sources(AppCore PRIVATE
    features/courses/autoplay_controller.h features/courses/autoplay_controller.cpp
    features/courses/rating_prompt.h)
# The app-wide player volume and the keep-awake holders (the desktop's
# screen saver inhibit over D-Bus).
target_link_libraries(AppCore PUBLIC Qt6::DBus QCoro6::DBus)
target_sources(AppCore PRIVATE
    features/courses/player_volume.h features/courses/player_volume.cpp
    features/courses/screen_awake.h features/courses/screen_awake.cpp
    features/courses/desktop_wake_lock.h features/courses/desktop_wake_lock.cpp)
# The HLS player: its controller (opening, variants, recovery, live edge).
target_sources(App PRIVATE
    features/courses/hls_player_controller.h features/courses/hls_player_controller.cpp
    features/courses/hls_player_live.cpp)
target_sources(App PRIVATE
    features/courses/video_kit.h features/courses/video_kit.cpp
    features/courses/video_surface_state.h features/courses/video_surface_state.cpp)
qt_target_qml_sources(App QML_FILES
    features/courses/HlsPlayer.qml
    features/courses/VideoSurface.qml
    features/courses/VideoControls.qml
    features/courses/VideoControlBar.qml
    features/courses/VideoButton.qml
    features/courses/VideoSettingsButton.qml
    features/courses/VideoMenuRow.qml
    features/courses/SeekBar.qml
    features/courses/HoverVolume.qml
    features/courses/LiveBadge.qml
    features/courses/MovingMark.qml
    features/courses/VideoMessage.qml
    features/courses/VideoRipple.qml
    features/courses/FullscreenPlayer.qml)
# The live-class page: joining, waiting, the heartbeat and its texts.
target_sources(AppCore PRIVATE
    features/courses/live_texts.h features/courses/live_texts.cpp)
target_sources(App PRIVATE
    features/courses/live_screen_controller.h features/courses/live_screen_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/courses/LiveScreen.qml
    features/courses/LiveNotice.qml
    features/courses/LiveDetails.qml)
# Material tiles: the look and subtitle by kind, the tile itself.
target_sources(AppCore PRIVATE
    features/courses/material_rules.h features/courses/material_rules.cpp)
target_sources(App PRIVATE
    features/courses/material_tiles.h features/courses/material_tiles.cpp)
qt_target_qml_sources(App QML_FILES
    features/courses/MaterialTile.qml)
# The course lists, the course and subject screens, the course corner and
# notes, the study plan's timetable and the Today tab's plan card.
target_sources(AppCore PRIVATE
    features/courses/course_rules.h features/courses/course_rules.cpp
    features/courses/corner_rules.h features/courses/corner_rules.cpp
    features/courses/timetable_rules.h features/courses/timetable_rules.cpp)
target_sources(App PRIVATE
    features/courses/course_rows.h features/courses/course_rows.cpp
    features/courses/course_cards.h features/courses/course_cards.cpp
    features/courses/courses_tab_controller.h features/courses/courses_tab_controller.cpp
    features/courses/course_keyed_controller.h features/courses/course_keyed_controller.cpp
    features/courses/course_screen_controller.h features/courses/course_screen_controller.cpp
    features/courses/subject_screen_controller.h features/courses/subject_screen_controller.cpp
    features/courses/course_timetable_controller.h features/courses/course_timetable_controller.cpp
    features/courses/course_notes_controller.h features/courses/course_notes_controller.cpp
    features/courses/today_plan_controller.h features/courses/today_plan_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/courses/CourseCard.qml
    features/courses/CourseChip.qml
    features/courses/FilterChips.qml
    features/courses/CoursesTab.qml
    features/courses/CourseScreen.qml
    features/courses/CourseHeader.qml
    features/courses/DeskCourseHeader.qml
    features/courses/DeskCourseBody.qml
    features/courses/SubjectCard.qml
    features/courses/PercentRing.qml
    features/courses/CourseCornerCards.qml
    features/courses/SheetHandle.qml
    features/courses/CourseNotesScreen.qml
    features/courses/SubjectScreen.qml
    features/courses/UnitCard.qml
    features/courses/TopicTile.qml
    features/courses/SubTopicRow.qml
    features/courses/LiveLine.qml
    features/courses/DeskSubjectPanes.qml
    features/courses/CourseTimetableScreen.qml
    features/courses/PlanMonthGrid.qml
    features/courses/DayGroup.qml
    features/courses/TodayPlanCard.qml)
