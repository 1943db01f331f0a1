# Push messages: where they come from, the action table, the controller and
# the home tab a message (or another page) asks for.
target_sources(AppCore PRIVATE
    push/push_messaging.h push/push_messaging.cpp
    push/push_logging.h push/push_logging.cpp
    push/push_actions.h push/push_actions.cpp
    push/push_controller.h push/push_controller.cpp
    push/home_tab_requests.h)
# The banner of a message that arrives while the app is open.
qt_target_qml_sources(App QML_FILES push/PushBanner.qml)
