# Builds with Clang and the system's C++ library; the clang preset also
# checks the programs with clang-tidy.
#   Debian and Ubuntu: apt-get install clang clang-tidy
#
# Found here, so that a missing Clang is named with its package: CMake's own
# message for a compiler it cannot find names none.
include(${CMAKE_CURRENT_LIST_DIR}/find-tool.cmake)
dialogues_find_tool(DIALOGUES_CLANGXX NAMES clang++ PACKAGE clang clang-tidy
    WHY "This build is with Clang (the clang preset also checks with clang-tidy)"
    OR "use another preset")
set(CMAKE_CXX_COMPILER ${DIALOGUES_CLANGXX})
