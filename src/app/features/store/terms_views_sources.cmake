# Their views: a policy's text, page and tick box, the under-18 block, and
# the store list with its cards and the home lists' strip.
target_sources(App PRIVATE
    features/store/policy_text_model.h
    features/store/guardian_fields_controller.h features/store/guardian_fields_controller.cpp
    features/store/store_rows.h
    features/store/store_screen_controller.h features/store/store_screen_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/store/PolicyText.qml
    features/store/PolicyScreen.qml
    features/store/PolicyCheck.qml
    features/store/GuardianFields.qml
    features/store/StoreStrip.qml
    features/store/StoreCourseCard.qml
    features/store/StoreScreen.qml)
