# The coaching's news: the feed with its Today section, and a post with its
# body, attachments and comments (the comment tile and composer serve the
# shorts' comments too).
include(${CMAKE_CURRENT_LIST_DIR}/news_post_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/news_feed_sources.cmake OPTIONAL)
