target_sources(App PRIVATE
    features/profile/signed_out_texts.h features/profile/signed_out_texts.cpp)
qt_target_qml_sources(App QML_FILES
    features/profile/SignedOutScreen.qml)
