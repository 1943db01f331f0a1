# Push routing: the action table and the controller.
target_sources(AppCore PRIVATE
    push/push_logging.h push/push_logging.cpp
    push/push_actions.h push/push_actions.cpp
    push/push_controller.h push/push_controller.cpp)
