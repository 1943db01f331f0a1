# The feed's state: pages joined by id, a changed post put in place.
target_sources(AppCore PRIVATE
    features/news/news_feed_rules.h features/news/news_feed_rules.cpp
    features/news/my_news_controller.h features/news/my_news_controller.cpp)
# Its views: the feed screen, a post's card, the Today section and the
# desktop pane's card.
target_sources(App PRIVATE
    features/news/news_rows.h
    features/news/news_feed_controller.h features/news/news_feed_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/news/NewsCard.qml
    features/news/NewsCardMeta.qml
    features/news/NewsListScreen.qml
    features/news/NewsHomeSection.qml
    features/news/DeskNewsCard.qml
    features/news/DeskNewsRow.qml)
