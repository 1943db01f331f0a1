# The media helpers: saving and picking files, sharing, voice recording and
# listening playback. Their rules (saved-file names, the photo ladder, the
# failures) build into AppCore; the desktop's implementations into App.
target_sources(AppCore PRIVATE
    media/media_records.h
    media/media_errors.h media/media_errors.cpp
    media/saved_file.h media/saved_file.cpp
    media/photo_ladder.h media/photo_ladder.cpp)

# The desktop's implementations: Qt Quick's file dialogs, QImage for photos
# (in a background thread through Qt Concurrent), GStreamer for recording and
# Qt Multimedia (over GStreamer) for playback.
find_package(Qt6 6.4 REQUIRED COMPONENTS Multimedia Concurrent)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QV_GSTREAMER REQUIRED IMPORTED_TARGET gstreamer-1.0)
target_link_libraries(App PRIVATE Qt6::Multimedia Qt6::Concurrent PkgConfig::QV_GSTREAMER)
target_sources(App PRIVATE
    media/file_dialogs.h
    media/quick_file_dialogs.h media/quick_file_dialogs.cpp
    media/photo_shrink.h media/photo_shrink.cpp
    media/file_saver.h media/file_saver.cpp
    media/media_picker.h media/media_picker.cpp
    media/share_sheet.h media/share_sheet.cpp
    media/voice_recorder.h media/voice_recorder.cpp
    media/listening_player.h media/listening_player.cpp)
