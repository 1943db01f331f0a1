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
# The looks of video states and lecture requests, the upload card's rules,
# the video requests' rules and the one refresh of every student-video list.
target_sources(AppCore PRIVATE
    features/student_videos/student_video_looks.h features/student_videos/student_video_looks.cpp
    features/student_videos/upload_card.h features/student_videos/upload_card.cpp
    features/student_videos/video_request_rules.h features/student_videos/video_request_rules.cpp
    features/student_videos/refresh_student_videos.h features/student_videos/refresh_student_videos.cpp)
# The pieces the lectures and video-request screens share: the records as
# views read them, the uploads as a view reads them, the chip, the upload
# card and the own-video card.
target_sources(App PRIVATE
    features/student_videos/student_video_items.h features/student_videos/student_video_items.cpp
    features/student_videos/video_uploads_model.h features/student_videos/video_uploads_model.cpp)
qt_target_qml_sources(App QML_FILES
    features/student_videos/StatusChip.qml
    features/student_videos/StudentVideoButton.qml
    features/student_videos/UploadProgressCard.qml
    features/student_videos/MyVideoCard.qml)
# The video requests: the list, one request's page and the Today card.
target_sources(App PRIVATE
    features/student_videos/video_request_items.h features/student_videos/video_request_items.cpp
    features/student_videos/video_requests_controller.h features/student_videos/video_requests_controller.cpp
    features/student_videos/video_request_controller.h features/student_videos/video_request_controller.cpp
    features/student_videos/video_request_home_controller.h
    features/student_videos/video_request_home_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/student_videos/VideoRequestsScreen.qml
    features/student_videos/RequestTile.qml
    features/student_videos/VideoRequestScreen.qml
    features/student_videos/VideoRequestCard.qml
    features/student_videos/VideoRequestHomeCard.qml)
# The lectures screen, the sheet that asks to teach, and the notice behind
# the record routes.
target_sources(AppCore PRIVATE
    features/student_videos/lecture_rules.h features/student_videos/lecture_rules.cpp)
target_sources(App PRIVATE
    features/student_videos/lecture_card_item.h
    features/student_videos/lectures_controller.h features/student_videos/lectures_controller.cpp
    features/student_videos/lecture_request_controller.h features/student_videos/lecture_request_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/student_videos/LecturesScreen.qml
    features/student_videos/LectureCard.qml
    features/student_videos/LectureRequestSheet.qml
    features/student_videos/RecorderScreen.qml)
