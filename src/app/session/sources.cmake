# Sign-ins, the secure key-value store, device identity and token refresh.
find_package(Qt6Keychain REQUIRED)

# The build number the app reports with its version (device record, update
# check); a whole number, 0 when unknown.
set(QV_BUILD_NUMBER "1" CACHE STRING "Build number reported with the app version")

target_link_libraries(AppCore PRIVATE Qt6Keychain::Qt6Keychain)
set_source_files_properties(session/device_identity.cpp PROPERTIES COMPILE_DEFINITIONS
    "QV_APP_VERSION=\"${PROJECT_VERSION}\";QV_BUILD_NUMBER=\"${QV_BUILD_NUMBER}\"")
target_sources(AppCore PRIVATE
    session/session_logging.h session/session_logging.cpp
    session/key_value_store.h session/key_value_store.cpp
    session/store_keys.h
    session/memory_key_value_store.h session/memory_key_value_store.cpp
    session/secure_key_value_store.h session/secure_key_value_store.cpp
    session/sign_in.h session/sign_in.cpp
    session/sign_in_owner.h
    session/session_store.h session/session_store.cpp
    session/session_controller.h session/session_controller.cpp
    session/app_lifecycle.h session/app_lifecycle.cpp
    session/pending_saves.h session/pending_saves.cpp
    session/token_claims.h session/token_claims.cpp
    session/device_identity.h session/device_identity.cpp
    session/session_refresher.h session/session_refresher.cpp)
# What the redirect rules and the sign-in read: the coaching code, the
# countries and phone numbers, and the policies put off during the run.
target_sources(AppCore PRIVATE
    session/coaching_code.h session/coaching_code.cpp
    session/countries.h session/countries.cpp
    session/phone_numbers.h session/phone_numbers.cpp
    session/dismissed_policies.h session/dismissed_policies.cpp)
