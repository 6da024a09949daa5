# Builds with Clang and its own C++ library, libc++, as on macOS.
#   Debian and Ubuntu: apt-get install clang libc++-dev libc++abi-dev
#
# Both are checked here, before CMake tries the compiler, so that what is
# missing is named with its package: without libc++, CMake's own check would
# fail to link, or the build would fail later on a missing <iostream>.
include(${CMAKE_CURRENT_LIST_DIR}/find-tool.cmake)
dialogues_find_tool(DIALOGUES_CLANGXX NAMES clang++ PACKAGE clang libc++-dev libc++abi-dev
    WHY "This build is with Clang and libc++"
    OR "use another preset")
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER ${DIALOGUES_CLANGXX})
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)

# Once a build is configured, and not again in CMake's own test projects.
get_property(dialogues_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT dialogues_in_try_compile AND NOT DIALOGUES_LIBCXX_LINKS)
    set(dialogues_dir ${CMAKE_BINARY_DIR}/CMakeFiles/libcxx-probe)
    file(WRITE ${dialogues_dir}/probe.cpp
        "#include <iostream>\nint main() { std::cout << 1 << std::endl; }\n")
    execute_process(
        COMMAND ${DIALOGUES_CLANGXX} -stdlib=libc++ probe.cpp -o probe
        WORKING_DIRECTORY ${dialogues_dir}
        RESULT_VARIABLE dialogues_failed
        OUTPUT_VARIABLE dialogues_output ERROR_VARIABLE dialogues_output)
    if(dialogues_failed)
        # Indented, so that message() leaves the compiler's lines as they are.
        string(STRIP "${dialogues_output}" dialogues_output)
        string(REPLACE "\n" "\n  " dialogues_output "  ${dialogues_output}")
        message(FATAL_ERROR
            "Clang cannot build a program with libc++ here: libc++ is not "
            "installed, or not whole. Install it (Debian and Ubuntu: apt-get "
            "install libc++-dev libc++abi-dev) or use another preset. Clang "
            "said, building a program that includes <iostream>:\n${dialogues_output}")
    endif()
    set(DIALOGUES_LIBCXX_LINKS ON CACHE INTERNAL "Clang builds and links a program with libc++")
endif()
