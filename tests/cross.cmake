# The suite of a cross build for Windows: the host suite, built by this
# project configured again for the build machine, runs the .exe programs
# under Wine. Its tests are listed in this build's own CTest file.
if(NOT WIN32 OR NOT CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine")
    message(FATAL_ERROR
        "Only a cross build for Windows can be tested, through Wine: the toolchain "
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

# Wine keeps its state in a prefix: the build has its own, made by the first
# test, with one server kept up for the whole run so that each program starts
# in a few milliseconds instead of seconds.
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

include(ExternalProject)
ExternalProject_Add(host_tests
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/host
    CMAKE_ARGS
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
        -DDIALOGUES_WERROR=${DIALOGUES_WERROR}
        -DDIALOGUES_TEST_PROGRAMS_DIR=${PROJECT_BINARY_DIR}/bin
        -DDIALOGUES_TEST_RUNNER=${runner}
        -DDIALOGUES_TEST_WINDOWS=ON
        -DDIALOGUES_TEST_FIXTURE=wine
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    DEPENDS ${DIALOGUES_PROGRAMS})
set_property(DIRECTORY APPEND PROPERTY
    TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/host/tests/CTestTestfile.cmake)
