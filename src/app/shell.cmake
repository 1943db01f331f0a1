# The app's frame that needs the GUI side of Qt: the app root, the provider
# scope, the background services and the desktop's link opener.
target_sources(App PRIVATE
    app.h app.cpp
    uses_app.h uses_app.cpp
    providers.h providers.cpp
    app_services.h app_services.cpp
    links/desktop_link_opener.h links/desktop_link_opener.cpp)
