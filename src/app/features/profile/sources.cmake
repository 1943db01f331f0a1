target_sources(App PRIVATE
    features/profile/signed_out_texts.h features/profile/signed_out_texts.cpp
    features/profile/consent_answer_controller.h features/profile/consent_answer_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/profile/SignedOutScreen.qml
    features/profile/ConsentGate.qml)
