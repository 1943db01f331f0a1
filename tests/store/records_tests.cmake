# Attendance and fees: the calendar, the rows and the balance.
qv_add_test(store_records
    SOURCES attendance_rules_test.cpp fees_rules_test.cpp
    LIBS AppCore)

# The attendance and fees controllers over a loopback backend.
qv_add_test(store_records_views
    SOURCES records_controllers_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)
