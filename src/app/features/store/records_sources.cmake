# Attendance, fees and receipts: the rules of the calendar, the rows and the
# balance, and the two screens.
target_sources(AppCore PRIVATE
    features/store/record_days.h features/store/record_days.cpp
    features/store/attendance_rules.h features/store/attendance_rules.cpp
    features/store/fees_rules.h features/store/fees_rules.cpp)
target_sources(App PRIVATE
    features/store/record_rows.h
    features/store/attendance_controller.h features/store/attendance_controller.cpp
    features/store/fees_controller.h features/store/fees_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/store/AttendanceScreen.qml
    features/store/AttendanceSummaryCard.qml
    features/store/AttendanceCountLine.qml
    features/store/AttendanceCalendar.qml
    features/store/AttendanceClassTile.qml
    features/store/FeesScreen.qml
    features/store/FeesBalanceCard.qml
    features/store/FeesInstalmentStep.qml
    features/store/FeesPaymentTile.qml)
