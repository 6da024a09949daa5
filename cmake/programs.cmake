# dialogues_programs(NAME [READS] [TWIN OTHER] NAME ...)
#
# Reads the one list of the programs: each one's name, READS where it reads
# standard input, and TWIN OTHER where its dialogue is OTHER's, byte for byte,
# so that it shares OTHER's manual page, row in the tests' table of the
# dialogues, benchmark floor and fuzz seeds. Sets
#
#   DIALOGUES_PROGRAMS         the names, in the list's order
#   DIALOGUES_READERS          those that read
#   DIALOGUES_TWIN_<NAME>      the twin of each, or empty
#
# and writes programs.txt in the build folder for the scripts: a line per
# program, "NAME READS TWIN", READS being "reads" or "-" and TWIN a name or
# "-".
function(dialogues_programs)
    set(programs "")
    set(readers "")
    set(program "")
    set(expect "")
    foreach(word IN LISTS ARGN)
        if(expect STREQUAL "twin")
            set(twin_${program} ${word})
            set(expect "")
        elseif(word STREQUAL "READS" AND program)
            list(APPEND readers ${program})
        elseif(word STREQUAL "TWIN" AND program)
            set(expect "twin")
        elseif(word MATCHES "^[a-z][a-z0-9_]*$")
            if(word IN_LIST programs)
                message(FATAL_ERROR "dialogues_programs: ${word} is listed twice")
            endif()
            set(program ${word})
            set(twin_${program} "")
            list(APPEND programs ${program})
        else()
            message(FATAL_ERROR "dialogues_programs: \"${word}\" is neither a program's name "
                "(lower-case letters, digits, _) nor READS or TWIN after one")
        endif()
    endforeach()
    if(expect)
        message(FATAL_ERROR "dialogues_programs: TWIN after ${program} names no program")
    endif()

    set(lines "")
    foreach(program IN LISTS programs)
        set(twin ${twin_${program}})
        if(twin)
            if(NOT twin IN_LIST programs OR twin STREQUAL program)
                message(FATAL_ERROR "dialogues_programs: ${program}'s twin ${twin} is not another listed program")
            endif()
            if(twin_${twin})
                message(FATAL_ERROR "dialogues_programs: ${program}'s twin ${twin} has a twin of its own, ${twin_${twin}}")
            endif()
            if((program IN_LIST readers) AND NOT (twin IN_LIST readers) OR
               (twin IN_LIST readers) AND NOT (program IN_LIST readers))
                message(FATAL_ERROR "dialogues_programs: ${program} and its twin ${twin} do not both read, or both not")
            endif()
        endif()
        set(DIALOGUES_TWIN_${program} "${twin}" PARENT_SCOPE)
        set(reads -)
        if(program IN_LIST readers)
            set(reads reads)
        endif()
        if(NOT twin)
            set(twin -)
        endif()
        string(APPEND lines "${program} ${reads} ${twin}\n")
    endforeach()
    set(DIALOGUES_PROGRAMS ${programs} PARENT_SCOPE)
    set(DIALOGUES_READERS ${readers} PARENT_SCOPE)
    file(CONFIGURE OUTPUT programs.txt CONTENT "${lines}")
endfunction()
