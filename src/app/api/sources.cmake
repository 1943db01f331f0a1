target_sources(AppCore PRIVATE
    api/api_logging.h api/api_logging.cpp
    api/remote_exceptions.h
    api/server_clock.h api/server_clock.cpp
    api/graphql_client.h api/graphql_client.cpp
    api/model_reading.h api/model_reading.cpp
    api/hub_failure_text.h api/hub_failure_text.cpp
    api/checked_math.h
    api/json_values.h
    api/sign_in_models.h api/sign_in_models.cpp
    api/store_models.h api/store_models.cpp
    api/coupon_models.h api/coupon_models.cpp
    api/study_api.h api/study_api.cpp
    api/study_api_sign_in.cpp
    api/study_api_store.cpp
    api/study_api_coupons.cpp)

# File transfers and the learning side: courses, lessons, tests, analysis,
# live classes, notes and comments.
target_sources(AppCore PRIVATE
    api/bounded_fetch.h api/bounded_fetch.cpp
    api/safe_file_name.h api/safe_file_name.cpp
    api/study_files.h api/study_files.cpp
    api/course_models.h api/course_models.cpp
    api/note_models.h api/note_models.cpp
    api/test_models.h api/test_models.cpp
    api/analysis_models.h api/analysis_models.cpp
    api/live_models.h api/live_models.cpp
    api/study_api_courses.cpp
    api/study_api_tests.cpp
    api/study_api_live.cpp
    api/study_api_notes.cpp)

# News, shorts and gallery; profile, devices and consents; streak, exams and
# plans; inbox, banners, certificates and attendance.
target_sources(AppCore PRIVATE
    api/news_models.h api/news_models.cpp
    api/shorts_models.h api/shorts_models.cpp
    api/gallery_models.h api/gallery_models.cpp
    api/push_target.h api/push_target.cpp
    api/inbox_models.h api/inbox_models.cpp
    api/certificate_models.h api/certificate_models.cpp
    api/attendance_models.h api/attendance_models.cpp
    api/streak_models.h api/streak_models.cpp
    api/timetable_models.h api/timetable_models.cpp
    api/profile_models.h api/profile_models.cpp
    api/consent_models.h api/consent_models.cpp
    api/study_api_news.cpp
    api/study_api_inbox.cpp
    api/study_api_streak.cpp
    api/study_api_profile.cpp
    api/study_api_consents.cpp)

# Chat, assignments, student videos, challenges, brain-break games and rewards.
target_sources(AppCore PRIVATE
    api/chat_models.h api/chat_models.cpp
    api/assignment_models.h api/assignment_models.cpp
    api/student_video_models.h api/student_video_models.cpp
    api/game_models.h api/game_models.cpp
    api/challenge_models.h api/challenge_models.cpp
    api/study_api_chat.cpp
    api/study_api_assignments.cpp
    api/study_api_student_videos.cpp
    api/study_api_challenges.cpp)
# The hub client's exception is read by this file alone.
set_source_files_properties(api/hub_failure_text.cpp
    PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src)
