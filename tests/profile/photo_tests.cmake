# The student's photo and the profile form: signed addresses, the photo
# address of the run, and the form's and the home card's rules.
qv_add_test(photo_rules
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/photo_rules_test.cpp
    LIBS AppCore)

# The photo button's choices and the profile form, with fakes.
qv_add_test(photo_controllers
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/photo_controllers_test.cpp
    LIBS App)

# The profile page and the photo against the sample backend program.
qv_add_test(photo_e2e
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/photo_e2e_test.cpp
    LIBS App QvSampleBackendProcess Qt6::Quick Qt6::Test
    GUI)

# The photo in the sidebar, the change sheet's rows and the home card,
# offscreen over a loopback backend.
qv_add_test(photo_views
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/photo_views_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)
