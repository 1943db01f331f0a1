# The coaching's gallery: albums, one album's photos and videos, and the
# Today tab's strip of albums.
target_sources(AppCore PRIVATE
    features/gallery/gallery_rules.h features/gallery/gallery_rules.cpp)
target_sources(App PRIVATE
    features/gallery/gallery_rows.h
    features/gallery/gallery_rows_of.h features/gallery/gallery_rows_of.cpp
    features/gallery/gallery_controller.h features/gallery/gallery_controller.cpp
    features/gallery/album_controller.h features/gallery/album_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/gallery/AlbumCard.qml
    features/gallery/GalleryItemTile.qml
    features/gallery/GalleryScreen.qml
    features/gallery/AlbumScreen.qml
    features/gallery/GalleryHomeSection.qml)
