# Package-root files of the app shell that need the GUI side of Qt.
target_sources(App PRIVATE
    providers.h providers.cpp
    link_opener.h link_opener.cpp)
