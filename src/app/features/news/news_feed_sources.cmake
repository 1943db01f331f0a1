# The feed's state: pages joined by id, a changed post put in place.
target_sources(AppCore PRIVATE
    features/news/news_feed_rules.h features/news/news_feed_rules.cpp
    features/news/my_news_controller.h features/news/my_news_controller.cpp)
