# The games' rules without a window build into AppCore: the round layouts
# and faces, the engines that score a round, the bubble field and the
# breathing rhythm, and the games' names.
target_sources(AppCore PRIVATE
    features/games/game_round_layouts.h features/games/game_round_layouts.cpp
    features/games/choice_game.h features/games/choice_game.cpp
    features/games/schulte_game.h features/games/schulte_game.cpp
    features/games/memory_game.h features/games/memory_game.cpp
    features/games/quick_math_game.h features/games/quick_math_game.cpp
    features/games/bubble_field.h features/games/bubble_field.cpp
    features/games/box_breathing.h features/games/box_breathing.cpp
    features/games/game_texts.h features/games/game_texts.cpp)
