include(${CMAKE_CURRENT_LIST_DIR}/brain_break_sources.cmake)
