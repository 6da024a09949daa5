# What a release is, read from the top entry of debian/changelog, the one
# place that says it, so that CMake, the packages and dpkg-buildpackage agree.
#
# The version: the upstream one, taken from the one in parentheses on the
# entry's first line as Debian reads a version, [EPOCH:]UPSTREAM[-REVISION],
# so that every version a packager or the archive gives the package builds:
# a revision (1.1.0-1), a binNMU (1.1.0+b1), an NMU (1.1.0+nmu1), a
# backport (1.1.0~bpo12+1), a stable update (1.1.0+deb12u1) or a
# distribution's own (1.1.0ubuntu1), each with or without an epoch. Of
# UPSTREAM it is the three numbers it begins with and the marks that the
# package workflow adds after them, where they follow there:
# +gitYYYYMMDD.N.HASH for a commit other than the release's, and then
# +uncommitted for a try of work not committed. Whatever else follows the
# numbers is the packager's, and left to the Debian version alone.
function(dialogues_changelog_version changelog out)
    file(STRINGS ${changelog} top LIMIT_COUNT 1)
    set(example "\"dialogues (X.Y.Z) unstable; urgency=medium\"")
    if(NOT top MATCHES "^dialogues \\(([^() ]+)\\) ")
        message(FATAL_ERROR "${changelog}: the top entry names no version of the form "
            "${example}: \"${top}\"")
    endif()
    set(debian ${CMAKE_MATCH_1})
    # No epoch; the revision is what follows the last hyphen, and a version
    # with none is a native package's.
    string(REGEX REPLACE "^[0-9]+:" "" upstream "${debian}")
    string(REGEX REPLACE "-[A-Za-z0-9.+~]+$" "" upstream "${upstream}")
    if(NOT upstream MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+)(.*)$")
        message(FATAL_ERROR "${changelog}: the top entry's version, ${debian}, does not begin "
            "with three numbers, as in ${example}: \"${top}\"")
    endif()
    set(version ${CMAKE_MATCH_1})
    set(rest "${CMAKE_MATCH_2}")
    # 1.1.0.1 or 1.1.05 would be read as another version than the one meant.
    if(rest MATCHES "^[0-9.]")
        message(FATAL_ERROR "${changelog}: the top entry's version, ${debian}, does not begin "
            "with three numbers alone, as in ${example}: \"${top}\"")
    endif()
    # A mark is taken whole, and whatever follows it is the packager's, even
    # with no + before it: Ubuntu's rebuild of 1.2.0+uncommitted is
    # 1.2.0+uncommittedbuild1.
    foreach(mark "\\+git[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]\\.[0-9]+\\.[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]"
            "\\+uncommitted")
        if(rest MATCHES "^(${mark})(.*)$")
            string(APPEND version "${CMAKE_MATCH_1}")
            set(rest "${CMAKE_MATCH_2}")
        endif()
    endforeach()
    set(${out} ${version} PARENT_SCOPE)
endfunction()

# The time stamp Debian's tools give a package: the date on the trailer line
# ( -- NAME <MAIL>  DATE) of a changelog's top entry, a binNMU's own where
# the top entry is one, as dpkg-buildpackage takes it for SOURCE_DATE_EPOCH:
# in RFC 5322 form, as seconds since 1970, which GNU date reads. Only the
# packages need it, so only a build that packs them needs date
# (dialogues_find_tool, from find-tool.cmake).
function(dialogues_changelog_date changelog out)
    file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
    set(date_form "[A-Z][a-z][a-z], [0-9]?[0-9] [A-Z][a-z][a-z] [0-9][0-9][0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9] [+-][0-9][0-9][0-9][0-9]")
    if(NOT trailer MATCHES "^ -- [^<]+ <[^>]+>  (${date_form})$")
        message(FATAL_ERROR "${changelog}: the top entry's trailer line gives no date in the form "
            "\"Tue, 22 Dec 2026 18:00:00 +0000\": \"${trailer}\"")
    endif()
    set(date ${CMAKE_MATCH_1})
    dialogues_find_tool(DIALOGUES_DATE NAMES date PACKAGE coreutils
        WHY "The packages' time stamps are the date of debian/changelog's top entry, which GNU date converts")
    execute_process(COMMAND ${DIALOGUES_DATE} -d "${date}" +%s
        OUTPUT_VARIABLE seconds ERROR_VARIABLE error RESULT_VARIABLE status
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR NOT seconds MATCHES "^[0-9]+$")
        message(FATAL_ERROR "${changelog}: ${DIALOGUES_DATE} does not read the top entry's date, "
            "\"${date}\": ${error}")
    endif()
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()
