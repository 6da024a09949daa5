# What a release is, read from the top entry of debian/changelog, the one
# place that says it, so that CMake, the packages and dpkg-buildpackage agree.
#
# The version: the one in parentheses on the entry's first line. A native
# package's, so with no Debian revision; three numbers, and after a + a word
# where the packages are a try of work not committed (packaging/release writes them).
function(dialogues_changelog_version changelog out)
    file(STRINGS ${changelog} top LIMIT_COUNT 1)
    if(NOT top MATCHES "^dialogues \\(([0-9]+\\.[0-9]+\\.[0-9]+(\\+[a-z0-9.]+)*)\\) ")
        message(FATAL_ERROR "${changelog}: the top entry names no version of the form "
            "\"dialogues (1.1.0) unstable; urgency=medium\": \"${top}\"")
    endif()
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# The time stamp Debian's tools give a package: the date on the trailer line
# ( -- NAME <MAIL>  DATE) of a changelog's top entry, in RFC 5322 form, as
# seconds since 1970, which GNU date reads. Only the packages need it, so
# only a build that packs them needs date (dialogues_find_tool, from
# find-tool.cmake).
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
