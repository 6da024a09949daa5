# Cross-builds Windows programs (x86-64) with MinGW-w64; the programs run here
# under Wine when it is installed.
#   Debian and Ubuntu: apt-get install g++-mingw-w64-x86-64 wine wine64
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# Found here, so that a missing MinGW-w64 is named with its package: CMake's
# own message for a compiler it cannot find names none.
include(${CMAKE_CURRENT_LIST_DIR}/find-tool.cmake)
dialogues_find_tool(DIALOGUES_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix
    PACKAGE g++-mingw-w64-x86-64
    WHY "This build is for Windows with MinGW-w64 (the windows preset also needs wine wine64 for its tests)"
    OR "use another preset")
set(CMAKE_CXX_COMPILER ${DIALOGUES_MINGW_CXX})

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    # Debian keeps wine64 out of PATH, in /usr/lib/wine. Without it the
    # programs still build; only the tests, which need it, say so.
    find_program(DIALOGUES_WINE64 wine64 HINTS /usr/lib/wine)
    if(DIALOGUES_WINE64)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${DIALOGUES_WINE64})
    endif()
endif()
