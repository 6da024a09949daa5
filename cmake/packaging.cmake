# Packages, made by cpack from a build tree: the Debian package and a binary
# tarball (preset package), a ZIP for Windows (preset windows), and a source
# tarball from any build tree (CPackSourceConfig.cmake).
#
# With DIALOGUES_DEBIAN_LAYOUT, the install also holds what Debian asks of
# every package: the copyright file and the changelog in share/doc, and the
# manual pages compressed (man/CMakeLists.txt).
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
# Packages strip whole, __stack_chk_fail too: Debian wants no symbol table,
# and a dynamic program names the canary's routine among its imports anyway.
set(CPACK_STRIP_FILES ON)
# The staged directories are made under the packager's umask; a package
# would keep, say, 0700 from a umask of 077.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/cpack-permissions.cmake)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x86_64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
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
    set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
    file(STRINGS ${changelog} changelog_top LIMIT_COUNT 1)
    if(NOT changelog_top MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
        message(FATAL_ERROR "packaging/changelog: the top entry is not version ${PROJECT_VERSION}")
    endif()
    # gzip -9n: best compression, and no name or time stamp, so that the
    # package is the same from one build to the next.
    find_program(GZIP_EXECUTABLE gzip REQUIRED)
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

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
# The build tree is left out only where it is inside the source tree: a
# directory called build above the source tree must not empty the tarball.
string(REGEX REPLACE [[([][+.*?()^$|\])]] [[\\\1]] source_re "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${source_re}/build/" "/\\.git(/|$)")

include(CPack)
