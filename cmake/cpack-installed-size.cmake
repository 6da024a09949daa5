# Run by cpack (CPACK_POST_BUILD_SCRIPTS) after each package it makes, before
# cpack-checksums.cmake: gives a new Debian package the same Installed-Size
# on every file system.
#
# cpack adds up the sizes of the staged entries, directories too, and a
# directory's size is what the file system says: 4096 bytes on ext4, a few
# dozen on tmpfs. Here each directory counts 4096, as on ext4, so that a
# package built there keeps its bytes; only where the figure differs is the
# control member written again, and the package put together again around it,
# every other byte as cpack wrote it.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    set(work "${deb}.size")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}/data" "${work}/control")
    foreach(step "${work};${deb}" "${work}/data;${work}/data.tar.gz" "${work}/control;${work}/control.tar.gz")
        list(GET step 0 dir)
        list(GET step 1 archive)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${archive}"
            WORKING_DIRECTORY "${dir}" RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "Cannot unpack ${archive}")
        endif()
    endforeach()

    # As cpack counts: every entry, a link as what it points to.
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${work}/data/*")
    set(total 0)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
            math(EXPR total "${total} + 4096")
        else()
            file(SIZE "${entry}" size)
            math(EXPR total "${total} + ${size}")
        endif()
    endforeach()
    math(EXPR kib "(${total} + 1023) / 1024")

    file(READ "${work}/control/control" control)
    if(NOT control MATCHES "\nInstalled-Size: ([0-9]+)\n")
        message(FATAL_ERROR "${deb}: its control file has no Installed-Size")
    endif()
    if(CMAKE_MATCH_1 EQUAL kib)
        file(REMOVE_RECURSE "${work}")
        continue()
    endif()
    message(STATUS "Installed-Size: ${CMAKE_MATCH_1} KiB as this file system counts, ${kib} KiB as ext4 does")
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
    file(WRITE "${work}/control/control" "${control}")
    # The members and their order as cpack writes them.
    file(CHMOD "${work}/control/md5sums" "${work}/control/control"
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    # Stamped SOURCE_DATE_EPOCH, as cpack stamps it, from the environment.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E tar czf ../control.tar.gz --format=gnutar
            ./md5sums ./control
        WORKING_DIRECTORY "${work}/control" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Cannot pack ${work}/control.tar.gz")
    endif()

    # The package is an ar archive: its signature, then each member as a
    # 60-byte header of text and its bytes, padded to an even length. The
    # headers are taken from cpack's, the new member's with its new size.
    file(READ "${deb}" head LIMIT 72)
    file(READ "${deb}" control_header OFFSET 72 LIMIT 60)
    if(NOT head MATCHES "^!<arch>\ndebian-binary +[^\n]*`\n2\\.0\n$"
            OR NOT control_header MATCHES "^control\\.tar\\.gz ")
        message(FATAL_ERROR "${deb} is not laid out as cpack writes a Debian package")
    endif()
    string(SUBSTRING "${control_header}" 48 10 old_size)
    string(STRIP "${old_size}" old_size)
    math(EXPR data_at "72 + 60 + ${old_size} + ${old_size} % 2")
    file(READ "${deb}" data_header OFFSET ${data_at} LIMIT 60)
    string(SUBSTRING "${data_header}" 48 10 data_size)
    string(STRIP "${data_size}" data_size)
    file(SIZE "${deb}" deb_size)
    math(EXPR expected "${data_at} + 60 + ${data_size} + ${data_size} % 2")
    if(NOT data_header MATCHES "^data\\.tar\\.gz " OR NOT deb_size EQUAL expected)
        message(FATAL_ERROR "${deb} is not laid out as cpack writes a Debian package")
    endif()

    file(SIZE "${work}/control.tar.gz" new_size)
    string(SUBSTRING "${control_header}" 0 48 before)
    string(SUBSTRING "${control_header}" 58 2 after)
    string(LENGTH "${new_size}" length)
    math(EXPR spaces "10 - ${length}")
    string(REPEAT " " ${spaces} padding)
    set(parts "${work}/head")
    file(WRITE "${work}/head" "${head}${before}${new_size}${padding}${after}")
    list(APPEND parts "${work}/control.tar.gz")
    if(new_size MATCHES "[13579]$")
        file(WRITE "${work}/pad1" "\n")
        list(APPEND parts "${work}/pad1")
    endif()
    file(WRITE "${work}/data_header" "${data_header}")
    list(APPEND parts "${work}/data_header" "${work}/data.tar.gz")
    if(data_size MATCHES "[13579]$")
        file(WRITE "${work}/pad2" "\n")
        list(APPEND parts "${work}/pad2")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E cat ${parts}
        OUTPUT_FILE "${work}/new.deb" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Cannot put ${deb} together again")
    endif()
    file(RENAME "${work}/new.deb" "${deb}")
    file(REMOVE_RECURSE "${work}")
endforeach()
