# The version a build names, in every page and file it makes: the one that
# packaging/version works out, as the release and everything else ask it.
# The release commit is its plain X.Y.Z, any other commit X.Y.Z+gitN.HASH,
# either with +uncommitted where tracked files have changes not committed,
# and a source tarball what its changelog says. A tree whose history cannot
# tell (a shallow clone, a forge's download) is X.Y.Z+unknown, said at
# configure, and never taken for the release. A distribution's package,
# whose changelog is its own, takes the version that debian/changelog's
# top entry names (DIALOGUES_VERSION_FROM_CHANGELOG).
option(DIALOGUES_VERSION_FROM_CHANGELOG
    "Name the version of debian/changelog's top entry, as a distribution's package does" OFF)

function(dialogues_version out)
    set(versioning sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/version)
    set(changelog ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../debian/changelog)
    execute_process(COMMAND ${versioning} --changelog ${changelog} --upstream
        OUTPUT_VARIABLE upstream ERROR_VARIABLE error RESULT_VARIABLE status
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${error}")
    endif()
    if(DIALOGUES_VERSION_FROM_CHANGELOG)
        set(${out} ${upstream} PARENT_SCOPE)
        return()
    endif()
    execute_process(COMMAND ${versioning} --dirty
        OUTPUT_VARIABLE version ERROR_VARIABLE error RESULT_VARIABLE status
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        string(REGEX REPLACE "\\+.*" "" upstream "${upstream}")
        set(version ${upstream}+unknown)
        string(STRIP "${error}" error)
        if(NOT CMAKE_SCRIPT_MODE_FILE)
            message(STATUS "This build names itself ${version}, as no release: ${error}")
        endif()
    endif()
    set(${out} ${version} PARENT_SCOPE)
    if(CMAKE_SCRIPT_MODE_FILE)
        return()
    endif()
    # A commit or a checkout since configuring changes the version, and
    # each one writes the reflog of HEAD: CMake configures again after it.
    execute_process(COMMAND git -C ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.. rev-parse --path-format=absolute
            --git-path logs/HEAD
        OUTPUT_VARIABLE reflog RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(status EQUAL 0 AND EXISTS "${reflog}")
        set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${reflog})
    endif()
endfunction()
