# Brain break: the hub's rules and texts, and the play screen's rules (the
# pictures fetched before a round, the round played on the device).
target_sources(AppCore PRIVATE
    features/games/brain_break_rules.h features/games/brain_break_rules.cpp
    features/games/brain_break_play_rules.h features/games/brain_break_play_rules.cpp)
# The hub with its choice sheet, the Learn tab's tile, and the play screen
# that hosts the game player.
target_sources(App PRIVATE
    features/games/brain_break_items.h
    features/games/brain_break_controller.h features/games/brain_break_controller.cpp
    features/games/brain_break_play_controller.h features/games/brain_break_play_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/games/BrainBreakScreen.qml
    features/games/BrainBreakGameTile.qml
    features/games/BrainBreakSheet.qml
    features/games/BrainBreakTile.qml
    features/games/BrainBreakPlayScreen.qml
    features/games/BrainBreakEnd.qml)
