# The material screen: which view an opened material gets, the renewal of
# page addresses and the study time it leaves in the study log.
target_sources(AppCore PRIVATE
    features/material/material_rules.h features/material/material_rules.cpp
    features/material/note_html.h features/material/note_html.cpp
    features/material/page_geometry.h features/material/page_geometry.cpp)
target_sources(App PRIVATE
    features/material/material_screen_controller.h features/material/material_screen_controller.cpp
    features/material/note_document.h features/material/note_document.cpp
    features/material/note_text.h features/material/note_text.cpp
    features/material/page_painters.h features/material/page_painters.cpp
    features/material/reader_controller.h features/material/reader_controller.cpp
    features/material/trimmed_page.h features/material/trimmed_page.cpp
    features/material/page_turner.h features/material/page_turner.cpp)
qt_target_qml_sources(App QML_FILES
    features/material/MaterialScreen.qml
    features/material/MaterialReader.qml
    features/material/PageTurnReader.qml
    features/material/DeskPageReader.qml
    features/material/PageTrack.qml
    features/material/PlainVideoView.qml
    features/material/ProtectedLine.qml
    features/material/NoteView.qml
    features/material/NoteBody.qml
    features/material/LinkView.qml)
