# Assignments: the teachers' instruction markup, parsed into blocks and
# styled runs.
target_sources(AppCore PRIVATE
    features/assignments/markup_rules.h features/assignments/markup_rules.cpp)
