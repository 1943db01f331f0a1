# Buying a store course: the payment gateway of this desktop and the wait for
# an order to settle.
target_sources(AppCore PRIVATE
    features/store/checkout_gateway.h features/store/checkout_gateway.cpp
    features/store/wait_until_paid.h features/store/wait_until_paid.cpp)
# The checkout sheet and the course page's buy bar.
target_sources(App PRIVATE
    features/store/checkout_controller.h features/store/checkout_controller.cpp
    features/store/buy_bar_controller.h features/store/buy_bar_controller.cpp
    features/store/store_course_controller.h features/store/store_course_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/store/CheckoutSheet.qml
    features/store/PurchaseDoneScreen.qml
    features/store/StoreCourseScreen.qml)
