# The feed's state against a loopback backend: pages joined by id, one page
# asked at a time, a changed post put in place.
qv_add_test(news_feed
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/news_feed_controller_test.cpp
    LIBS AppCore)
