# Reporting comments and blocking their authors.
target_sources(AppCore PRIVATE
    features/safety/comment_safety.h features/safety/comment_safety.cpp)
