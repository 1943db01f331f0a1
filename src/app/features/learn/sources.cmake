# The Learn tab's rules (search, shelves, live sections) and the desktop
# courses pane's filters.
target_sources(AppCore PRIVATE
    features/learn/learn_rules.h features/learn/learn_rules.cpp
    features/learn/desk_courses_rules.h features/learn/desk_courses_rules.cpp)
# The Learn tab, the library shelf, the live-classes list and the desktop
# courses pane, with what they bind to.
target_sources(App PRIVATE
    features/learn/learn_rows.h
    features/learn/learn_controller.h features/learn/learn_controller.cpp
    features/learn/materials_view.h features/learn/materials_view.cpp
    features/learn/library_controller.h features/learn/library_controller.cpp
    features/learn/live_classes_controller.h features/learn/live_classes_controller.cpp
    features/learn/desk_courses_controller.h features/learn/desk_courses_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/learn/LearnTab.qml
    features/learn/LearnNarrow.qml
    features/learn/LearnHero.qml
    features/learn/LearnHubTile.qml
    features/learn/LearnRecentRow.qml
    features/learn/LearnMaterialSlot.qml
    features/learn/LearnDesk.qml
    features/learn/LearnDeskRow.qml
    features/learn/LearnLibraryCard.qml
    features/learn/LibraryScreen.qml
    features/learn/LiveClassesScreen.qml
    features/learn/LiveClassRow.qml
    features/learn/DeskCourses.qml
    features/learn/DeskCourseChip.qml)
