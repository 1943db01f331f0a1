# The notifications page, the devices page and the student's own exams: their
# rules (no window needed).
target_sources(AppCore PRIVATE
    features/profile/inbox_rules.h features/profile/inbox_rules.cpp
    features/profile/device_rules.h features/profile/device_rules.cpp
    features/profile/personal_exam_rules.h features/profile/personal_exam_rules.cpp)
# Their screens and what they bind to.
target_sources(App PRIVATE
    features/profile/inbox_rows.h
    features/profile/notifications_controller.h features/profile/notifications_controller.cpp
    features/profile/device_rows.h
    features/profile/devices_controller.h features/profile/devices_controller.cpp
    features/profile/my_exams_screen_controller.h features/profile/my_exams_screen_controller.cpp
    features/profile/exam_form_controller.h features/profile/exam_form_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/profile/NotificationsScreen.qml
    features/profile/InboxTile.qml
    features/profile/ReplyNoticeCard.qml
    features/profile/MyDevicesScreen.qml
    features/profile/DeviceCard.qml
    features/profile/MyExamsScreen.qml
    features/profile/ExamMenuButton.qml
    features/profile/ExamFormSheet.qml)
