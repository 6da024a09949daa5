# The release's packages, target packages of the package preset, all in
# DIALOGUES_RELEASE_DIR, each built afresh by packaging/release from one tree
# exported from the commit checked out (or from this tree, checked against
# its source tarball's manifest, where it is no git checkout): the source
# tarball of that tree; the Debian package, built
# by dpkg-buildpackage from debian/; the static binary tarballs for Linux on
# this machine's processor and on aarch64; the Windows ZIP; a record of the
# toolchain that built them; and SHA256SUMS. Every member is in name order
# and owned by root, its time SOURCE_DATE_EPOCH, as the caller sets it, or
# else the date of the top entry of debian/changelog: so the same commit
# gives the same bytes, from a clone or from the source tarball, today or
# later, with the same toolchain.

# A Windows install holds the text files in the Windows manner, with CR LF
# line ends, beside the programs; the README's title is underlined to its
# length, whatever the version.
if(WIN32)
    set(DIALOGUES_README_TITLE "dialogues ${DIALOGUES_VERSION} for Windows")
    string(LENGTH "${DIALOGUES_README_TITLE}" length)
    string(REPEAT "=" ${length} DIALOGUES_README_RULE)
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

set(DIALOGUES_RELEASE_DIR ${PROJECT_BINARY_DIR}/release CACHE PATH
    "The folder that holds the release, the build tree's own, replaced whole by each release made")

# The release's process is packaging/release, which names each tool it
# lacks before it builds anything; the folder it makes replaces the
# earlier release once it is whole (cmake/package-workflow.cmake). A make
# that runs this target sets its own MAKEFLAGS, MAKELEVEL and MFLAGS, which
# are no caller's to be named.
set(makes_own OFF)
if(CMAKE_GENERATOR MATCHES "Makefiles")
    set(makes_own ON)
endif()
add_custom_target(packages
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DTREE=${PROJECT_BINARY_DIR}
        -DRELEASE_DIR=${DIALOGUES_RELEASE_DIR} -DPACK_UNCOMMITTED=${DIALOGUES_PACK_UNCOMMITTED}
        -DMAKES_OWN=${makes_own} -P ${PROJECT_SOURCE_DIR}/cmake/package-workflow.cmake
    COMMENT "The release's packages, each built afresh"
    USES_TERMINAL
    VERBATIM)
