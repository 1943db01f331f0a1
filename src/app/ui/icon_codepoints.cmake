# Turns the Material Icons codepoint list (a Sass map of "name": hex) into a
# C++ table, so glyph names resolve to the icon font's own code points.
#   cmake -DIN=<_codepoints.scss> -DOUT=<file.inc> -P icon_codepoints.cmake
file(READ "${IN}" text)
string(REGEX MATCHALL "\"[a-z0-9_]+\": [0-9a-f]+" entries "${text}")
set(body "")
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "\"([a-z0-9_]+)\": ([0-9a-f]+)" "{\"\\1\", 0x\\2}," line "${entry}")
    string(APPEND body "    ${line}\n")
endforeach()
list(LENGTH entries count)
if(count LESS 1000)
    message(FATAL_ERROR "Only ${count} icons in ${IN}: not the Material Icons codepoint list")
endif()
file(WRITE "${OUT}.tmp" "// Generated from ${IN}; do not edit.\n${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
