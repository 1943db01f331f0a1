# This build's version, the about page and the self-updater.

# Where the app looks for a newer build: an https JSON document (plain http
# only to a loopback host, for the sample backend and tests), like the
# backend's address.
set(QV_UPDATE_FEED_URL "https://downloads.quorvel.example/linux/update.json"
    CACHE STRING "The self-updater's feed address")
if(NOT QV_UPDATE_FEED_URL MATCHES "^https://[^/]+"
        AND NOT QV_UPDATE_FEED_URL MATCHES "^http://(127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\])(:[0-9]+)?(/.*)?$")
    message(FATAL_ERROR "QV_UPDATE_FEED_URL must be an https address, or http to a loopback host: ${QV_UPDATE_FEED_URL}")
endif()
# The Ed25519 key (base64 of its 32 raw bytes) whose signature an update
# package must carry; the maker keeps the private half.
set(QV_UPDATE_PUBLIC_KEY "6CQmMwcqQQ+1jJRBSlvJM+4zNgGqC40zGMTYXqOFchY="
    CACHE STRING "The key that signs update packages (base64)")

find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto GLOBAL)
find_package(ZLIB REQUIRED GLOBAL)
target_link_libraries(AppCore PRIVATE OpenSSL::Crypto ZLIB::ZLIB)
target_sources(AppCore PRIVATE
    features/profile/app_version.h features/profile/app_version.cpp
    features/profile/update_feed.h features/profile/update_feed.cpp
    features/profile/update_signature.h features/profile/update_signature.cpp
    features/profile/update_archive.h features/profile/update_archive.cpp
    features/profile/update_install_place.h features/profile/update_install_place.cpp
    features/profile/update_script.h features/profile/update_script.cpp
    features/profile/app_updater.h features/profile/app_updater.cpp)

set_source_files_properties(features/profile/app_updates.cpp PROPERTIES COMPILE_DEFINITIONS
    "QV_UPDATE_FEED_URL=\"${QV_UPDATE_FEED_URL}\";QV_UPDATE_PUBLIC_KEY=\"${QV_UPDATE_PUBLIC_KEY}\"")
target_sources(App PRIVATE
    features/profile/app_version_provider.h features/profile/app_version_provider.cpp
    features/profile/update_confirm.h features/profile/update_confirm.cpp
    features/profile/app_updates.h features/profile/app_updates.cpp)

# The about page.
target_sources(App PRIVATE
    features/profile/about_controller.h features/profile/about_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/profile/AboutScreen.qml
    features/profile/AboutRow.qml
    features/profile/AboutLicencesSheet.qml)
