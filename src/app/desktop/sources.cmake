# The desktop layout: the flat desktop kit, the sidebar beside every wide page
# and its rules (the place of a location, the tree shared by all sidebars).
target_sources(AppCore PRIVATE
    desktop/desk_place.h desktop/desk_place.cpp
    desktop/desk_sidebar_state.h desktop/desk_sidebar_state.cpp)
target_sources(App PRIVATE
    desktop/desk_sidebar_controller.h desktop/desk_sidebar_controller.cpp)
qt_target_qml_sources(App QML_FILES
    desktop/DeskPage.qml
    desktop/DeskTopBar.qml
    desktop/DeskCard.qml
    desktop/DeskLink.qml
    desktop/DeskButton.qml
    desktop/DeskBar.qml
    desktop/DeskRing.qml
    desktop/DeskState.qml
    desktop/DeskGlyph.qml
    desktop/DeskOverline.qml
    desktop/DeskFilters.qml
    desktop/DeskTabs.qml
    desktop/DeskSidebar.qml
    desktop/SidebarHeader.qml
    desktop/SidebarRow.qml
    desktop/SidebarCourseTree.qml
    desktop/SidebarSubRow.qml
    desktop/SidebarFooter.qml)
