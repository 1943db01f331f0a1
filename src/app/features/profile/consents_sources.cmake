# Consents and the YouTube connection: which pieces a consent's card shows
# and the connection's Google sign-in (core), the consents page and card,
# the YouTube page, and the browser sign-in on QtNetworkAuth's loopback
# listener.
target_sources(AppCore PRIVATE
    features/profile/consent_rules.h features/profile/consent_rules.cpp
    features/profile/youtube_connector.h features/profile/youtube_connector.cpp
    features/profile/youtube_connect.h features/profile/youtube_connect.cpp)
target_sources(App PRIVATE
    features/profile/consents_controller.h features/profile/consents_controller.cpp
    features/profile/youtube_controller.h features/profile/youtube_controller.cpp
    features/profile/browser_google_sign_in.h features/profile/browser_google_sign_in.cpp)
qt_target_qml_sources(App QML_FILES
    features/profile/ConsentCard.qml
    features/profile/ConsentsScreen.qml
    features/profile/YoutubeScreen.qml)
# Only the browser sign-in includes QtNetworkAuth's headers (by their module
# path), so the rest of App builds with the flags it had.
target_link_libraries(App PRIVATE $<LINK_ONLY:Qt6::NetworkAuth>)
