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
# Only the page renderer includes QtPdf's headers (by their module path;
# its own header hides them), so the rest of App builds with the flags it had.
target_link_libraries(App PRIVATE $<LINK_ONLY:Qt6::Pdf>)
