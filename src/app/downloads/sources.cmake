# Offline downloads: the records, the per-student store, the loopback server
# that serves them to the player, and the controller that fetches them.
target_sources(AppCore PRIVATE
    downloads/download_record.h downloads/download_record.cpp
    downloads/offline_playlist.h downloads/offline_playlist.cpp
    downloads/offline_store.h downloads/offline_store.cpp
    downloads/connection_outbox.h downloads/connection_outbox.cpp
    downloads/request_head.h downloads/request_head.cpp
    downloads/loopback_http_server.h downloads/loopback_http_server.cpp
    downloads/offline_server.h downloads/offline_server.cpp)
target_sources(AppCore PRIVATE
    downloads/segment_fetch.h downloads/segment_fetch.cpp
    downloads/downloads_controller.h downloads/downloads_controller.cpp)
target_sources(AppCore PRIVATE
    downloads/download_texts.h downloads/download_texts.cpp
    downloads/download_rules.h downloads/download_rules.cpp)
# What the downloads screens bind to.
target_sources(App PRIVATE
    downloads/downloads_view.h downloads/downloads_view.cpp
    downloads/video_download_controller.h downloads/video_download_controller.cpp
    downloads/offline_player.h downloads/offline_player.cpp)
qt_target_qml_sources(App QML_FILES
    downloads/DownloadsScreen.qml
    downloads/DownloadRow.qml
    downloads/DownloadActionsSheet.qml
    downloads/DownloadSheetRow.qml
    downloads/RenditionSheet.qml
    downloads/VideoDownloadAction.qml
    downloads/OfflinePlayerScreen.qml)
