# The kit's tokens, theme, rules and helpers. Pure rules build into AppCore;
# what QML reads goes into App. The Material Icons codepoint list and the font
# files come from the setup step (scripts/setup.d/fonts.sh).
set(QV_NPM_MODULES_DIR "${PROJECT_SOURCE_DIR}/third_party/npm/node_modules")
set(QV_ICON_CODEPOINTS "${QV_NPM_MODULES_DIR}/material-icons/css/_codepoints.scss")
if(NOT EXISTS "${QV_ICON_CODEPOINTS}")
    message(FATAL_ERROR "The icon and text fonts are missing: run scripts/setup.sh (or scripts/setup.d/fonts.sh)")
endif()
set(QV_ICON_TABLE "${CMAKE_CURRENT_BINARY_DIR}/generated/icon_codepoints.inc")
add_custom_command(
    OUTPUT "${QV_ICON_TABLE}"
    COMMAND ${CMAKE_COMMAND} -DIN=${QV_ICON_CODEPOINTS} -DOUT=${QV_ICON_TABLE}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/ui/icon_codepoints.cmake
    DEPENDS "${QV_ICON_CODEPOINTS}" ${CMAKE_CURRENT_SOURCE_DIR}/ui/icon_codepoints.cmake
    COMMENT "Generating the Material Icons name table")

target_sources(AppCore PRIVATE
    ui/kit_language.h
    ui/palette.h
    ui/kit_texts.h ui/kit_texts.cpp
    ui/kit_format.h ui/kit_format.cpp
    ui/error_text.h ui/error_text.cpp
    ui/guarded_run.h
    ui/subject_tone.h ui/subject_tone.cpp
    ui/adaptive_rules.h
    ui/type_scale.h
    ui/seeded_random.h)

target_compile_definitions(App PRIVATE QV_NPM_MODULES_DIR="${QV_NPM_MODULES_DIR}")
# The icon font reads the generated name table.
target_include_directories(App PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/generated")
target_link_libraries(App PRIVATE Qt6::QuickControls2)
target_sources(App PRIVATE
    ui/clipboard_text.h
    ui/kit_fonts.h ui/kit_fonts.cpp
    ui/icon_font.h ui/icon_font.cpp "${QV_ICON_TABLE}"
    ui/qv_tokens.h ui/qv_tokens.cpp
    ui/subject_tone_qml.h ui/subject_tone_qml.cpp
    ui/error_info.h ui/error_info.cpp
    ui/record_list_model.h ui/record_list_model.cpp
    ui/query_state.h
    ui/query_adapter.h ui/query_adapter.cpp
    ui/query_group.h ui/query_group.cpp
    ui/kit_helpers.h ui/kit_helpers.cpp
    ui/adaptive.h ui/adaptive.cpp
    ui/kit_painters.h ui/kit_painters.cpp
    ui/aurora_lights.h ui/aurora_lights.cpp
    ui/box_shadow.h ui/box_shadow.cpp
    ui/freed_memory.h ui/freed_memory.cpp
    ui/reduced_motion.h ui/reduced_motion.cpp
    ui/first_frame.h ui/first_frame.cpp)
target_link_libraries(App PRIVATE Qt6::DBus QCoro6::DBus)

set_source_files_properties(ui/Dialogs.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qt_target_qml_sources(App QML_FILES
    ui/Icon.qml
    ui/QvText.qml
    ui/QvButton.qml
    ui/QvTextField.qml
    ui/CardShadow.qml
    ui/WidePage.qml
    ui/ContentWidth.qml
    ui/AdaptiveGrid.qml
    ui/NavClearance.qml
    ui/PullRefresh.qml
    ui/ErrorView.qml
    ui/AsyncView.qml
    ui/PageScaffold.qml
    ui/PageHeading.qml
    ui/SnackHost.qml
    ui/ConfirmDialog.qml
    ui/BottomSheet.qml
    ui/SheetHandle.qml
    ui/BandChip.qml
    ui/DatePicker.qml
    ui/Dialogs.qml)
