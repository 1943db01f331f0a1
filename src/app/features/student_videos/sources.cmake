# Student videos: the resumable part-by-part upload of a recorded video, its
# stored records, the statuses the screens show and their texts.
target_sources(AppCore PRIVATE
    features/student_videos/video_upload_logging.h features/student_videos/video_upload_logging.cpp
    features/student_videos/pending_upload.h features/student_videos/pending_upload.cpp
    features/student_videos/pending_upload_store.h features/student_videos/pending_upload_store.cpp
    features/student_videos/part_upload.h features/student_videos/part_upload.cpp
    features/student_videos/video_upload_engine.h features/student_videos/video_upload_engine.cpp
    features/student_videos/video_uploads_controller.h features/student_videos/video_uploads_controller.cpp
    features/student_videos/student_video_texts.h features/student_videos/student_video_texts.cpp)

# The lectures screen, the sheet that asks to teach, and the notice behind
# the record routes.
target_sources(AppCore PRIVATE
    features/student_videos/lecture_rules.h features/student_videos/lecture_rules.cpp)
qt_target_qml_sources(App QML_FILES
    features/student_videos/RecorderScreen.qml)
