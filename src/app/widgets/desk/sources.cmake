# The desktop kit: the flat pages, cards, buttons, tabs and progress marks of
# the desktop layout. How a breadcrumb trail shares its bar is a rule without
# a window, in AppCore.
target_sources(AppCore PRIVATE
    widgets/desk/crumb_widths.h widgets/desk/crumb_widths.cpp)
qt_target_qml_sources(App QML_FILES
    widgets/desk/DeskPage.qml
    widgets/desk/DeskTopBar.qml
    widgets/desk/DeskCard.qml
    widgets/desk/DeskLink.qml
    widgets/desk/DeskButton.qml
    widgets/desk/DeskBar.qml
    widgets/desk/DeskRing.qml
    widgets/desk/DeskState.qml
    widgets/desk/DeskGlyph.qml
    widgets/desk/DeskOverline.qml
    widgets/desk/DeskFilters.qml
    widgets/desk/DeskTabs.qml)
