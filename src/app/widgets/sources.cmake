# The kit's shared components, motion, decorations, the brand splash and the
# coaching picker (the Today tab's chip and the desktop sidebar open it).
# Where the progress views draw and how mixed-script text splits build into
# AppCore; the painters and the QML into App.
target_sources(AppCore PRIVATE
    widgets/progress_geometry.h widgets/progress_geometry.cpp
    widgets/bidi_paragraphs.h widgets/bidi_paragraphs.cpp)
# The name the coaching speaks under, a network picture with a quiet
# placeholder and passing a text on to WhatsApp or another app, which news,
# the gallery and shorts share.
target_sources(AppCore PRIVATE
    widgets/coaching_name.h widgets/coaching_name.cpp)
target_sources(App PRIVATE
    widgets/coaching_name_source.h widgets/coaching_name_source.cpp
    widgets/share_to_apps.h widgets/share_to_apps.cpp)
qt_target_qml_sources(App QML_FILES
    widgets/NetPicture.qml
    widgets/ShareToAppsSheet.qml
    widgets/ShareToAppsRow.qml)
target_sources(App PRIVATE
    widgets/brand_splash_timeline.h widgets/brand_splash_timeline.cpp
    widgets/progress_painters.h widgets/progress_painters.cpp
    widgets/bidi_text.h widgets/bidi_text.cpp
    widgets/photo_viewer_controller.h widgets/photo_viewer_controller.cpp
    widgets/coaching_picker_controller.h widgets/coaching_picker_controller.cpp)
# The chat views shared by the chat screens and the assignment and challenge
# screens: their colours and rules, painters, picture addresses and the
# attachment opener.
target_sources(App PRIVATE
    widgets/chat_look.h widgets/chat_look.cpp
    widgets/chat_painters.h widgets/chat_painters.cpp
    widgets/backend_address.h widgets/backend_address.cpp
    widgets/chat_file_opener.h widgets/chat_file_opener.cpp)

qt_target_qml_sources(App QML_FILES
    widgets/Pressable.qml
    widgets/Entrance.qml
    widgets/LoopGate.qml
    widgets/Float.qml
    widgets/Shimmer.qml
    widgets/QvCard.qml
    widgets/Pill.qml
    widgets/Overline.qml
    widgets/SectionHeader.qml
    widgets/IconBadge.qml
    widgets/Stat.qml
    widgets/DateTile.qml
    widgets/SegmentedTabs.qml
    widgets/CountBadge.qml
    widgets/PageTitle.qml
    widgets/GlassButton.qml
    widgets/Avatar.qml
    widgets/PhotoAvatar.qml
    widgets/ChatAvatar.qml
    widgets/Illustration.qml
    widgets/EmptyState.qml
    widgets/Skeleton.qml
    widgets/Aurora.qml
    widgets/Confetti.qml
    widgets/BrandSplash.qml
    widgets/BrandGradientBox.qml
    widgets/NavItem.qml
    widgets/FloatingNavBar.qml
    widgets/FloatingNavEntry.qml
    widgets/SideNav.qml
    widgets/SideNavRow.qml
    widgets/ProgressRing.qml
    widgets/CountUp.qml
    widgets/GradientBar.qml
    widgets/ScoreChart.qml
    widgets/CoursePicture.qml
    widgets/PictureScrim.qml
    widgets/BidiText.qml
    widgets/PhotoViewer.qml
    widgets/PhotoViewerPage.qml
    widgets/PhotoCaption.qml
    widgets/PhotoViewerScreen.qml
    widgets/CoachingPicker.qml
    widgets/CoachingPickerRow.qml
    widgets/MessageBubble.qml
    widgets/MessageMeta.qml
    widgets/MessageQuote.qml
    widgets/ChatFileChip.qml
    widgets/ChatBubbleRow.qml
    widgets/ChatPhoto.qml
    widgets/ClippedPhoto.qml
    widgets/PhotoAlbum.qml
    widgets/ChatPhotoScreen.qml
    widgets/RecordedBanner.qml
    widgets/TypingBubble.qml
    widgets/ChatWallpaper.qml)

# The splash artwork, at "qrc:/assets/brand/splash-<layer>.png".
qt_add_resources(App "brand_splash"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES
        "${PROJECT_SOURCE_DIR}/assets/brand/splash-wordmark-lumen.png"
        "${PROJECT_SOURCE_DIR}/assets/brand/splash-wordmark-pad.png"
        "${PROJECT_SOURCE_DIR}/assets/brand/splash-bar.png"
        "${PROJECT_SOURCE_DIR}/assets/brand/splash-cap.png"
        "${PROJECT_SOURCE_DIR}/assets/brand/splash-by.png")
