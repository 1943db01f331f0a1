# The shorts feed's rules and its paging against a loopback backend.
qv_add_test(test_shorts_feed_core
    SOURCES shorts_fixture.h shorts_feed_rules_test.cpp my_shorts_controller_test.cpp
    LIBS AppCore Qt6::Test)

# The feed screen's controller: lead short, pages, sound, lifecycle.
qv_add_test(test_shorts_feed_app
    SOURCES shorts_fixture.h shorts_feed_controller_test.cpp
    LIBS App Qt6::Test
    GUI)

# What the sample backend answers for shorts, and the media it serves.
qv_add_test(test_shorts_sample_backend
    SOURCES shorts_sample_backend_test.cpp
    LIBS QvSampleBackend QvSampleBackendProcess AppCore)

# The feed screen and the Today strip in the app's window.
qv_add_test(test_shorts_feed_views
    SOURCES shorts_feed_views_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)

# The Today strip and the feed in the app against the sample backend program.
qv_add_test(test_shorts_e2e
    SOURCES shorts_e2e_test.cpp
    LIBS App QvSampleBackendProcess Qt6::Quick Qt6::Test
    GUI)
