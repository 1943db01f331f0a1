# The root page's routed pages: the files that show each page type, and the
# frames laid over every routed page.
target_sources(App PRIVATE
    shell/page_sources.h shell/page_sources.cpp
    shell/foreign_types.h)
qt_target_qml_sources(App QML_FILES
    shell/RouterView.qml
    shell/RoutedPageFrame.qml
    shell/PlaceholderPage.qml
    shell/NotFoundPage.qml)
