# A news post: the comment thread's list rules and calls (a short's thread
# uses them too), and the body's and attachments' rules.
target_sources(AppCore PRIVATE
    features/news/news_comment_rules.h features/news/news_comment_rules.cpp
    features/news/news_comment_backend.h features/news/news_comment_backend.cpp
    features/news/news_post_rules.h features/news/news_post_rules.cpp)
# The thread as the screens bind to it, with its tile and composer.
target_sources(App PRIVATE
    features/news/news_comment_thread.h features/news/news_comment_thread.cpp)
qt_target_qml_sources(App QML_FILES
    features/news/NewsCommentTile.qml
    features/news/NewsCommentComposer.qml)
# The post's page.
target_sources(App PRIVATE
    features/news/news_post_controller.h features/news/news_post_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/news/NewsPostScreen.qml
    features/news/NewsPostBody.qml
    features/news/NewsPostActions.qml
    features/news/AttachmentTile.qml)
