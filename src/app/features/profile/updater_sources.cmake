# This build's version, the about page and the self-updater.
target_sources(AppCore PRIVATE
    features/profile/app_version.h features/profile/app_version.cpp)
target_sources(App PRIVATE
    features/profile/app_version_provider.h features/profile/app_version_provider.cpp)
