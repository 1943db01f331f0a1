# The sign-in screen: its controller, the country picker's rows and the views.
target_sources(App PRIVATE
    features/login/login_controller.h features/login/login_controller.cpp
    features/login/country_list_model.h features/login/country_list_model.cpp)
qt_target_qml_sources(App QML_FILES
    features/login/LoginScreen.qml
    features/login/LoginNarrowLayout.qml
    features/login/LoginWideLayout.qml
    features/login/LoginBrandPanel.qml
    features/login/LoginHeadline.qml
    features/login/LoginForm.qml
    features/login/LoginStepHeading.qml
    features/login/LoginFieldIcon.qml
    features/login/LoginErrorBox.qml
    features/login/CoachingStep.qml
    features/login/PhoneStep.qml
    features/login/CodeStep.qml
    features/login/LoginStepDots.qml
    features/login/LoginPrimaryButton.qml
    features/login/OtpBoxes.qml
    features/login/CountryButton.qml
    features/login/CountryList.qml
    features/login/CountryPicker.qml)
