# Courses and lessons: the switches that outlive a change of coaching.
target_sources(AppCore PRIVATE
    features/courses/autoplay_controller.h features/courses/autoplay_controller.cpp
    features/courses/rating_prompt.h)
