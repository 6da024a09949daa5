# dialogues_programs(NAME [READS] [KEEPS N] [TWIN OTHER] NAME ...)
#
# Reads the one list of the programs: each one's name, READS where it reads
# standard input, KEEPS N where it reads words and keeps at most N bytes of
# each, and TWIN OTHER where its dialogue is OTHER's, byte for byte, so that
# it shares OTHER's manual page, row in the tests' table of the dialogues,
# word limit, typical dialogue in the benchmark and fuzz seeds. Sets
#
#   DIALOGUES_PROGRAMS         the names, in the list's order
#   DIALOGUES_READERS          those that read
#   DIALOGUES_TWIN_<NAME>      the twin of each, or empty
#   DIALOGUES_KEEPS_<NAME>     the word limit of each (its twin's), or empty
#
# and writes programs.txt in the build folder for the scripts: a line per
# program, "NAME READS TWIN KEEPS", READS being "reads" or "-", TWIN a name
# or "-", and KEEPS a number or "-".
function(dialogues_programs)
    set(programs "")
    set(readers "")
    set(program "")
    set(expect "")
    foreach(word IN LISTS ARGN)
        if(expect STREQUAL "twin")
            set(twin_${program} ${word})
            set(expect "")
        elseif(expect STREQUAL "keeps")
            if(NOT word MATCHES "^[1-9][0-9]*$")
                message(FATAL_ERROR "dialogues_programs: KEEPS after ${program} takes a number of bytes, not \"${word}\"")
            endif()
            set(keeps_${program} ${word})
            set(expect "")
        elseif(word STREQUAL "KEEPS" AND program)
            set(expect "keeps")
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
            set(keeps_${program} "")
            list(APPEND programs ${program})
        else()
            message(FATAL_ERROR "dialogues_programs: \"${word}\" is neither a program's name "
                "(lower-case letters, digits, _) nor READS, KEEPS or TWIN after one")
        endif()
    endforeach()
    if(expect)
        string(TOUPPER "${expect}" word)
        message(FATAL_ERROR "dialogues_programs: ${word} after ${program} names nothing")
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
            if(keeps_${program})
                message(FATAL_ERROR "dialogues_programs: ${program} keeps its twin's word limit, and names none of its own")
            endif()
            set(keeps_${program} ${keeps_${twin}})
        endif()
        set(DIALOGUES_KEEPS_${program} "${keeps_${program}}" PARENT_SCOPE)
        set(DIALOGUES_TWIN_${program} "${twin}" PARENT_SCOPE)
        set(reads -)
        if(program IN_LIST readers)
            set(reads reads)
        endif()
        if(NOT twin)
            set(twin -)
        endif()
        set(keeps ${keeps_${program}})
        if(NOT keeps)
            set(keeps -)
        endif()
        string(APPEND lines "${program} ${reads} ${twin} ${keeps}\n")
    endforeach()
    set(DIALOGUES_PROGRAMS ${programs} PARENT_SCOPE)
    set(DIALOGUES_READERS ${readers} PARENT_SCOPE)
    file(CONFIGURE OUTPUT programs.txt CONTENT "${lines}")
endfunction()
