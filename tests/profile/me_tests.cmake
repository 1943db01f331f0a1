# The profile tab's rules: the menu's entries, details and badges, the tab's
# figures and the social links' looks.
qv_add_test(test_profile_me_core
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_rules_test.cpp
    LIBS AppCore)

# The profile tab in the app's window against a loopback backend: both
# layouts, the language sheet, signing out and copying the version.
qv_add_test(profile_tab_views
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/profile_tab_views_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)
