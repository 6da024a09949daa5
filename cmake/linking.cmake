# How the programs are compiled and linked, as the interface library
# dialogues_program (the benchmark's floors are built the same way).
#
# Hardened, as a distribution builds the programs that read outside input:
# position-independent, full RELRO with immediate binding, a non-executable
# stack, stack protector and stack-clash probes, CET marks on x86, and
# fortified C library calls in optimised builds. Where the packager's own
# flags already choose one of these, theirs stand and ours are left out:
# their flags come first on the command line, where ours would override them.
#
# Static where the toolchain links it: a static program starts without
# loading the shared C++ runtime, which costs far more than the program's own
# work. Hardened, that is -static-pie, checked by building and running a
# probe; without it the programs are ordinary PIEs.
add_library(dialogues_program INTERFACE)

include(CheckCompilerFlag)
include(CheckLinkerFlag)
include(CheckCXXSourceCompiles)
include(CheckCXXSourceRuns)
set(probe [[
    #include <iostream>
    int main() { std::cout << 1 << std::endl; }
]])

set(harden OFF)
if(DIALOGUES_HARDEN AND NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(harden ON)
endif()

# Every flag is tried before it is used: "GNU|Clang" also matches AppleClang,
# whose linker has no -z options, and a compiler may lack any one of these.
# A flag the toolchain does not take is left out, and said so once.
# Sets takes to whether the toolchain takes the flag.
set(harden_left_out "")
function(dialogues_try kind flag)
    string(MAKE_C_IDENTIFIER "DIALOGUES_TAKES${flag}" result)
    set(CMAKE_REQUIRED_QUIET ON)
    if(kind STREQUAL "compile")
        check_compiler_flag(CXX "${flag}" ${result})
    else()
        check_linker_flag(CXX "${flag}" ${result})
    endif()
    set(takes ${${result}} PARENT_SCOPE)
    if(NOT ${result})
        set(harden_left_out ${harden_left_out} ${flag} PARENT_SCOPE)
    endif()
endfunction()

# Tried only where the packager's flags leave it to us.
set(harden_link "")
macro(dialogues_harden kind pattern flag)
    if(NOT packager_flags MATCHES "${pattern}")
        dialogues_try(${kind} ${flag})
        if(takes)
            cmake_language(CALL target_${kind}_options dialogues_program INTERFACE ${flag})
            if("${kind}" STREQUAL "link")
                list(APPEND harden_link ${flag})
            endif()
        endif()
    endif()
endmacro()

set(pie OFF)
if(harden)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    set(packager_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}} ${CMAKE_EXE_LINKER_FLAGS}")
    # Position independence is ours whatever the packager chose; -pie goes on
    # with the linking below, where -static-pie may take its place.
    dialogues_try(compile -fPIE)
    if(takes)
        target_compile_options(dialogues_program INTERFACE -fPIE)
        set(CMAKE_REQUIRED_FLAGS -fPIE)
        dialogues_try(link -pie)
        unset(CMAKE_REQUIRED_FLAGS)
        set(pie ${takes})
    endif()
    dialogues_harden(compile "stack-protector" -fstack-protector-strong)
    dialogues_harden(compile "stack-clash-protection" -fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|amd64|i.86")
        dialogues_harden(compile "cf-protection" -fcf-protection)
    endif()
    if(NOT DIALOGUES_SANITIZE AND NOT packager_flags MATCHES "_FORTIFY_SOURCE")
        # Not tried: every compiler takes a -D, and a C library that knows no
        # level 3 takes the highest it knows. -U first: some compilers define
        # a level of their own. At -O0 the C library would ignore it.
        target_compile_options(dialogues_program INTERFACE
            $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3>)
    endif()
    dialogues_harden(link "relro" -Wl,-z,relro)
    dialogues_harden(link "z,now|z,lazy" -Wl,-z,now)
    dialogues_harden(link "execstack" -Wl,-z,noexecstack)
    if(harden_left_out)
        list(JOIN harden_left_out " " harden_left_out)
        message(STATUS "Hardening flags this toolchain does not take, left out: ${harden_left_out}")
    endif()
endif()

set(link "")
if(pie)
    set(link -pie)
endif()
if(DIALOGUES_STATIC AND NOT DIALOGUES_SANITIZE)
    if(pie)
        # Tried with the hardening flags taken above, as the programs link.
        set(CMAKE_REQUIRED_FLAGS -fPIE)
        set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie ${harden_link} -Wl,--gc-sections)
        if(CMAKE_CROSSCOMPILING)
            check_cxx_source_compiles("${probe}" DIALOGUES_CAN_LINK_STATIC_PIE)
        else()
            check_cxx_source_runs("${probe}" DIALOGUES_CAN_LINK_STATIC_PIE)
        endif()
        if(DIALOGUES_CAN_LINK_STATIC_PIE)
            # A static-pie relocates itself as it starts: packed relative
            # relocations (binutils 2.38, glibc 2.36) and dropping what nothing
            # uses halve that. Run, since an older C library would not apply them.
            set(link -static-pie -Wl,--gc-sections)
            list(APPEND CMAKE_REQUIRED_LINK_OPTIONS -Wl,-z,pack-relative-relocs)
            if(NOT CMAKE_CROSSCOMPILING)
                check_cxx_source_runs("${probe}" DIALOGUES_CAN_PACK_RELATIVE_RELOCS)
                if(DIALOGUES_CAN_PACK_RELATIVE_RELOCS)
                    list(APPEND link -Wl,-z,pack-relative-relocs)
                endif()
            endif()
        else()
            message(STATUS "Static-pie linking is not available here; the programs are linked as ordinary PIEs")
        endif()
    else()
        set(CMAKE_REQUIRED_LINK_OPTIONS -static)
        check_cxx_source_compiles("${probe}" DIALOGUES_CAN_LINK_STATIC)
        if(DIALOGUES_CAN_LINK_STATIC)
            set(link -static)
        else()
            message(STATUS "Static linking is not available here; the programs link dynamically")
        endif()
    endif()
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()
target_link_options(dialogues_program INTERFACE ${link})

# A Windows program carries the time it was linked in its header, unless the
# linker is told to leave it 0; without it, the same source links to the same
# bytes at any time.
if(WIN32)
    check_linker_flag(CXX -Wl,--no-insert-timestamp DIALOGUES_CAN_LINK_WITHOUT_TIMESTAMP)
    if(DIALOGUES_CAN_LINK_WITHOUT_TIMESTAMP)
        target_link_options(dialogues_program INTERFACE -Wl,--no-insert-timestamp)
    else()
        message(STATUS "The linker takes no --no-insert-timestamp; the programs carry the time they were linked")
    endif()
endif()
