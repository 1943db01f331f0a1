# This build's version, the update feed's rules, the signed package and the
# updater against an https server on loopback (the app's build finds OpenSSL
# and zlib for every directory).
qv_add_test(profile_updater
    SOURCES app_version_test.cpp update_feed_test.cpp update_archive_test.cpp app_updater_test.cpp
    LIBS AppCore OpenSSL::Crypto ZLIB::ZLIB)

# The offer and the manual check, with a fake updater; the kit's dialog
# asked from C++; the about page's controller; the sample backend's feed.
qv_add_test(profile_updates
    SOURCES app_updates_test.cpp about_controller_test.cpp update_feed_sample_test.cpp
    LIBS App QvSampleBackend Qt6::Quick Qt6::Test
    GUI)
