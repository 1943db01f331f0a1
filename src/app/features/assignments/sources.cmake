# Assignments: the teachers' instruction markup, parsed into blocks and
# styled runs.
target_sources(AppCore PRIVATE
    features/assignments/markup_rules.h features/assignments/markup_rules.cpp)
# The assignment page's answer form: its limits and rules, its texts, and
# the form itself (pages, recordings, the hand-in).
target_sources(AppCore PRIVATE
    features/assignments/assignment_form_rules.h features/assignments/assignment_form_rules.cpp
    features/assignments/assignment_texts.h features/assignments/assignment_texts.cpp)
target_sources(App PRIVATE
    features/assignments/assignment_form.h features/assignments/assignment_form.cpp)
