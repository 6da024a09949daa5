# Packages, made by cpack from a build tree: the Debian package and a binary
# tarball (preset package), a ZIP for Windows (preset windows), and a source
# tarball from any build tree (CPackSourceConfig.cmake).
#
# With DIALOGUES_DEBIAN_LAYOUT, the install also holds what Debian asks of
# every package: the copyright file and the changelog in share/doc, and the
# manual pages compressed (man/CMakeLists.txt).
#
# The same source gives the same packages, byte for byte: their time stamps
# are SOURCE_DATE_EPOCH, by default the date of the changelog's top entry
# (cpack-project.cmake). Beside the packages, SHA256SUMS lists them
# (cpack-checksums.cmake).
option(DIALOGUES_STATIC_TARBALL
    "Pack the binary tarball from a static build of its own, made beside this one" OFF)

set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_VENDOR "the dialogues authors")
set(CPACK_PACKAGE_CONTACT "the dialogues authors <dialogues@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Eight small, independent programs, each holding one short, exact dialogue
on standard input and output: hellotext writes a fixed line, greetname and
greetfunc greet a name, countten counts from 0 to 9, fullname writes a
surname, name and patronymic on one line, sumfront and sumback add two
integers as a 16-bit sum, and stackflip reverses a fixed text through a stack.
None of them reads its arguments, the environment or a file.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Named for what they run on, as dialogues-1.0.1-linux-x86_64.tar.gz.
string(TOLOWER "${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}"
    CPACK_PACKAGE_FILE_NAME)
# Packages strip whole, __stack_chk_fail too: Debian wants no symbol table,
# and a dynamic program names the canary's routine among its imports anyway.
set(CPACK_STRIP_FILES ON)
# The staged directories are made under the packager's umask; a package
# would keep, say, 0700 from a umask of 077.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack-permissions.cmake)
# After each package: the tarballs and the ZIP packed again with their
# members in name order, the Debian package's size the same on every file
# system, and then the checksums of them all.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack-sorted.cmake
    ${CMAKE_CURRENT_LIST_DIR}/cpack-installed-size.cmake
    ${CMAKE_CURRENT_LIST_DIR}/cpack-checksums.cmake)
# cpack-sorted.cmake packs the tarballs, from any build tree (the source
# tarball too), with GNU tar and gzip,
find_program(DIALOGUES_TAR_EXECUTABLE tar)
if(DIALOGUES_TAR_EXECUTABLE)
    execute_process(COMMAND ${DIALOGUES_TAR_EXECUTABLE} --version OUTPUT_VARIABLE tar_version ERROR_QUIET)
endif()
if(NOT tar_version MATCHES "GNU tar")
    message(FATAL_ERROR "The tarballs are packed with GNU tar, which lists their files in name order, "
        "and no GNU tar was found (DIALOGUES_TAR_EXECUTABLE: ${DIALOGUES_TAR_EXECUTABLE}). "
        "Debian and Ubuntu: apt-get install tar")
endif()
find_program(GZIP_EXECUTABLE gzip)
if(NOT GZIP_EXECUTABLE)
    message(FATAL_ERROR "The tarballs and the Debian package's changelog are compressed with gzip. "
        "Debian and Ubuntu: apt-get install gzip")
endif()
set(CPACK_DIALOGUES_TAR ${DIALOGUES_TAR_EXECUTABLE})
set(CPACK_DIALOGUES_GZIP ${GZIP_EXECUTABLE})
if(WIN32)
    # and the ZIP with Info-ZIP's zip.
    find_program(DIALOGUES_ZIP_EXECUTABLE zip)
    if(NOT DIALOGUES_ZIP_EXECUTABLE)
        message(FATAL_ERROR "The ZIP is packed with zip, which lists its files in name order "
            "and writes no user or group. Debian and Ubuntu: apt-get install zip")
    endif()
    set(CPACK_DIALOGUES_ZIP ${DIALOGUES_ZIP_EXECUTABLE})
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-project.cmake)

set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
include(${CMAKE_CURRENT_LIST_DIR}/changelog-date.cmake)
dialogues_changelog_date(${changelog} DIALOGUES_CHANGELOG_EPOCH)
# For cpack-project.cmake, which cpack runs with the packaging variables.
set(CPACK_DIALOGUES_SOURCE_DATE_EPOCH ${DIALOGUES_CHANGELOG_EPOCH})

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    # One folder, so that unpacking mixes nothing into the folder it is opened in.
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
    # Text files in the Windows manner, with CR LF line ends.
    configure_file(packaging/README-windows.txt README.txt @ONLY NEWLINE_STYLE WIN32)
    configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE WIN32)
    install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
else()
    set(CPACK_GENERATOR DEB TGZ)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION misc)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # dpkg-shlibdeps computes Depends from the programs' shared libraries.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

if(DIALOGUES_DEBIAN_LAYOUT)
    # cpack finds the programs among the files with file(1) and their
    # libraries with dpkg-shlibdeps. Without file it stops late; without
    # dpkg-shlibdeps it makes a package with no Depends, which installs and
    # then cannot run.
    find_program(DIALOGUES_FILE_EXECUTABLE file)
    if(NOT DIALOGUES_FILE_EXECUTABLE)
        message(FATAL_ERROR "The Debian package needs file(1), which finds the programs to check "
            "for shared libraries. Debian and Ubuntu: apt-get install file")
    endif()
    find_program(DIALOGUES_DPKG_SHLIBDEPS dpkg-shlibdeps)
    if(NOT DIALOGUES_DPKG_SHLIBDEPS)
        message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps, which gives it its "
            "dependencies (Depends). Debian and Ubuntu: apt-get install dpkg-dev")
    endif()

    # The copyright file in Debian's machine-readable form, the licence taken
    # from LICENSE: its first line, the copyright, then the notice indented.
    file(READ LICENSE licence)
    string(REGEX MATCH "^Copyright \\(c\\) ([^\n]*)\n\n" copyright "${licence}")
    set(copyright "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "^[^\n]*\n\n(.*)\n$" "\\1" licence "${licence}")
    string(REPLACE "\n\n" "\n.\n" licence "${licence}")
    string(REPLACE "\n" "\n " licence " ${licence}")
    configure_file(packaging/copyright.in copyright @ONLY)

    # A version without a Debian revision makes the package native, and its
    # changelog is changelog.gz. Its top entry must be this version.
    file(STRINGS ${changelog} changelog_top LIMIT_COUNT 1)
    if(NOT changelog_top MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
        message(FATAL_ERROR "packaging/changelog: the top entry is not version ${PROJECT_VERSION}")
    endif()
    # gzip -9n: best compression, and no name or time stamp, so that the
    # package is the same from one build to the next.
    add_custom_command(OUTPUT changelog.gz NEWS.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${changelog} ${PROJECT_SOURCE_DIR}/NEWS .
        COMMAND ${GZIP_EXECUTABLE} -9nf changelog NEWS
        DEPENDS ${changelog} ${PROJECT_SOURCE_DIR}/NEWS
        COMMENT "Compressing the changelog and NEWS"
        VERBATIM)
    add_custom_target(dialogues_doc ALL DEPENDS changelog.gz NEWS.gz)
    install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        ${PROJECT_BINARY_DIR}/NEWS.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# A build whose tarball is to hold static programs must have linked them so.
if(DIALOGUES_STATIC_REQUIRED AND NOT (DIALOGUES_CAN_LINK_STATIC_PIE OR DIALOGUES_CAN_LINK_STATIC))
    message(FATAL_ERROR "The binary tarball holds static programs, and they do not link statically here "
        "(see CMakeFiles/CMakeError.log). Debian and Ubuntu need libc6-dev and libstdc++-12-dev, "
        "which g++ brings; or configure with -DDIALOGUES_STATIC_TARBALL=OFF")
endif()
# The Debian package must link dynamically, but the binary tarball is for any
# Linux, whatever its C and C++ libraries: so when this build is dynamic, a
# static build of the same source, configured alike, is made in static/ as
# part of this one, and cpack packs the tarball from there.
if(DIALOGUES_STATIC_TARBALL AND NOT DIALOGUES_STATIC AND NOT WIN32)
    include(ExternalProject)
    set(static_dir ${PROJECT_BINARY_DIR}/static)
    ExternalProject_Add(dialogues_static
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${static_dir}
        PREFIX ${PROJECT_BINARY_DIR}/static-stamps
        CMAKE_CACHE_ARGS
            -DCMAKE_BUILD_TYPE:STRING=${CMAKE_BUILD_TYPE}
            -DCMAKE_CXX_COMPILER:FILEPATH=${CMAKE_CXX_COMPILER}
            -DCMAKE_CXX_FLAGS:STRING=${CMAKE_CXX_FLAGS}
            -DCMAKE_EXE_LINKER_FLAGS:STRING=${CMAKE_EXE_LINKER_FLAGS}
            -DCMAKE_INSTALL_PREFIX:PATH=${CMAKE_INSTALL_PREFIX}
            -DDIALOGUES_TESTS:BOOL=OFF
            -DDIALOGUES_WERROR:BOOL=${DIALOGUES_WERROR}
            -DDIALOGUES_HARDEN:BOOL=${DIALOGUES_HARDEN}
            -DDIALOGUES_DEBIAN_LAYOUT:BOOL=${DIALOGUES_DEBIAN_LAYOUT}
            -DDIALOGUES_STATIC:BOOL=ON
            -DDIALOGUES_STATIC_REQUIRED:BOOL=ON
            -DDIALOGUES_STATIC_TARBALL:BOOL=OFF
        BUILD_ALWAYS ON
        INSTALL_COMMAND "")
    set(CPACK_DIALOGUES_TARBALL_PROJECT "${static_dir};${PROJECT_NAME};ALL;/")
endif()

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
# The build tree is left out only where it is inside the source tree: a
# directory called build above the source tree must not empty the tarball.
string(REGEX REPLACE [[([][+.*?()^$|\])]] [[\\\1]] source_re "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${source_re}/build/" "/\\.git(/|$)")

include(CPack)
