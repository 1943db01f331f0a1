# The profile tab: its figures, the menu's entries and texts, the social
# links' looks and the one sign-out both sign-out buttons use.
target_sources(AppCore PRIVATE
    features/profile/profile_tab_rules.h features/profile/profile_tab_rules.cpp
    features/profile/profile_menu_rules.h features/profile/profile_menu_rules.cpp
    features/profile/social_links_rules.h features/profile/social_links_rules.cpp
    features/profile/sign_out.h features/profile/sign_out.cpp)
# The tab in its desk and phone layouts, the menu groups, the social links
# row and the language sheet.
target_sources(App PRIVATE
    features/profile/profile_rows.h
    features/profile/profile_tab_controller.h features/profile/profile_tab_controller.cpp
    features/profile/social_icon_font.h features/profile/social_icon_font.cpp
    features/profile/social_links_controller.h features/profile/social_links_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/profile/ProfileTab.qml
    features/profile/ProfilePhone.qml
    features/profile/ProfileHero.qml
    features/profile/ProfileDesk.qml
    features/profile/ProfileDeskHeader.qml
    features/profile/ProfileDeskStat.qml
    features/profile/ProfileMenuGroups.qml
    features/profile/ProfileMenuCard.qml
    features/profile/ProfileMenuDeskGroup.qml
    features/profile/SocialLinksRow.qml
    features/profile/SocialButton.qml
    features/profile/LanguageSheet.qml)
