# Cross-builds Windows programs (x86-64) with MinGW-w64; the programs run here
# under Wine when it is installed.
#   Debian and Ubuntu: apt-get install g++-mingw-w64-x86-64 wine wine64
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    # Debian keeps wine64 out of PATH, in /usr/lib/wine.
    find_program(DIALOGUES_WINE64 wine64 HINTS /usr/lib/wine)
    if(DIALOGUES_WINE64)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${DIALOGUES_WINE64})
    endif()
endif()
