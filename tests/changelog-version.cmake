# The version and the date that packaging/version reads from the top entry
# of a debian/changelog, for every form of version a packager or the archive
# gives the package, run by ctest as
#
#   cmake -DWORK=FOLDER -P tests/changelog-version.cmake
#
# Each case writes a changelog of its own into WORK and asks packaging/version
# for its version (--upstream) and its date (--date), as configuring and the
# release do.
cmake_minimum_required(VERSION 3.25)
get_filename_component(source "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

if(NOT WORK)
    message(FATAL_ERROR "usage: cmake -DWORK=FOLDER -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

# A row: the Debian version, then the upstream version that the programs,
# their pages and the packages' names carry, or "refused".
set(versions
    "1.1.0 1.1.0"
    "1.1.0-1 1.1.0"
    "1.1.0-0ubuntu1 1.1.0"
    "1.1.0-1+b1 1.1.0"
    "1.1.0-1.1 1.1.0"
    "1.1.0+b1 1.1.0"
    "1.1.0+nmu1 1.1.0"
    "1.1.0~bpo12+1 1.1.0"
    "1.1.0-1~bpo12+1 1.1.0"
    "1.1.0+deb12u1 1.1.0"
    "1.1.0ubuntu1 1.1.0"
    "1.1.0+dfsg-2 1.1.0"
    "2:1.1.0 1.1.0"
    "2:1.1.0-3 1.1.0"
    "10.20.30 10.20.30"
    "1.2.0+uncommitted 1.2.0+uncommitted"
    "1.2.0+git3.1a2b3c4 1.2.0+git3.1a2b3c4"
    "1.2.0+git12.1a2b3c4 1.2.0+git12.1a2b3c4"
    "1.2.0+git0.1a2b3c4+uncommitted 1.2.0+git0.1a2b3c4+uncommitted"
    "1.2.0+git3.1a2b3c4+uncommitted 1.2.0+git3.1a2b3c4+uncommitted"
    "1.2.0+git3.1a2b3c4+b1 1.2.0+git3.1a2b3c4"
    "1.2.0+git3.1a2b3c4-1 1.2.0+git3.1a2b3c4"
    "1.2.0+git3.1a2b3c4~bpo12+1 1.2.0+git3.1a2b3c4"
    "1.2.0+uncommitted+b1 1.2.0+uncommitted"
    "1.2.0+uncommittedbuild1 1.2.0+uncommitted"
    "1.2.0+git3.1a2b3c4ubuntu1 1.2.0+git3.1a2b3c4"
    "1.2.0+git3.1a2b3c4+uncommittedbuild1 1.2.0+git3.1a2b3c4+uncommitted"
    "1.2.0+git3.1a2b3c 1.2.0"
    "1.2.0+git.1a2b3c4 1.2.0"
    "1.2.0+git3..1a2b3c4 1.2.0"
    "1.2.0+git20261225.3.1a2b3c4 1.2.0"
    "1.2.0+uncommitted+git3.1a2b3c4 1.2.0+uncommitted"
    "1.1 refused"
    "1.1.0.1 refused"
    "1.1.0-1.1.0 1.1.0"
    "v1.1.0 refused"
    "1:v1.1.0 refused"
    "-1 refused")

set(failed 0)
set(case 0)
# read(HEADER TRAILER OUT_VERSION OUT_DATE OUT_ERROR [OLDER]): the version
# and date read from a changelog whose top entry has that first line and
# that trailer line, and OLDER, an older entry, below it.
function(read header trailer out_version out_date out_error)
    math(EXPR n "${case} + 1")
    set(case ${n} PARENT_SCOPE)
    set(file "${WORK}/changelog-${n}")
    file(WRITE "${file}" "${header}\n\n  * A change.\n\n${trailer}\n${ARGN}")
    set(version refused)
    set(date "")
    execute_process(COMMAND sh ${source}/packaging/version --changelog ${file} --upstream
        OUTPUT_VARIABLE read_version ERROR_VARIABLE error RESULT_VARIABLE status
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND sh ${source}/packaging/version --changelog ${file} --date
        OUTPUT_VARIABLE read_date ERROR_VARIABLE date_error RESULT_VARIABLE date_status
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(APPEND error "${date_error}")
    if(status EQUAL 0 AND date_status EQUAL 0)
        set(version "${read_version}")
        set(date "${read_date}")
    endif()
    set(${out_version} "${version}" PARENT_SCOPE)
    set(${out_date} "${date}" PARENT_SCOPE)
    set(${out_error} "${error}" PARENT_SCOPE)
endfunction()

# names(TEXT WHAT OUT): whether an error TEXT names WHAT, read with its
# lines unwrapped, as CMake wraps a message's.
function(names text what out)
    string(REGEX REPLACE "[ \n]+" " " text "${text}")
    string(FIND "${text}" "${what}" at)
    if(at EQUAL -1)
        set(${out} FALSE PARENT_SCOPE)
    else()
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(trailer " -- the dialogues authors <dialogues@example.org>  Fri, 25 Dec 2026 00:00:00 +0000")
foreach(row IN LISTS versions)
    string(REPLACE " " ";" row "${row}")
    list(GET row 0 debian)
    list(GET row 1 expected)
    read("dialogues (${debian}) unstable; urgency=medium" "${trailer}" version date error)
    names("${error}" "${debian}" named)
    if(NOT version STREQUAL expected)
        message(SEND_ERROR "Debian version ${debian}: read as ${version}, not ${expected}\n${error}")
        set(failed 1)
    elseif(expected STREQUAL "refused" AND NOT named)
        message(SEND_ERROR "Debian version ${debian}: refused without naming it:\n${error}")
        set(failed 1)
    endif()
endforeach()

# A row: the top entry's version and distribution, "binNMU" where it is one
# (binary-only=yes on its first line), its trailer's date, and the seconds
# since 1970 read from it, as dpkg-parsechangelog -STimestamp gives them,
# or "refused". Each has the release's entry below it, whose date must not
# be the one read.
set(release "dialogues (1.1.0) unstable; urgency=medium\n\n  * A release.\n\n${trailer}\n")
set(dates
    "1.1.0+b1 unstable binNMU|Sat, 2 Jan 2027 13:45:07 +0100|1798893907"
    "1.1.0+b1 bookworm binNMU|Sat, 02 Jan 2027 12:45:07 +0000|1798893907"
    "1.1.0-1 unstable|Fri, 25 Dec 2026 00:00:00 +0000|1798156800"
    "1.1.0~bpo12+1 bookworm-backports|Sat, 2 Jan 2027 13:45:07 +0100|1798893907"
    "1.1.0+b1 unstable binNMU|2 Jan 2027|refused"
    "1.1.0+b1 unstable binNMU|Sat, 32 Jan 2027 13:45:07 +0100|refused")
foreach(row IN LISTS dates)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 entry)
    list(GET row 1 when)
    list(GET row 2 expected)
    string(REPLACE " " ";" entry "${entry}")
    list(GET entry 0 debian)
    list(GET entry 1 distribution)
    set(header "dialogues (${debian}) ${distribution}; urgency=medium")
    if("binNMU" IN_LIST entry)
        string(APPEND header ", binary-only=yes")
    endif()
    read("${header}" " -- A Builder <builder@example.org>  ${when}" version seconds error "\n${release}")
    names("${error}" "${when}" named)
    if(expected STREQUAL "refused")
        if(NOT version STREQUAL "refused" OR NOT named)
            message(SEND_ERROR "\"${header}\", dated ${when}: read as ${seconds}, not refused naming the date\n${error}")
            set(failed 1)
        endif()
    elseif(NOT seconds STREQUAL expected)
        message(SEND_ERROR "\"${header}\", dated ${when}: read as ${seconds}, not ${expected}\n${error}")
        set(failed 1)
    endif()
endforeach()

list(LENGTH versions nversions)
list(LENGTH dates ndates)
if(failed)
    message(FATAL_ERROR "packaging/version misreads a changelog above")
endif()
message(STATUS "packaging/version reads each of ${nversions} versions and ${ndates} dates as it should")
