# The under-18 block's controller against a loopback backend: its start,
# its report and the rest after each code sent.
qv_add_test(guardian_fields
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/guardian_fields_test.cpp
    LIBS App)

# The under-18 block and the store list in the app's window against a
# loopback backend, and the home lists' empty strip.
qv_add_test(terms_views
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/terms_views_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)
