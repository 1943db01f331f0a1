# Material tiles: the look and subtitle by kind, the tile itself.
target_sources(AppCore PRIVATE
    features/courses/material_rules.h features/courses/material_rules.cpp)
target_sources(App PRIVATE
    features/courses/material_tiles.h features/courses/material_tiles.cpp)
qt_target_qml_sources(App QML_FILES
    features/courses/MaterialTile.qml)
# The course lists, the course and subject screens, the course corner and
# notes, the study plan's timetable, the Today tab's plan card and the
# desktop's course row (the Today pane's courses and the courses pane).
target_sources(AppCore PRIVATE
    features/courses/course_rules.h features/courses/course_rules.cpp
    features/courses/corner_rules.h features/courses/corner_rules.cpp
    features/courses/timetable_rules.h features/courses/timetable_rules.cpp
    features/courses/course_percent.h features/courses/course_percent.cpp)
target_sources(App PRIVATE
    features/courses/course_rows.h features/courses/course_rows.cpp
    features/courses/course_cards.h features/courses/course_cards.cpp
    features/courses/courses_tab_controller.h features/courses/courses_tab_controller.cpp
    features/courses/course_keyed_controller.h features/courses/course_keyed_controller.cpp
    features/courses/course_screen_controller.h features/courses/course_screen_controller.cpp
    features/courses/subject_screen_controller.h features/courses/subject_screen_controller.cpp
    features/courses/course_timetable_controller.h features/courses/course_timetable_controller.cpp
    features/courses/course_notes_controller.h features/courses/course_notes_controller.cpp
    features/courses/today_plan_controller.h features/courses/today_plan_controller.cpp
    features/courses/desk_course_row_controller.h features/courses/desk_course_row_controller.cpp)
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
    features/courses/TodayPlanCard.qml
    features/courses/DeskCourseRow.qml)
