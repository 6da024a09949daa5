# GoogleTest as installed, when it links with this toolchain; otherwise built
# from its sources (an installed libgtest is built for one C++ library, and
# Clang with libc++ cannot link it). Sets gtest_main to the target to link.
find_package(GTest CONFIG QUIET)
if(NOT GTest_FOUND)
    find_package(GTest QUIET)
endif()
if(GTest_FOUND)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_LIBRARIES GTest::gtest_main)
    # A string comparison needs the library's own std::string functions.
    check_cxx_source_compiles([[
        #include <gtest/gtest.h>
        #include <string>
        TEST(Link, Strings) { EXPECT_EQ(std::string("a"), "a"); }
    ]] DIALOGUES_GTEST_LINKS)
    unset(CMAKE_REQUIRED_LIBRARIES)
endif()

if(NOT DIALOGUES_GTEST_LINKS)
    set(DIALOGUES_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources, built when no installed GoogleTest links")
    if(NOT EXISTS ${DIALOGUES_GTEST_SOURCE_DIR}/CMakeLists.txt)
        message(FATAL_ERROR
            "The tests need GoogleTest, which was not found or does not link with "
            "this toolchain, and its sources are not in ${DIALOGUES_GTEST_SOURCE_DIR}. "
            "Install it (Debian and Ubuntu: apt-get install libgtest-dev, which "
            "also ships the sources), set DIALOGUES_GTEST_SOURCE_DIR, or configure "
            "with -DDIALOGUES_TESTS=OFF to build only the programs.")
    endif()
    message(STATUS "Building GoogleTest from ${DIALOGUES_GTEST_SOURCE_DIR}")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${DIALOGUES_GTEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL SYSTEM)
    set(gtest_main gtest_main)
else()
    set(gtest_main GTest::gtest_main)
endif()
