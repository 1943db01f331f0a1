# The student's photo and the profile form: their rules and the photo
# address of the run (core), the views' controllers and the views (App).
target_sources(AppCore PRIVATE
    features/profile/photo_rules.h features/profile/photo_rules.cpp
    features/profile/my_photo_address.h features/profile/my_photo_address.cpp
    features/profile/profile_form_rules.h features/profile/profile_form_rules.cpp)
target_sources(App PRIVATE
    features/profile/student_photo_source.h features/profile/student_photo_source.cpp
    features/profile/my_photo_controller.h features/profile/my_photo_controller.cpp
    features/profile/profile_form_controller.h features/profile/profile_form_controller.cpp
    features/profile/complete_profile_controller.h features/profile/complete_profile_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/profile/StudentPhoto.qml
    features/profile/MyPhotoButton.qml
    features/profile/PhotoChangeSheet.qml
    features/profile/CompleteProfileCard.qml
    features/profile/EditProfileScreen.qml
    features/profile/ProfileFormField.qml)
