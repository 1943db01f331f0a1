# The notifications, devices and personal-exam rules.
qv_add_test(test_inbox_core
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/inbox_rules_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/device_exam_rules_test.cpp
    LIBS AppCore Qt6::Test)
