# One short's page: the playlist rules and the rendition probe on loopback.
qv_add_test(test_short_page_rules
    SOURCES short_page_rules_test.cpp
    LIBS AppCore)
# The page's controller over scripted engines and a loopback backend.
qv_add_test(test_short_page
    SOURCES short_page_fixture.h short_page_controller_test.cpp
        ${PROJECT_SOURCE_DIR}/tests/live_test/manual_live_clock.h ${PROJECT_SOURCE_DIR}/tests/video/fake_video_engine.h
    LIBS App Qt6::Test)
# The page's views offscreen.
qv_add_test(test_short_page_views
    SOURCES short_page_views_test.cpp
    LIBS App Qt6::Quick Qt6::Test)
# The comments sheet offscreen.
qv_add_test(test_short_comments_views
    SOURCES short_comments_views_test.cpp
    LIBS App Qt6::Quick Qt6::Test)
