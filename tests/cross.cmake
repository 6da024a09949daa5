# The suite of a cross build: the host suite, built by this project configured
# again for the build machine, runs the cross-built programs through a runner
# (Wine for Windows programs, qemu-user for those of another processor), or
# directly where this machine runs them itself, as an x86-64 Linux runs i686
# ones. Its tests are listed in this build's own CTest file, which gives them
# the programs' folder and the runner when they run, so that one host suite
# serves every cross build for Linux (DIALOGUES_SUITE_DIR).
set(runner "")
set(host_options "")
set(fixture "")
if(WIN32)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine")
        message(FATAL_ERROR
            "A cross build for Windows is tested through Wine: the toolchain "
            "file sets CMAKE_CROSSCOMPILING_EMULATOR to wine64 when it finds it "
            "(Debian and Ubuntu: apt-get install wine wine64). Configure with "
            "-DDIALOGUES_TESTS=OFF to build only the programs.")
    endif()
    dialogues_find_tool(DIALOGUES_WINESERVER NAMES wineserver wineserver64 HINTS /usr/lib/wine
        PACKAGE wine wine64 WHY "The Windows programs are tested under Wine, whose server the tests keep up"
        OR "configure with -DDIALOGUES_TESTS=OFF to build only the programs")
    # Each program runs with the address space laid out the same every time
    # (setarch -R); see wine-run.in.
    dialogues_find_tool(DIALOGUES_SETARCH NAMES setarch PACKAGE util-linux
        WHY "The Windows programs start under setarch -R, so that Wine finds its fixed addresses free"
        OR "configure with -DDIALOGUES_TESTS=OFF to build only the programs")

    # Wine keeps its state in a prefix: the build has its own, made by the
    # first test, with one server kept up for the whole run so that each
    # program starts in a few milliseconds instead of seconds.
    set(wine ${CMAKE_CROSSCOMPILING_EMULATOR})
    set(wineserver ${DIALOGUES_WINESERVER})
    set(setarch ${DIALOGUES_SETARCH})
    set(prefix ${CMAKE_CURRENT_BINARY_DIR}/wine)
    configure_file(wine-run.in wine-run @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(runner ${CMAKE_CURRENT_BINARY_DIR}/wine-run)
    add_test(NAME wine_start COMMAND ${runner} --start)
    add_test(NAME wine_stop COMMAND ${runner} --stop)
    set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
    set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
    set(fixture FIXTURES_REQUIRED wine)
    list(APPEND host_options -DDIALOGUES_TEST_WINDOWS=ON)
elseif(CMAKE_CROSSCOMPILING_EMULATOR)
    # The emulator is a command with arguments (qemu-aarch64 -L DIR), and the
    # harness takes one program to run each program through: a script that
    # runs the whole command.
    set(emulator "")
    foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
        string(REPLACE "'" "'\\''" word "${word}")
        list(APPEND emulator "'${word}'")
    endforeach()
    list(JOIN emulator " " emulator)
    configure_file(emulator-run.in emulator-run @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(runner ${CMAKE_CURRENT_BINARY_DIR}/emulator-run)
elseif(dialogues_qemu)
    # The toolchain file (linux-cross.cmake) looked for qemu-user and did not
    # find it; the programs build without it, their tests do not.
    dialogues_find_tool(DIALOGUES_QEMU NAMES ${dialogues_qemu} PACKAGE qemu-user
        WHY "The ${CMAKE_SYSTEM_PROCESSOR} programs are tested here under ${dialogues_qemu}"
        OR "configure with -DDIALOGUES_TESTS=OFF to build only the programs")
else()
    # No runner: the programs must run here as they are. A program linked
    # as they are is tried when configuring, so that a machine that cannot
    # run them (an x86-64 kernel built without 32-bit support) says so,
    # instead of failing every test with the same cause.
    get_target_property(link dialogues_program INTERFACE_LINK_OPTIONS)
    if(NOT link)
        set(link "")
    endif()
    set(probe ${CMAKE_CURRENT_BINARY_DIR}/runs-here)
    try_compile(probe_built SOURCE_FROM_CONTENT runs-here.cpp
        "#include <iostream>\nint main() { std::cout << 1 << std::endl; }\n"
        NO_CACHE COMPILE_DEFINITIONS -fPIE LINK_OPTIONS ${link} COPY_FILE ${probe})
    set(probe_ran 1)
    if(probe_built)
        execute_process(COMMAND ${probe} RESULT_VARIABLE probe_ran OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(NOT probe_ran EQUAL 0)
        message(FATAL_ERROR
            "The ${CMAKE_SYSTEM_PROCESSOR} programs of this build do not run on this "
            "machine, and nothing runs them (CMAKE_CROSSCOMPILING_EMULATOR is not set). "
            "Set it to an emulator that runs them, or configure with "
            "-DDIALOGUES_TESTS=OFF to build only the programs.")
    endif()
endif()

# The suite for Windows programs is built for them (their line ends, their
# .exe names and the tests left out under Wine); the one for Linux programs
# is the same for every processor, and cross builds may share it.
set(suite ${CMAKE_CURRENT_BINARY_DIR}/host)
if(NOT WIN32)
    set(DIALOGUES_SUITE_DIR ${suite} CACHE PATH
        "Where the host suite that this cross build runs is built; cross builds for Linux can share one")
    set(suite ${DIALOGUES_SUITE_DIR})
endif()
set(suite_options -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DDIALOGUES_WERROR=${DIALOGUES_WERROR}
    -DDIALOGUES_SUITE_ONLY=ON ${host_options})
configure_file(suite.cmake.in suite.cmake @ONLY)
add_custom_target(host_tests ALL COMMAND ${CMAKE_COMMAND} -P ${CMAKE_CURRENT_BINARY_DIR}/suite.cmake VERBATIM)

set(environment DIALOGUES_TEST_PROGRAMS_DIR=${PROJECT_BINARY_DIR}/bin DIALOGUES_TEST_RUNNER=${runner})
configure_file(host-tests.cmake.in host-tests.cmake @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/host-tests.cmake)

# Each program is of the processor that the cross C library is for, and
# linked as this build links it: -static-pie where it can, else a PIE.
if(NOT WIN32 AND pie)
    set(shape dynamic)
    if(DIALOGUES_STATIC AND NOT DIALOGUES_SANITIZE AND DIALOGUES_CAN_LINK_STATIC_PIE)
        set(shape static)
    endif()
    set(programs "")
    foreach(program IN LISTS DIALOGUES_PROGRAMS)
        list(APPEND programs $<TARGET_FILE:${program}>)
    endforeach()
    add_test(NAME programs.machine COMMAND ${PROJECT_SOURCE_DIR}/cmake/linkage ${shape}
        --as ${CMAKE_FIND_ROOT_PATH}/lib/libc.so.6 ${programs})
    set_tests_properties(programs.machine PROPERTIES TIMEOUT 60)
endif()
