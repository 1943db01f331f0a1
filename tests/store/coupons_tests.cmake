# Coupons and referrals: the seen time and new-coupons count against a
# loopback backend, and the texts of coupons and of the referral programme.
qv_add_test(test_coupons_core
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/coupon_rules_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/coupons_seen_test.cpp
    LIBS AppCore Qt6::Test)

# The coupons and Refer & earn screens in the app's window against a
# loopback backend.
qv_add_test(coupons_views
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/coupons_views_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)

# The badge cleared by the coupons screen and a friend's code that adds a
# coupon, against the sample backend program.
qv_add_test(coupons_e2e
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/coupons_e2e_test.cpp
    LIBS App QvSampleBackendProcess Qt6::Quick Qt6::Test
    GUI)
