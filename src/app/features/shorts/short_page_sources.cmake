# One short's page: the rendition of its playlist and the page's rules
# (AppCore), its controller and views (App).
target_sources(AppCore PRIVATE
    features/shorts/short_playlist.h features/shorts/short_playlist.cpp
    features/shorts/short_page_rules.h features/shorts/short_page_rules.cpp)
target_sources(App PRIVATE
    features/shorts/short_page_controller.h features/shorts/short_page_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/shorts/ShortPage.qml
    features/shorts/ShortPageAction.qml)
# The comments sheet over the news comment thread.
target_sources(App PRIVATE
    features/shorts/short_comments_controller.h features/shorts/short_comments_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/shorts/ShortCommentsSheet.qml)
