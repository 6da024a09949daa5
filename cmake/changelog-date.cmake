# What a release is, read from the top entry of debian/changelog, the one
# place that says it, so that CMake, the packages and dpkg-buildpackage agree.
#
# The version: the one in parentheses on the entry's first line. A native
# package's, so with no Debian revision.
function(dialogues_changelog_version changelog out)
    file(STRINGS ${changelog} top LIMIT_COUNT 1)
    if(NOT top MATCHES "^dialogues \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
        message(FATAL_ERROR "${changelog}: the top entry names no version of the form "
            "\"dialogues (1.0.2) unstable; urgency=medium\": \"${top}\"")
    endif()
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# The time stamp Debian's tools give a package: the date on the trailer line
# ( -- NAME <MAIL>  DATE) of a changelog's top entry, in RFC 5322 form, as
# seconds since 1970. Converted here rather than by date(1) or
# dpkg-parsechangelog, which not every preset's machine has.
function(dialogues_changelog_date changelog out)
    file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
    set(day "([0-9]?[0-9])")
    set(month "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)")
    set(time "([0-9][0-9]):([0-9][0-9]):([0-9][0-9])")
    if(NOT trailer MATCHES
            "^ -- [^<]+ <[^>]+>  [A-Z][a-z][a-z], ${day} ${month} ([0-9][0-9][0-9][0-9]) ${time} ([+-])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "${changelog}: the top entry's trailer line gives no date in the form "
            "\"Tue, 22 Dec 2026 18:00:00 +0000\": \"${trailer}\"")
    endif()
    foreach(n RANGE 1 9)
        set(date_${n} ${CMAKE_MATCH_${n}})
    endforeach()
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${date_2} m)
    math(EXPR m "${m} + 1")
    set(y ${date_3})
    # Days since 1970-01-01 in the proleptic Gregorian calendar, the years
    # counted from March so that a leap day ends its year.
    if(m LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR year_of_era "${y} - ${era} * 400")
    math(EXPR day_of_year "(153 * ((${m} + 9) % 12) + 2) / 5 + ${date_1} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR seconds
        "(${era} * 146097 + ${day_of_era} - 719468) * 86400
         + ${date_4} * 3600 + ${date_5} * 60 + ${date_6}
         - (${date_7}1) * (${date_8} * 3600 + ${date_9} * 60)")
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()
