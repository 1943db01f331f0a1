# Assignments: the teachers' instruction markup, parsed into blocks and
# styled runs.
target_sources(AppCore PRIVATE
    features/assignments/markup_rules.h features/assignments/markup_rules.cpp)
# The assignment page's answer form: its limits and rules, its texts, and
# the form itself (pages, recordings, the hand-in).
target_sources(AppCore PRIVATE
    features/assignments/assignment_form_rules.h features/assignments/assignment_form_rules.cpp
    features/assignments/assignment_page_texts.h features/assignments/assignment_page_texts.cpp)
target_sources(App PRIVATE
    features/assignments/assignment_form.h features/assignments/assignment_form.cpp)
# The assignment page: its controller and its blocks.
target_sources(App PRIVATE
    features/assignments/assignment_screen_controller.h features/assignments/assignment_screen_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/assignments/AssignmentScreen.qml
    features/assignments/AssignmentHeader.qml
    features/assignments/AssignmentCheck.qml
    features/assignments/AssignmentMine.qml
    features/assignments/AssignmentThumbs.qml
    features/assignments/AssignmentFileTile.qml
    features/assignments/AssignmentFormCard.qml
    features/assignments/AssignmentPageStrip.qml
    features/assignments/AssignmentSpeaking.qml
    features/assignments/AssignmentHistory.qml)
