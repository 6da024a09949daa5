# The programs are installed stripped of all symbols but __stack_chk_fail, by
# which checksec and the like see that they carry stack canaries: in a static
# program no other table names it. (CMake's own --strip would take that one
# too, and is not needed.)
#
# A distribution's packaging strips them itself, keeping the symbols in a
# package of their own, and configures with -DDIALOGUES_STRIP=OFF.
option(DIALOGUES_STRIP "Strip the installed programs of all symbols but __stack_chk_fail" ON)
if(NOT DIALOGUES_STRIP)
    return()
endif()
install(CODE "
    include(\"${CMAKE_CURRENT_LIST_DIR}/install-dir.cmake\")
    dialogues_install_dir(\"${CMAKE_INSTALL_BINDIR}\" dialogues_dir)
    set(dialogues_programs \"${DIALOGUES_PROGRAMS}\")
    set(dialogues_suffix \"${CMAKE_EXECUTABLE_SUFFIX}\")
    set(dialogues_strip \"${CMAKE_STRIP}\")
")
install(CODE [[
    foreach(program IN LISTS dialogues_programs)
        message(STATUS "Stripping: ${dialogues_dir}/${program}${dialogues_suffix}")
        execute_process(COMMAND "${dialogues_strip}" --strip-all --keep-symbol=__stack_chk_fail
            "${dialogues_dir}/${program}${dialogues_suffix}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
]])
