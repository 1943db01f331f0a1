# Reporting comments and blocking their authors.
target_sources(AppCore PRIVATE
    features/safety/comment_safety.h features/safety/comment_safety.cpp)
# Its views: the comment menu, the reason dialog and the blocked-students
# screen, with what they bind to.
target_sources(App PRIVATE
    features/safety/comment_safety_client.h features/safety/comment_safety_client.cpp
    features/safety/blocked_students_controller.h features/safety/blocked_students_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/safety/CommentSafetyMenu.qml
    features/safety/ReportReasonDialog.qml
    features/safety/CommentSafetyActions.qml
    features/safety/BlockedStudentsScreen.qml
    features/safety/BlockedStudentRow.qml)
