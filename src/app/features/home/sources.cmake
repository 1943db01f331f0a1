# The home screen's rules and state: tab requests, the exams and the streak.
target_sources(AppCore PRIVATE
    features/home/home_tab_requests.h
    features/home/my_exams_controller.h features/home/my_exams_controller.cpp
    features/home/my_streak_controller.h features/home/my_streak_controller.cpp)
