# The lesson page: its rules (watch progress, routes, rating and comment
# rules), its controllers and its views.
target_sources(AppCore PRIVATE
    features/lesson/lesson_rules.h features/lesson/lesson_rules.cpp
    features/lesson/rating_prompt.h)
target_sources(App PRIVATE
    features/lesson/lesson_items.h features/lesson/lesson_items.cpp
    features/lesson/lesson_view_controller.h features/lesson/lesson_view_controller.cpp
    features/lesson/watch_progress_reporter.h features/lesson/watch_progress_reporter.cpp
    features/lesson/lesson_notes_controller.h features/lesson/lesson_notes_controller.cpp
    features/lesson/lesson_comments_controller.h features/lesson/lesson_comments_controller.cpp
    features/lesson/lesson_rating_controller.h features/lesson/lesson_rating_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/lesson/LessonView.qml
    features/lesson/LessonVideoArea.qml
    features/lesson/LessonBody.qml
    features/lesson/LessonNotes.qml
    features/lesson/LessonSubTopics.qml
    features/lesson/LessonMenu.qml
    features/lesson/LessonDesk.qml
    features/lesson/ActionChip.qml
    features/lesson/NoteTile.qml
    features/lesson/NoteTimeline.qml
    features/lesson/NoteSheet.qml
    features/lesson/SubTopicTile.qml
    features/lesson/DeskSubTopic.qml
    features/lesson/LessonComments.qml
    features/lesson/CommentThread.qml
    features/lesson/CommentReplyBox.qml
    features/lesson/CommentSheet.qml
    features/lesson/CommentByline.qml
    features/lesson/LessonRatingCard.qml
    features/lesson/StarPicker.qml
    features/lesson/Stars.qml)
