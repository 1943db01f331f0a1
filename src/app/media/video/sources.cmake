# Video playback: the player's pure decisions (variants, errors, live edge,
# recovery, controls) in AppCore; the GStreamer engine behind the small
# VideoEngine interface in App.
target_sources(AppCore PRIVATE
    media/video/hls_variants.h media/video/hls_variants.cpp
    media/video/video_error_code.h media/video/video_error_code.cpp
    media/video/live_edge.h media/video/live_edge.cpp
    media/video/recovery_ladder.h media/video/recovery_ladder.cpp
    media/video/video_clock.h media/video/video_clock.cpp
    media/video/video_controls_rules.h media/video/video_controls_rules.cpp)
target_link_libraries(App PUBLIC Qt6::Multimedia)
target_link_libraries(App PRIVATE PkgConfig::GStreamer)
target_sources(App PRIVATE
    media/video/video_engine.h media/video/video_sinks.h media/video/video_sinks.cpp
    media/video/gst_video_engine.h media/video/gst_video_engine.cpp
    media/video/pipeline_stopper.h media/video/pipeline_stopper.cpp)
