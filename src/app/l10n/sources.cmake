# English and Hindi. English is the source language of every tr()/qsTr()
# text; the Hindi texts live in translations/app_hi.ts, are compiled to
# app_hi.qm and built into the resources under ":/i18n/".
#
# After adding or changing texts anywhere under src/app (C++ or QML), bring
# the .ts file up to date and then translate the new entries (Qt Linguist, or
# by hand in the XML):
#   cmake --build <build dir> --target update_translations
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(QV_TS_FILES ${PROJECT_SOURCE_DIR}/translations/app_hi.ts)
qt_add_lrelease(AppCore TS_FILES ${QV_TS_FILES} QM_FILES_OUTPUT_VARIABLE qv_qm_files)
qt_add_resources(AppCore app_translations
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${qv_qm_files})
# lupdate over the whole folder, so the texts of every target (AppCore, App
# and its QML files) land in the one file. Obsolete entries are dropped.
add_custom_target(update_translations
    COMMAND Qt6::lupdate -locations none -no-obsolete ${CMAKE_CURRENT_SOURCE_DIR} -ts ${QV_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)

target_sources(AppCore PRIVATE
    l10n/l10n.h l10n/l10n.cpp
    l10n/locale_controller.h l10n/locale_controller.cpp
    l10n/translations.h l10n/translations.cpp
    l10n/language_notifier.h l10n/language_notifier.cpp)
