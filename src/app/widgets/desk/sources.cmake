# The desktop kit: the flat pages, cards, buttons, tabs and progress marks of
# the desktop layout.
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
