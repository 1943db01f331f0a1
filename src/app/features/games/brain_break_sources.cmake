# Brain break: the hub's rules and texts, and the play screen's rules (the
# pictures fetched before a round, the round played on the device).
target_sources(AppCore PRIVATE
    features/games/brain_break_rules.h features/games/brain_break_rules.cpp
    features/games/brain_break_play_rules.h features/games/brain_break_play_rules.cpp)
