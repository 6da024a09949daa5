# Run by cpack (CPACK_POST_BUILD_SCRIPTS) after each package it makes, before
# cpack-checksums.cmake: packs each new tarball and ZIP again, from the same
# staged files, with the same members, in name order.
#
# cpack adds a directory's files in the order the file system lists them:
# hash order on ext4, with a seed of each file system's own, and newest first
# on tmpfs. The same source then packs to other bytes on another machine. It
# also writes the packager's own user and group into the archives, and the
# ZIP's DOS time stamps in the packager's time zone.
#
# The tarballs: GNU tar, given the members one by one, owned by root (0/0),
# stamped SOURCE_DATE_EPOCH, then gzip -9n, which writes no name or time.
# The ZIP: Info-ZIP's zip -X, which writes no user or group, given the
# members one by one, stamped SOURCE_DATE_EPOCH in UTC. (CMake's own writers
# add a directory whole, in the file system's order, and the user who owns
# the files.) Modes are the staged files' own, as cpack packed them
# (cpack-permissions.cmake).
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${epoch}', not a time in seconds (cpack-project.cmake sets it)")
endif()
# The members' names start from the folder above the package's own top folder,
# or from inside it where the package has none.
if(DEFINED CPACK_INCLUDE_TOPLEVEL_DIRECTORY AND NOT CPACK_INCLUDE_TOPLEVEL_DIRECTORY)
    set(base "${CPACK_TEMPORARY_DIRECTORY}")
else()
    set(base "${CPACK_TOPLEVEL_DIRECTORY}")
endif()

function(dialogues_members archive out)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${archive}"
        OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Cannot list ${archive}")
    endif()
    string(REGEX REPLACE "\n$" "" listing "${listing}")
    string(REPLACE "\n" ";" listing "${listing}")
    list(SORT listing)
    set(${out} "${listing}" PARENT_SCOPE)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.tar\\.gz$")
        set(zip OFF)
    elseif(package MATCHES "\\.zip$")
        set(zip ON)
    else()
        continue()
    endif()
    dialogues_members("${package}" members)
    list(JOIN members "\n" lines)
    file(WRITE "${package}.members" "${lines}\n")
    set(sorted "${package}.sorted")
    file(REMOVE "${sorted}")

    if(zip)
        # zip takes each member's time from the file, and writes it as
        # local time: in UTC, the same everywhere.
        execute_process(COMMAND touch -h -d @${epoch} -- ${members}
            WORKING_DIRECTORY "${base}" RESULT_VARIABLE failed)
        if(NOT failed)
            execute_process(
                COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC
                    "${CPACK_DIALOGUES_ZIP}" -X -y -q -9 "${sorted}" -@
                INPUT_FILE "${package}.members"
                WORKING_DIRECTORY "${base}"
                RESULT_VARIABLE failed)
        endif()
    else()
        execute_process(
            COMMAND "${CPACK_DIALOGUES_TAR}" -C "${base}" --create --file=-
                --format=gnu --owner=root:0 --group=root:0 "--mtime=@${epoch}"
                --no-recursion --verbatim-files-from "--files-from=${package}.members"
            COMMAND "${CPACK_DIALOGUES_GZIP}" -9n
            OUTPUT_FILE "${sorted}"
            RESULTS_VARIABLE results)
        set(failed OFF)
        foreach(result IN LISTS results)
            if(NOT result EQUAL 0)
                set(failed ON)
            endif()
        endforeach()
    endif()
    if(failed)
        message(FATAL_ERROR "Could not pack ${package} again in name order")
    endif()

    # The same members as cpack packed: else the staged files are not where
    # this script looked for them.
    dialogues_members("${sorted}" packed)
    if(NOT packed STREQUAL members)
        message(FATAL_ERROR "${package} packed again does not hold the members cpack gave it, from ${base}")
    endif()
    file(RENAME "${sorted}" "${package}")
    file(REMOVE "${package}.members")
    message(STATUS "Members in name order: ${package}")
endforeach()
