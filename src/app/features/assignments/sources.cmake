# Assignments: the teachers' instruction markup, parsed into blocks and
# styled runs; which assignments the list's tabs and the Today tab's due card
# show; the state labels and colours and the other texts.
target_sources(AppCore PRIVATE
    features/assignments/markup_rules.h features/assignments/markup_rules.cpp
    features/assignments/assignments_rules.h features/assignments/assignments_rules.cpp
    features/assignments/assignment_texts.h features/assignments/assignment_texts.cpp)
# Their views: the markup view, the assignments list with its rows, the due
# card, and the state look that the assignment page shares.
target_sources(App PRIVATE
    features/assignments/markup_view.h features/assignments/markup_view.cpp
    features/assignments/assignment_rows.h
    features/assignments/assignment_look.h features/assignments/assignment_look.cpp
    features/assignments/assignments_controller.h features/assignments/assignments_controller.cpp
    features/assignments/assignments_due_controller.h features/assignments/assignments_due_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/assignments/MarkupText.qml
    features/assignments/AssignmentsScreen.qml
    features/assignments/AssignmentRow.qml
    features/assignments/AssignmentsDueCard.qml)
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
