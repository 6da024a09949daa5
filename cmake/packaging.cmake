# The release's packages, target packages, each packed once by the tool made
# for its format (cmake/pack.cmake does each step):
#
#   Linux (preset package): the Debian package, built by dpkg-buildpackage
#   from debian/ in a copy of the tracked files; the binary tarball, this
#   build's static programs as cmake --install puts them; the source
#   tarball, the files of the commit checked out.
#   Windows (preset windows): the ZIP, this build's programs with a README.
#
# Beside them, SHA256SUMS. Every member is in name order and owned by root,
# its time SOURCE_DATE_EPOCH, as the caller sets it, or else the date of the
# top entry of debian/changelog: so the same commit gives the same bytes,
# from a clone or from the source tarball, today or later.
option(DIALOGUES_PACKAGES "Make the release's packages (target packages)" OFF)
if(NOT DIALOGUES_PACKAGES)
    return()
endif()

set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
dialogues_changelog_date(${changelog} epoch)
set(pack ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR}
    -DCHANGELOG_EPOCH=${epoch})
set(script -P ${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
string(TOLOWER "${PROJECT_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" binary_name)

if(WIN32)
    # Text files in the Windows manner, with CR LF line ends, beside the
    # programs: the install holds them too.
    configure_file(packaging/README-windows.txt README.txt @ONLY NEWLINE_STYLE WIN32)
    configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE WIN32)
    install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)

    # zip -X writes no user or group; it takes each member's time from its
    # file, set by touch.
    dialogues_find_tool(DIALOGUES_ZIP NAMES zip PACKAGE zip
        WHY "The ZIP is packed by Info-ZIP's zip, which writes no user or group")
    dialogues_find_tool(DIALOGUES_TOUCH NAMES touch PACKAGE coreutils
        WHY "The ZIP's members are given the release's time by touch")
    set(zip ${binary_name}.zip)
    add_custom_target(packages
        COMMAND ${pack} -DPACK=zip -DNAME=${zip} -DZIP=${DIALOGUES_ZIP} -DTOUCH=${DIALOGUES_TOUCH} ${script}
        COMMAND ${pack} -DPACK=sums -DNAME=${zip} ${script}
        COMMENT "Packing ${zip}, and SHA256SUMS"
        VERBATIM)
    add_dependencies(packages ${DIALOGUES_PROGRAMS})
    return()
endif()

# The binary tarball is for any Linux, whatever its C and C++ libraries.
if(NOT DIALOGUES_CAN_LINK_STATIC_PIE)
    message(FATAL_ERROR "The binary tarball holds static-pie programs, and this build does not link "
        "them so (DIALOGUES_STATIC is ${DIALOGUES_STATIC}; see CMakeFiles/CMakeError.log). Debian and "
        "Ubuntu need libc6-dev and libstdc++-12-dev, which g++ brings.")
endif()

dialogues_find_tool(DIALOGUES_TAR NAMES tar gtar PACKAGE tar
    WHY "The tarballs are packed by GNU tar, which sorts their members by name")
execute_process(COMMAND ${DIALOGUES_TAR} --version OUTPUT_VARIABLE tar_version ERROR_QUIET)
if(NOT tar_version MATCHES "GNU tar")
    message(FATAL_ERROR "The tarballs are packed by GNU tar, which sorts their members by name, and "
        "${DIALOGUES_TAR} is another tar. Install GNU tar (Debian and Ubuntu: apt-get install tar), "
        "or set DIALOGUES_TAR to its path.")
endif()
dialogues_find_tool(DIALOGUES_GZIP NAMES gzip PACKAGE gzip
    WHY "The tarballs are compressed by gzip -n, which writes no name or time")
dialogues_find_tool(DIALOGUES_DPKG_BUILDPACKAGE NAMES dpkg-buildpackage PACKAGE dpkg-dev
    WHY "The Debian package is built by dpkg-buildpackage")
dialogues_find_tool(DIALOGUES_DH NAMES dh PACKAGE debhelper
    WHY "The Debian package is built by debhelper's dh, which debian/rules runs")
set(tar -DTAR=${DIALOGUES_TAR} -DGZIP=${DIALOGUES_GZIP})

# Both the source tarball and the copy that dpkg-buildpackage builds in are
# the commit's files, as git has them; a tree unpacked from the source
# tarball has no git, and the source tarball it came from stays the one.
find_program(DIALOGUES_GIT NAMES git)
set(git_toplevel "")
if(DIALOGUES_GIT)
    execute_process(COMMAND ${DIALOGUES_GIT} -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel
        OUTPUT_VARIABLE git_toplevel OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(made "")
if(git_toplevel AND git_toplevel STREQUAL PROJECT_SOURCE_DIR)
    set(git -DGIT=${DIALOGUES_GIT})
    set(source ${PROJECT_NAME}-${PROJECT_VERSION}.tar.gz)
    add_custom_target(dialogues_source_tarball
        COMMAND ${pack} -DPACK=source -DNAME=${source} ${tar} ${git} ${script}
        COMMENT "Packing ${source} from the files of the commit checked out"
        VERBATIM)
    list(APPEND made ${source})
else()
    set(git "")
    message(STATUS "The source tarball is packed from a git checkout, and "
        "${PROJECT_SOURCE_DIR} is none: target packages leaves it out, and builds the Debian "
        "package from a copy of this tree without its build/")
    add_custom_target(dialogues_source_tarball
        COMMAND ${CMAKE_COMMAND} -E echo "The source tarball is packed from a git checkout of ${PROJECT_NAME}, "
            "and ${PROJECT_SOURCE_DIR} is none: not made."
        VERBATIM)
endif()

set(deb ${PROJECT_NAME}_${PROJECT_VERSION})
add_custom_target(dialogues_deb
    COMMAND ${pack} -DPACK=deb -DNAME=${deb} -DDPKG_BUILDPACKAGE=${DIALOGUES_DPKG_BUILDPACKAGE} ${git} ${script}
    COMMENT "Building the Debian package with dpkg-buildpackage"
    VERBATIM)
# Its name has the architecture as Debian says it, known once it is built.
list(APPEND made ${deb}_*.deb)

set(tarball ${binary_name}.tar.gz)
add_custom_target(dialogues_binary_tarball
    COMMAND ${pack} -DPACK=binary -DNAME=${tarball} ${tar} ${script}
    COMMENT "Packing ${tarball} from this build's install"
    VERBATIM)
add_dependencies(dialogues_binary_tarball ${DIALOGUES_PROGRAMS})
list(APPEND made ${tarball})

list(JOIN made "," made)
add_custom_target(packages
    COMMAND ${pack} -DPACK=sums -DNAME=${made} ${script}
    COMMENT "SHA256SUMS"
    VERBATIM)
add_dependencies(packages dialogues_deb dialogues_binary_tarball dialogues_source_tarball)
