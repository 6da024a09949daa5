# A coverage build: the programs count, in gcov's files beside their objects,
# how often each line and branch of theirs ran, and once the whole suite has
# run, tests/coverage reads the counts with gcovr and fails on any line or
# branch that no test reached, unless tests/unreachable-lines.txt says why
# no user can reach it.
if(NOT DIALOGUES_TESTS OR DIALOGUES_TEST_PROGRAMS_DIR)
    message(FATAL_ERROR "DIALOGUES_COVERAGE measures the suite on the programs this build makes: "
        "configure with DIALOGUES_TESTS=ON and no DIALOGUES_TEST_PROGRAMS_DIR")
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "DIALOGUES_COVERAGE needs GCC, whose counts gcov and gcovr read")
endif()
# The probe links as well, and so needs the counting library too.
include(CheckCompilerFlag)
set(CMAKE_REQUIRED_LINK_OPTIONS --coverage)
check_compiler_flag(CXX --coverage DIALOGUES_TAKES_COVERAGE)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(NOT DIALOGUES_TAKES_COVERAGE)
    message(FATAL_ERROR "DIALOGUES_COVERAGE: the compiler does not take --coverage")
endif()
dialogues_find_tool(DIALOGUES_GCOVR NAMES gcovr PACKAGE gcovr
    WHY "DIALOGUES_COVERAGE reads the programs' counts with gcovr"
    OR "configure with -DDIALOGUES_COVERAGE=OFF")
dialogues_find_tool(DIALOGUES_JQ NAMES jq PACKAGE jq
    WHY "DIALOGUES_COVERAGE reads gcovr's report with jq"
    OR "configure with -DDIALOGUES_COVERAGE=OFF")
# The programs only: the suite's own code is not what is measured.
target_compile_options(dialogues_program INTERFACE --coverage)
target_link_options(dialogues_program INTERFACE --coverage)

# Every test that runs a program needs the fixture, so that the counts start
# from nothing before the first and are read after the last; the suite asks
# for it where DIALOGUES_COVERAGE is set (tests/CMakeLists.txt).
# A run of some of the tests only (ctest -R) fails the check, which then
# names every line that the others would have reached.
add_test(NAME coverage.reset
    COMMAND ${PROJECT_SOURCE_DIR}/tests/coverage --reset ${PROJECT_BINARY_DIR})
add_test(NAME coverage.check
    COMMAND ${PROJECT_SOURCE_DIR}/tests/coverage ${PROJECT_BINARY_DIR})
set_tests_properties(coverage.reset PROPERTIES FIXTURES_SETUP coverage TIMEOUT 60)
set_tests_properties(coverage.check PROPERTIES FIXTURES_CLEANUP coverage TIMEOUT 120
    ENVIRONMENT "GCOVR=${DIALOGUES_GCOVR};JQ=${DIALOGUES_JQ}")
