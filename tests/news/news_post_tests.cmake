# A news post: its body's and attachments' rules, the comment thread's list
# rules, and the share text.
qv_add_test(news
    SOURCES news_post_rules_test.cpp
    LIBS AppCore)

# The comment thread over a fake backend, and the post screen against a
# loopback backend.
qv_add_test(news_post
    SOURCES news_comment_thread_test.cpp news_post_controller_test.cpp
    LIBS App)

# The comment tile's controls and an attachment's two forms, offscreen.
qv_add_test(news_post_views
    SOURCES news_post_views_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)
