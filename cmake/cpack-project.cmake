# Included by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE).
#
# The time stamps in every package: SOURCE_DATE_EPOCH, as the caller sets it,
# or else the date of the changelog's top entry, so that the same source
# gives the same bytes, from a clone or from the source tarball, today or
# later. cpack reads it from its own environment.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_DIALOGUES_SOURCE_DATE_EPOCH}")
endif()

# The binary tarball is packed from the static build beside a dynamic one
# (packaging.cmake); the source tarball, made by the same generator, is not.
if(CPACK_GENERATOR STREQUAL "TGZ" AND NOT CPACK_INSTALLED_DIRECTORIES AND CPACK_DIALOGUES_TARBALL_PROJECT)
    set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_DIALOGUES_TARBALL_PROJECT}")
endif()

# A Debian package made without dpkg-shlibdeps has no Depends: it installs,
# and then its programs cannot run. Made from any build tree, not only from
# one configured with the checks in packaging.cmake.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_SHLIBDEPS)
    # As CPackDeb looks for it: a file that cannot be run does not count.
    cmake_policy(PUSH)
    cmake_policy(SET CMP0109 NEW)
    find_program(DIALOGUES_CPACK_DPKG_SHLIBDEPS dpkg-shlibdeps)
    cmake_policy(POP)
    if(NOT DIALOGUES_CPACK_DPKG_SHLIBDEPS)
        message(FATAL_ERROR "The Debian package needs dpkg-shlibdeps, which gives it its "
            "dependencies (Depends). Debian and Ubuntu: apt-get install dpkg-dev")
    endif()
endif()
