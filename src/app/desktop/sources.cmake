# The desktop layout: the sidebar beside every wide page and its rules (the
# place of a location, the tree shared by all sidebars).
target_sources(AppCore PRIVATE
    desktop/desk_place.h desktop/desk_place.cpp
    desktop/desk_sidebar_state.h desktop/desk_sidebar_state.cpp)
target_sources(App PRIVATE
    desktop/desk_sidebar_controller.h desktop/desk_sidebar_controller.cpp)
qt_target_qml_sources(App QML_FILES
    desktop/DeskSidebar.qml
    desktop/SidebarHeader.qml
    desktop/SidebarRow.qml
    desktop/SidebarCourseTree.qml
    desktop/SidebarSubRow.qml
    desktop/SidebarFooter.qml)
