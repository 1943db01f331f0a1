# The coaching's short videos: the feed with its Today strip, and one short's
# page with its playback and comments.
include(${CMAKE_CURRENT_LIST_DIR}/shorts_feed_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/short_page_sources.cmake OPTIONAL)
# The feed's side of a short's page.
target_sources(App PRIVATE features/shorts/short_feed_link.h)
