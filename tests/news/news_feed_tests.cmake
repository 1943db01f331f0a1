# The feed's state against a loopback backend: pages joined by id, one page
# asked at a time, a changed post put in place.
qv_add_test(news_feed
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/news_feed_controller_test.cpp
    LIBS AppCore)

# The feed screen, its cards, the Today section and the desktop pane's news
# and plan cards in the app's window against a loopback backend.
qv_add_test(news_feed_views
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/news_feed_views_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)

# From the Today tab's "See all" to a post liked and commented on, and back
# to its card, against the sample backend program.
qv_add_test(news_e2e
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/news_e2e_test.cpp
    LIBS App QvSampleBackendProcess Qt6::Quick Qt6::Test
    GUI)
