# Buying a course: the wait for an order and the desktop's gateway.
qv_add_test(checkout
    SOURCES wait_until_paid_test.cpp
    LIBS AppCore)

# The course page's, the checkout sheet's and the buy bar's controllers against a loopback backend.
qv_add_test(checkout_flow
    SOURCES checkout_controller_test.cpp buy_bar_controller_test.cpp store_course_controller_test.cpp
    LIBS App)

# The sample backend's quotes, purchases and orders through the app's facade.
qv_add_test(checkout_backend
    SOURCES checkout_backend_test.cpp
    LIBS QvSampleBackend AppCore)
