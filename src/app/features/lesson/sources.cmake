# The lesson view of a video material.
qt_target_qml_sources(App QML_FILES
    features/lesson/LessonView.qml)
