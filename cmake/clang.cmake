# Builds with Clang and the system's C++ library; the clang preset also
# checks the programs with clang-tidy.
#   Debian and Ubuntu: apt-get install clang clang-tidy
#
# Found here, so that a missing Clang is named with its package: CMake's own
# message for a compiler it cannot find names none.
find_program(DIALOGUES_CLANGXX clang++)
if(NOT DIALOGUES_CLANGXX)
    message(FATAL_ERROR
        "This build is with Clang, and clang++ was not found. Install it "
        "(Debian and Ubuntu: apt-get install clang clang-tidy; the clang "
        "preset needs both) or use another preset.")
endif()
set(CMAKE_CXX_COMPILER ${DIALOGUES_CLANGXX})
