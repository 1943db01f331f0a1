target_sources(App PRIVATE
    features/profile/signed_out_texts.h features/profile/signed_out_texts.cpp
    features/profile/consent_answer_controller.h features/profile/consent_answer_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/profile/SignedOutScreen.qml
    features/profile/ConsentGate.qml)
# Profile and account: each part of the feature lists its own sources.
include(${CMAKE_CURRENT_LIST_DIR}/me_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/photo_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/inbox_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/updater_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/consents_sources.cmake OPTIONAL)
