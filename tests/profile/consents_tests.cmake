# Which pieces a consent's card shows, and the YouTube connector and connect
# sequence with a scripted Google sign-in (the backend on loopback).
qv_add_test(consents_rules
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/consent_rules_test.cpp ${CMAKE_CURRENT_LIST_DIR}/youtube_connector_test.cpp
    LIBS AppCore)

# The consent card's and the YouTube page's controllers against a loopback
# backend, and the browser sign-in with a scripted browser.
qv_add_test(consents_controllers
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/consent_card_test.cpp ${CMAKE_CURRENT_LIST_DIR}/browser_sign_in_test.cpp
    LIBS App)

# The consents page, the consent gate of a minor and the YouTube page in the
# app's window against a loopback backend.
qv_add_test(consents_views
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/consents_views_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)
