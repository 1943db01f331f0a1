# Challenges: each part of the folder lists its own files.
include(${CMAKE_CURRENT_LIST_DIR}/challenge_play_sources.cmake)
