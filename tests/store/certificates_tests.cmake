# Certificates: locations, texts, the known-fault of an empty verification
# link.
qv_add_test(certificate_rules
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/certificate_rules_test.cpp
    LIBS AppCore)

# The actions and the viewer's loading against a loopback backend, with a
# fake clock, saver, share sheet and link opener.
qv_add_test(certificate_actions
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/certificate_actions_test.cpp
    LIBS App Qt6::Quick Qt6::Test
    GUI)

# From "/certificates" to the Maths Basics certificate drawn by QtPdf and
# saved with the bytes the sample backend serves.
qv_add_test(certificates_e2e
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/certificates_e2e_test.cpp
    LIBS App QvSampleBackendProcess Qt6::Quick Qt6::Test
    GUI)
