# What the toolchain files for Linux on another processor share; each sets
#   dialogues_triplet    the GNU triplet of Debian's cross compiler
#   dialogues_processor  CMAKE_SYSTEM_PROCESSOR, as uname -m says it there
#   dialogues_qemu       the qemu-user program that runs its programs here,
#                        or empty where this machine runs them itself
# and then includes this file. Debian's cross compiler for a triplet is in
# the package g++-TRIPLET. Where Debian 12's C library for the architecture
# comes without rcrt1.o, the start file of a static-pie (all but arm64 and
# i386), -static-pie does not link, as cmake/linking.cmake finds when
# configuring, and the programs are ordinary PIEs linked dynamically:
# -static alone would give up position independence.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${dialogues_processor})

# Found here, so that a missing compiler is named with its package: CMake's
# own message for a compiler it cannot find names none.
include(${CMAKE_CURRENT_LIST_DIR}/find-tool.cmake)
dialogues_find_tool(DIALOGUES_CROSS_CXX NAMES ${dialogues_triplet}-g++ PACKAGE g++-${dialogues_triplet}
    WHY "This build is for ${dialogues_processor} Linux, with Debian's cross compiler"
    OR "use another preset")
set(CMAKE_CXX_COMPILER ${DIALOGUES_CROSS_CXX})
string(REGEX REPLACE "g\\+\\+$" "gcc" dialogues_cross_cc "${DIALOGUES_CROSS_CXX}")
set(CMAKE_C_COMPILER ${dialogues_cross_cc})

set(CMAKE_FIND_ROOT_PATH /usr/${dialogues_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Only the tests run the programs, so only they need qemu-user: without it
# the programs still build, and the tests say what is missing
# (tests/cross.cmake).
if(dialogues_qemu AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(DIALOGUES_QEMU ${dialogues_qemu})
    if(DIALOGUES_QEMU)
        # With the cross toolchain's loader and libraries, for a program that
        # is not static: the libraries too, since the loader would otherwise
        # take those that this machine's /etc/ld.so.cache lists for the
        # architecture once apt has installed its own (dpkg
        # --add-architecture), of another build than the loader's, which
        # then stop every program as it starts.
        set(CMAKE_CROSSCOMPILING_EMULATOR ${DIALOGUES_QEMU} -L /usr/${dialogues_triplet}
            -E LD_LIBRARY_PATH=/usr/${dialogues_triplet}/lib)
    endif()
endif()
