# Study log and screen-time accounting.
target_sources(AppCore PRIVATE
    usage/usage_logging.h usage/usage_logging.cpp
    usage/study_log.h usage/study_log.cpp
    usage/study_log_controller.h usage/study_log_controller.cpp
    usage/screen_areas.h usage/screen_areas.cpp
    usage/screen_time_log.h usage/screen_time_log.cpp
    usage/screen_time_controller.h usage/screen_time_controller.cpp)
