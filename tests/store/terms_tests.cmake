# Acceptance and the store list's rules: a policy body's rows, the under-18
# block's report, the client and purchase records, prices and the listing.
qv_add_test(terms_rules
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/terms_rules_test.cpp ${CMAKE_CURRENT_LIST_DIR}/store_rules_test.cpp
    LIBS AppCore)

# The checkout terms and the coachings' stores against a loopback backend,
# and the client record of this installation.
qv_add_test(terms_services
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/terms_services_test.cpp
    LIBS AppCore)
include(${CMAKE_CURRENT_LIST_DIR}/terms_views_tests.cmake OPTIONAL)
