# Playing a round: the round's frame clock builds into AppCore; the player,
# its boards, the faces, the sounds with their switch and the QML into App.
target_sources(AppCore PRIVATE
    features/games/game_frame_clock.h features/games/game_frame_clock.cpp
    features/games/game_board_geometry.h features/games/game_board_geometry.cpp)
target_sources(App PRIVATE
    features/games/game_look.h
    features/games/game_feedback.h features/games/game_feedback.cpp
    features/games/game_faces.h features/games/game_faces.cpp
    features/games/game_painters.h features/games/game_painters.cpp
    features/games/game_player_items.h
    features/games/game_player_controller.h features/games/game_player_controller.cpp
    features/games/game_board_model.h features/games/game_board_model.cpp
    features/games/choice_board_model.h features/games/choice_board_model.cpp
    features/games/schulte_board_model.h features/games/schulte_board_model.cpp
    features/games/memory_board_model.h features/games/memory_board_model.cpp
    features/games/quick_math_board_model.h features/games/quick_math_board_model.cpp
    features/games/relax_board_models.h features/games/relax_board_models.cpp)
qt_target_qml_sources(App QML_FILES
    features/games/GamePlayer.qml
    features/games/GameCountIn.qml
    features/games/GameUnusable.qml
    features/games/GameMuteButton.qml
    features/games/GameFaceView.qml
    features/games/ChoiceOptions.qml
    features/games/OddBoard.qml
    features/games/PatternBoard.qml
    features/games/SchulteBoard.qml
    features/games/MemoryBoard.qml
    features/games/FlipCard.qml
    features/games/QuickMathBoard.qml
    features/games/BreathingView.qml
    features/games/BubblePopView.qml)
# The games' click, made by ffmpeg in the build folder and served from the
# app's resources at "qrc:/assets/sounds/game-click.wav".
set(QV_GAME_SOUNDS "${CMAKE_CURRENT_BINARY_DIR}/assets/sounds/game-click.wav")
add_custom_command(
    OUTPUT ${QV_GAME_SOUNDS}
    COMMAND bash "${PROJECT_SOURCE_DIR}/assets/sounds/make-game-sounds.sh" "${CMAKE_CURRENT_BINARY_DIR}"
    DEPENDS "${PROJECT_SOURCE_DIR}/assets/sounds/make-game-sounds.sh"
    COMMENT "Making the games' click")
qt_add_resources(App "game_sounds"
    PREFIX "/"
    BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES ${QV_GAME_SOUNDS})
