# One step of target packages (packaging.cmake), run as
#
#   cmake -DPACK=binary|source|deb|zip|sums -DNAME=... -DSOURCE_DIR=...
#         -DBINARY_DIR=... -DCHANGELOG_EPOCH=... [tools] -P pack.cmake
#
# Each package is written once, by the tool made for its format, from files
# staged under BINARY_DIR/pack/: GNU tar and gzip -n for the tarballs,
# dpkg-buildpackage for the Debian package, zip -X for the ZIP. Nothing here
# opens a package again once it is written.
cmake_minimum_required(VERSION 3.25)

# The time every member carries, as dpkg-buildpackage gives it too.
if("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
    set(epoch "${CHANGELOG_EPOCH}")
endif()
set(stage "${BINARY_DIR}/pack/${PACK}")

function(fresh dir)
    file(REMOVE_RECURSE "${dir}")
    file(MAKE_DIRECTORY "${dir}")
endfunction()

# Installs this build into dir, as a user would, stripped as strip.cmake
# strips; a DESTDIR in the caller's environment would put it elsewhere. The
# strip of a Windows program writes a time into its header: this one, where
# SOURCE_DATE_EPOCH gives it, else the time it ran.
function(install_into dir)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DESTDIR "SOURCE_DATE_EPOCH=${epoch}"
            "${CMAKE_COMMAND}" --install "${BINARY_DIR}" --prefix "${dir}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The files a package is made from, in dir: with git, those of the commit
# checked out, whatever else lies in the tree or has changed since, through
# an index of its own; without, as in a tree unpacked from the source
# tarball, the tree but for its build folders.
function(export_tracked dir)
    file(MAKE_DIRECTORY "${dir}")
    if(GIT)
        set(ENV{GIT_INDEX_FILE} "${dir}.index")
        execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" read-tree HEAD COMMAND_ERROR_IS_FATAL ANY)
        execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" checkout-index --all "--prefix=${dir}/"
            COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE "${dir}.index")
        unset(ENV{GIT_INDEX_FILE})
        execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
            OUTPUT_VARIABLE changed COMMAND_ERROR_IS_FATAL ANY)
        if(changed)
            message(WARNING "${SOURCE_DIR} has changes not committed: the source tarball and the "
                "Debian package hold the commit's files, the other packages this tree's.")
        endif()
    else()
        file(RELATIVE_PATH inside "${SOURCE_DIR}" "${BINARY_DIR}")
        string(REGEX REPLACE "/.*" "" inside "${inside}")
        file(GLOB entries RELATIVE "${SOURCE_DIR}" LIST_DIRECTORIES true "${SOURCE_DIR}/*" "${SOURCE_DIR}/.*")
        list(REMOVE_ITEM entries . .. .git build "${inside}")
        list(TRANSFORM entries PREPEND "${SOURCE_DIR}/")
        file(COPY ${entries} DESTINATION "${dir}")
    endif()
endfunction()

# Packs dir/top into file: members in name order, owned by root, read by all
# and written by the owner alone, whatever the umask they were made under.
function(pack_tar dir top file)
    execute_process(
        COMMAND "${TAR}" --create --file=- --format=gnu --sort=name
            --owner=0 --group=0 --numeric-owner "--mtime=@${epoch}" --mode=u=rwX,go=rX
            -C "${dir}" "${top}"
        COMMAND "${GZIP}" -9n
        OUTPUT_FILE "${file}.part"
        COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME "${file}.part" "${file}")
    message(STATUS "Packed: ${file}")
endfunction()

if(PACK STREQUAL "binary")
    string(REGEX REPLACE "\\.tar\\.gz$" "" top "${NAME}")
    fresh("${stage}")
    install_into("${stage}/${top}")
    # What the licence asks to go with every copy, and what changed.
    file(COPY "${SOURCE_DIR}/LICENSE" "${SOURCE_DIR}/NEWS" DESTINATION "${stage}/${top}/share/doc/dialogues")
    pack_tar("${stage}" "${top}" "${BINARY_DIR}/${NAME}")

elseif(PACK STREQUAL "source")
    string(REGEX REPLACE "\\.tar\\.gz$" "" top "${NAME}")
    fresh("${stage}")
    export_tracked("${stage}/${top}")
    pack_tar("${stage}" "${top}" "${BINARY_DIR}/${NAME}")

elseif(PACK STREQUAL "deb")
    # As a packager builds it, in a tree of its own, so that the package
    # is the same as from dpkg-buildpackage in a clean clone. Its output, the
    # -dbgsym package of the programs' symbols among it, is written beside
    # that tree; the package itself is copied out. The caller's make, if any,
    # is no parent of this one.
    fresh("${stage}")
    export_tracked("${stage}/dialogues")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=MAKEFLAGS --unset=MFLAGS
            --unset=MAKELEVEL --unset=DESTDIR
            "${DPKG_BUILDPACKAGE}" -us -uc -b -J
        WORKING_DIRECTORY "${stage}/dialogues"
        COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB debs "${stage}/${NAME}_*.deb")
    list(LENGTH debs count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "dpkg-buildpackage was to make one ${NAME}_*.deb in ${stage}, and made: ${debs}")
    endif()
    file(GLOB old "${BINARY_DIR}/${NAME}_*.deb")
    if(old)
        file(REMOVE ${old})
    endif()
    file(COPY ${debs} DESTINATION "${BINARY_DIR}")
    message(STATUS "Built: ${debs}, copied to ${BINARY_DIR}")

elseif(PACK STREQUAL "zip")
    string(REGEX REPLACE "\\.zip$" "" top "${NAME}")
    fresh("${stage}")
    install_into("${stage}/${top}")
    # Every member by name, folders too, in name order. zip keeps the modes
    # it finds, and the folders were made under the umask; it writes each
    # member's time as local time, so in UTC it is the same everywhere.
    file(GLOB_RECURSE members RELATIVE "${stage}" LIST_DIRECTORIES true "${stage}/${top}/*")
    list(APPEND members "${top}")
    list(SORT members)
    foreach(member IN LISTS members)
        if(IS_DIRECTORY "${stage}/${member}")
            file(CHMOD "${stage}/${member}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()
    execute_process(COMMAND "${TOUCH}" -h -d "@${epoch}" -- ${members}
        WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
    list(JOIN members "\n" list)
    file(WRITE "${stage}/members" "${list}\n")
    file(REMOVE "${BINARY_DIR}/${NAME}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${ZIP}" -X -9 -q -y "${BINARY_DIR}/${NAME}" -@
        INPUT_FILE "${stage}/members"
        WORKING_DIRECTORY "${stage}"
        COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "Packed: ${BINARY_DIR}/${NAME}")

elseif(PACK STREQUAL "sums")
    # In the form sha256sum -c reads: the packages made, in name order.
    string(REPLACE "," ";" names "${NAME}")
    set(packages "")
    foreach(name IN LISTS names)
        file(GLOB found RELATIVE "${BINARY_DIR}" "${BINARY_DIR}/${name}")
        if(NOT found)
            message(FATAL_ERROR "No package ${BINARY_DIR}/${name} to list in SHA256SUMS")
        endif()
        list(APPEND packages ${found})
    endforeach()
    list(SORT packages)
    set(sums "")
    foreach(name IN LISTS packages)
        file(SHA256 "${BINARY_DIR}/${name}" sum)
        string(APPEND sums "${sum}  ${name}\n")
    endforeach()
    file(WRITE "${BINARY_DIR}/SHA256SUMS" "${sums}")
    message(STATUS "Checksums: ${BINARY_DIR}/SHA256SUMS")

else()
    message(FATAL_ERROR "pack.cmake: PACK is binary, source, deb, zip or sums, not '${PACK}'")
endif()
