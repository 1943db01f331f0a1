# This build's version.
qv_add_test(profile_updater
    SOURCES app_version_test.cpp
    LIBS AppCore)
