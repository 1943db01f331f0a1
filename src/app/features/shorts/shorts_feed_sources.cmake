# The feed's state: its pages, local changes and the run's sound choice.
target_sources(AppCore PRIVATE
    features/shorts/shorts_feed_rules.h features/shorts/shorts_feed_rules.cpp
    features/shorts/shorts_sound.h
    features/shorts/my_shorts_controller.h features/shorts/my_shorts_controller.cpp)
# The feed screen with its pager, and the Today strip.
target_sources(App PRIVATE
    features/shorts/short_ids_model.h features/shorts/short_ids_model.cpp
    features/shorts/shorts_feed_controller.h features/shorts/shorts_feed_controller.cpp
    features/shorts/shorts_strip_controller.h features/shorts/shorts_strip_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/shorts/ShortsFeedScreen.qml
    features/shorts/ShortsFeedTopBar.qml
    features/shorts/ShortsFeedEmpty.qml
    features/shorts/ShortsHomeStrip.qml
    features/shorts/ShortTile.qml)
