# The notifications, devices and personal-exam rules.
qv_add_test(test_inbox_core
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/inbox_rules_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/device_exam_rules_test.cpp
    LIBS AppCore Qt6::Test)

# The notifications, devices and exams controllers over a loopback backend
# and fakes.
qv_add_test(inbox_controllers
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/inbox_controllers_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)

# "Mark all read" against the sample backend program.
qv_add_test(inbox_e2e
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/inbox_e2e_test.cpp
    LIBS App QvSampleBackendProcess Qt6::Quick Qt6::Test
    GUI)
