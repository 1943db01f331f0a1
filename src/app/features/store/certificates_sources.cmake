# Certificates: their rules (locations, texts), the actions every
# certificate view shares, the list, the course's card and the viewer, whose
# pages QtPdf draws from the bytes in memory.
target_sources(AppCore PRIVATE
    features/store/certificate_rules.h features/store/certificate_rules.cpp)
target_sources(App PRIVATE
    features/store/certificate_rows.h
    features/store/certificate_actions.h features/store/certificate_actions.cpp
    features/store/certificates_controller.h features/store/certificates_controller.cpp
    features/store/course_certificate_controller.h features/store/course_certificate_controller.cpp
    features/store/certificate_viewer_controller.h features/store/certificate_viewer_controller.cpp
    features/store/pdf_pages.h features/store/pdf_pages.cpp)
qt_target_qml_sources(App QML_FILES
    features/store/CertificateCard.qml
    features/store/CertificatesScreen.qml
    features/store/CourseCertificateCard.qml
    features/store/CertificatePdfView.qml
    features/store/CertificateViewerScreen.qml)
# Only the page renderer sees QtPdf's headers (its header hides them), so
# the rest of App builds with the flags it had.
set_source_files_properties(features/store/pdf_pages.cpp PROPERTIES
    SKIP_UNITY_BUILD_INCLUSION ON
    INCLUDE_DIRECTORIES "$<TARGET_PROPERTY:Qt6::Pdf,INTERFACE_INCLUDE_DIRECTORIES>")
target_link_libraries(App PRIVATE $<LINK_ONLY:Qt6::Pdf>)
