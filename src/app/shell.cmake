# Package-root files of the app shell that need the GUI side of Qt.
target_sources(App PRIVATE
    app.h app.cpp
    providers.h providers.cpp
    link_opener.h link_opener.cpp)

# The root page and what it lays over every routed page.
qt_target_qml_sources(App QML_FILES
    shell/RouterView.qml
    shell/RoutedPageFrame.qml
    shell/PlaceholderPage.qml
    shell/NotFoundPage.qml)

# Data providers, their small controllers and app-wide switches; which links
# may leave the app.
target_sources(AppCore PRIVATE
    link_rules.h link_rules.cpp
    query.h
    data_providers.h data_providers.cpp
    exam_streak_controllers.h exam_streak_controllers.cpp
    app_switches.h app_switches.cpp)

# The background services and data providers built on the provider scope.
target_sources(App PRIVATE
    app_services.h app_services.cpp)
