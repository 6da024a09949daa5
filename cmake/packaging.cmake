# The release's packages, target packages of the package preset, all in
# this build's folder, each built afresh by cmake/pack.cmake from one tree
# exported from the commit checked out (or from this tree, where it is no
# git checkout): the source tarball of that tree; the Debian package, built
# by dpkg-buildpackage from debian/; the static binary tarballs for Linux on
# this machine's processor and on aarch64; the Windows ZIP; a record of the
# toolchain that built them; and SHA256SUMS. Every member is in name order
# and owned by root, its time SOURCE_DATE_EPOCH, as the caller sets it, or
# else the date of the top entry of debian/changelog: so the same commit
# gives the same bytes, from a clone or from the source tarball, today or
# later, with the same toolchain.

# A Windows install holds the text files in the Windows manner, with CR LF
# line ends, beside the programs.
if(WIN32)
    configure_file(packaging/README-windows.txt README.txt @ONLY NEWLINE_STYLE WIN32)
    configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE WIN32)
    install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
endif()

option(DIALOGUES_PACKAGES "Make the release's packages (target packages)" OFF)
option(DIALOGUES_PACK_UNCOMMITTED
    "Pack the tracked files as they are, changes not committed included, as version +uncommitted" OFF)
if(NOT DIALOGUES_PACKAGES)
    return()
endif()
if(CMAKE_CROSSCOMPILING)
    message(FATAL_ERROR "The packages are made by a build for this machine, which cross-builds "
        "those for the others itself: configure the package preset, without a toolchain file.")
endif()

# The binary tarball for this machine is for any Linux, whatever its C and
# C++ libraries; said here, before anything is built.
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
# zip -X writes no user or group; it takes each member's time from its file,
# set by touch.
dialogues_find_tool(DIALOGUES_ZIP NAMES zip PACKAGE zip
    WHY "The Windows ZIP is packed by Info-ZIP's zip, which writes no user or group")
dialogues_find_tool(DIALOGUES_TOUCH NAMES touch PACKAGE coreutils
    WHY "The ZIP's members are given the release's time by touch")
dialogues_find_tool(DIALOGUES_DPKG_BUILDPACKAGE NAMES dpkg-buildpackage PACKAGE dpkg-dev
    WHY "The Debian package is built by dpkg-buildpackage")
dialogues_find_tool(DIALOGUES_DH NAMES dh PACKAGE debhelper
    WHY "The Debian package is built by debhelper's dh, which debian/rules runs")
dialogues_find_tool(DIALOGUES_DPKG_QUERY NAMES dpkg-query PACKAGE dpkg
    WHY "The record of the toolchain names the package of each tool, as dpkg-query says it")
# Found so that the record can name their packages; dpkg-deb writes the
# Debian package, and debhelper's dh_dwz runs dwz on its programs.
find_program(DIALOGUES_DPKG NAMES dpkg)
find_program(DIALOGUES_DPKG_DEB NAMES dpkg-deb)
find_program(DIALOGUES_DWZ NAMES dwz)

# The tree is exported with git where this is a git checkout of its own, and
# copied, without its build folders, where it is not, as when unpacked from
# the source tarball: then no source tarball is made, since the one it came
# from is the release's own.
find_program(DIALOGUES_GIT NAMES git)
set(git_toplevel "")
if(DIALOGUES_GIT)
    execute_process(COMMAND ${DIALOGUES_GIT} -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel
        OUTPUT_VARIABLE git_toplevel OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(git "")
if(git_toplevel AND git_toplevel STREQUAL PROJECT_SOURCE_DIR)
    set(git -DGIT=${DIALOGUES_GIT})
else()
    message(STATUS "${PROJECT_SOURCE_DIR} is no git checkout: target packages builds the packages "
        "from a copy of it without its build folders, and makes no source tarball")
endif()

# The cross builds' compilers, and qemu-user, under which the aarch64 build
# runs what it links to probe the toolchain: found here, so that a missing
# one is named before anything is built, and so that what those probes find
# is the same on every machine.
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    dialogues_find_tool(DIALOGUES_PACK_AARCH64_CXX NAMES aarch64-linux-gnu-g++ PACKAGE g++-aarch64-linux-gnu
        WHY "The aarch64 binary tarball is cross-built with Debian's cross compiler")
    dialogues_find_tool(DIALOGUES_PACK_QEMU_AARCH64 NAMES qemu-aarch64 PACKAGE qemu-user
        WHY "The aarch64 binary tarball's build runs its link probes under qemu-aarch64")
endif()
dialogues_find_tool(DIALOGUES_PACK_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix PACKAGE g++-mingw-w64-x86-64
    WHY "The Windows ZIP is cross-built with MinGW-w64")

add_custom_target(packages
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DBINARY_DIR=${PROJECT_BINARY_DIR}
        -DGENERATOR=${CMAKE_GENERATOR} -DNATIVE_CXX=${CMAKE_CXX_COMPILER}
        -DUNCOMMITTED=${DIALOGUES_PACK_UNCOMMITTED} ${git}
        -DTAR=${DIALOGUES_TAR} -DGZIP=${DIALOGUES_GZIP} -DZIP=${DIALOGUES_ZIP} -DTOUCH=${DIALOGUES_TOUCH}
        -DDPKG_BUILDPACKAGE=${DIALOGUES_DPKG_BUILDPACKAGE} -DDH=${DIALOGUES_DH}
        -DDPKG_QUERY=${DIALOGUES_DPKG_QUERY} -DDPKG=${DIALOGUES_DPKG} -DDPKG_DEB=${DIALOGUES_DPKG_DEB}
        -DDWZ=${DIALOGUES_DWZ}
        -P ${CMAKE_CURRENT_LIST_DIR}/pack.cmake
    COMMENT "The release's packages, each built afresh"
    USES_TERMINAL
    VERBATIM)
