# How the programs are compiled and linked, as the interface library
# dialogues_program (bench/run's empty program is built the same way).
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
    # Position independence is ours whatever the packager chose, through
    # CMake's own: -fPIE on the objects of the programs and the tests (-fPIC
    # in the tests' library), and -pie on their links, where the linker
    # takes it. -static-pie may take its place below.
    include(CheckPIESupported)
    check_pie_supported(OUTPUT_VARIABLE pie_output LANGUAGES CXX)
    if(CMAKE_CXX_LINK_PIE_SUPPORTED)
        set_property(TARGET dialogues_settings dialogues_program PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
        set(pie ON)
    else()
        list(APPEND harden_left_out -pie)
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
if(DIALOGUES_STATIC AND NOT DIALOGUES_SANITIZE)
    # A probe that links is run too where it can be, here or under the
    # cross build's emulator, since a C library can lack what the linker
    # asked of it.
    set(can_run ON)
    if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(can_run OFF)
    endif()
    if(pie)
        # Tried with the hardening flags taken above, as the programs link.
        set(CMAKE_REQUIRED_FLAGS -fPIE)
        set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie ${harden_link} -Wl,--gc-sections)
        if(can_run)
            check_cxx_source_runs("${probe}" DIALOGUES_CAN_LINK_STATIC_PIE)
        else()
            check_cxx_source_compiles("${probe}" DIALOGUES_CAN_LINK_STATIC_PIE)
        endif()
        if(DIALOGUES_CAN_LINK_STATIC_PIE)
            # Among the libraries, after the -pie that CMake puts among the
            # link options: GCC takes the last of -pie and -static-pie.
            target_link_libraries(dialogues_program INTERFACE -static-pie)
            # A static-pie relocates itself as it starts: packed relative
            # relocations (binutils 2.38, glibc 2.36) and dropping what nothing
            # uses halve that. Run, since an older C library would not apply
            # them; and a linker's warning fails the probe, since a linker
            # that has them for some processors only (binutils 2.40's has
            # none for aarch64) leaves them out with one. It is made fatal
            # first, as the linker warns of an option as it reads it.
            set(link -Wl,--gc-sections)
            list(APPEND CMAKE_REQUIRED_LINK_OPTIONS -Wl,--fatal-warnings -Wl,-z,pack-relative-relocs)
            if(can_run)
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

# The debug information names the folders a build ran in, and the build ID
# that every program carries is a sum over it: the same source built in
# another folder would give other bytes. So the programs and the tests name
# the source folder ".", and a build folder outside it "build", in every
# build. dpkg-buildflags maps the package's folder too, but not when its path
# holds a character outside the few it trusts, such as a space, an @ or a
# letter not in ASCII; and where both map, ours, later on the line, are the
# ones the compiler takes.
check_compiler_flag(CXX -ffile-prefix-map=old=new DIALOGUES_TAKES_FILE_PREFIX_MAP)
if(DIALOGUES_TAKES_FILE_PREFIX_MAP)
    # The source folder last, so that it is the one taken for a build folder
    # inside it, or for a source folder inside the build folder.
    target_compile_options(dialogues_settings INTERFACE
        "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build" "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
else()
    message(STATUS "The compiler takes no -ffile-prefix-map: its debug information names the folders it built in")
endif()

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
