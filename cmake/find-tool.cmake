# dialogues_find_tool(VAR NAMES name... [HINTS dir...] PACKAGE package...
#                     WHY text [OR text])
#
# Finds a program, as find_program(VAR ...) does, or stops configuring with a
# message that says what needs it and which package brings it, so that a
# missing tool is named once, the same way, wherever it is looked up:
#
#   WHY  what the tool is needed for, as a sentence's subject and verb:
#        "The tests use strace to make reads and writes fail"
#   OR   what else the user can do, such as another option or preset.
function(dialogues_find_tool var)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "WHY;OR" "NAMES;HINTS;PACKAGE")
    if(NOT arg_NAMES OR NOT arg_PACKAGE OR NOT arg_WHY)
        message(FATAL_ERROR "dialogues_find_tool(${var}) needs NAMES, PACKAGE and WHY")
    endif()
    find_program(${var} NAMES ${arg_NAMES} HINTS ${arg_HINTS})
    if(NOT ${var})
        list(JOIN arg_NAMES " or " names)
        list(JOIN arg_PACKAGE " " packages)
        set(otherwise "")
        if(arg_OR)
            set(otherwise "; or ${arg_OR}")
        endif()
        message(FATAL_ERROR "${arg_WHY}, and ${names} was not found. Install it (Debian and "
            "Ubuntu: apt-get install ${packages}), or set ${var} to its path${otherwise}.")
    endif()
endfunction()
