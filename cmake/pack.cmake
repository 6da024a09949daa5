# The release, made by target packages (packaging.cmake) as
#
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DGENERATOR=... -DNATIVE_CXX=...
#         [-DGIT=...] [-DUNCOMMITTED=ON] -DTAR=... (and the other tools'
#         paths, as packaging.cmake finds them) -P pack.cmake
#
# Every package is made from one tree, exported once: the commit's files as
# git archive gives them, or, with no git, the tree that holds SOURCE_DIR
# without its build folders. Each one is built afresh from that tree, in a
# folder of its own under BINARY_DIR/pack/, and written once by the tool made
# for its format: GNU tar and gzip -n for the tarballs, dpkg-buildpackage for
# the Debian package, zip -X for the ZIP. So every package holds what the
# same files build, and a rebuild after the toolchain changed links again.
#
# BINARY_DIR gets the packages, a record of the toolchain that built them
# (dialogues-VERSION.buildinfo) and SHA256SUMS; the whole output of each
# build is in BINARY_DIR/logs/, and this prints each step and each package
# with its checksum.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/find-tool.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/changelog-date.cmake)

set(work "${BINARY_DIR}/pack")
set(logs "${BINARY_DIR}/logs")

function(fresh dir)
    file(REMOVE_RECURSE "${dir}")
    file(MAKE_DIRECTORY "${dir}")
endfunction()

# Says a step, as one line; the steps are counted as they come.
function(say what)
    get_property(step GLOBAL PROPERTY dialogues_step)
    math(EXPR step "${step} + 1")
    set_property(GLOBAL PROPERTY dialogues_step ${step})
    message(STATUS "[${step}] ${what}")
endfunction()

# Runs one command of a build, its output added to the log file named; on a
# failure, the end of that log is shown with where the whole is. The
# caller's make is no parent of it, and neither the caller's DESTDIR nor
# compiler flags reach it: the release is built with the project's own.
function(run log)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "WORKING_DIRECTORY" "ENV;COMMAND")
    if(NOT arg_WORKING_DIRECTORY)
        set(arg_WORKING_DIRECTORY "${work}")
    endif()
    set(part "${log}.part")
    list(JOIN arg_COMMAND " " shown)
    file(APPEND "${log}" "+ ${shown}\n")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL
            --unset=DESTDIR --unset=CFLAGS --unset=CXXFLAGS --unset=CPPFLAGS --unset=LDFLAGS
            "SOURCE_DATE_EPOCH=${epoch}" ${arg_ENV} ${arg_COMMAND}
        WORKING_DIRECTORY "${arg_WORKING_DIRECTORY}"
        OUTPUT_FILE "${part}" ERROR_FILE "${part}"
        RESULT_VARIABLE status)
    file(READ "${part}" output)
    file(APPEND "${log}" "${output}")
    file(REMOVE "${part}")
    if(NOT status EQUAL 0)
        # Its last 40 lines, found by string, since a compiler's message
        # may hold the semicolons that divide a CMake list.
        set(head "${output}")
        set(cut 0)
        foreach(line RANGE 40)
            string(FIND "${head}" "\n" at REVERSE)
            if(at LESS 0)
                set(cut 0)
                break()
            endif()
            string(SUBSTRING "${head}" 0 ${at} head)
            math(EXPR cut "${at} + 1")
        endforeach()
        string(SUBSTRING "${output}" ${cut} -1 tail)
        message("${tail}")
        message(FATAL_ERROR "Failed (${status}): ${shown}\nThe whole output is in ${log}")
    endif()
endfunction()

# Packs dir/top into file: members in name order, owned by root, read by all
# and written by the owner alone, whatever the umask they were made under.
function(pack_tar dir top file)
    execute_process(
        COMMAND "${TAR}" --create --file=- --format=gnu --sort=name
            --owner=0 --group=0 --numeric-owner "--mtime=@${epoch}" --mode=u=rwX,go=rX
            -C "${dir}" "${top}"
        COMMAND "${GZIP}" -9n
        OUTPUT_FILE "${file}.part"
        COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME "${file}.part" "${file}")
endfunction()

# Says a package made, with its checksum, and lists it for SHA256SUMS.
function(made name)
    file(SHA256 "${BINARY_DIR}/${name}" sum)
    message(STATUS "    ${sum}  ${name}")
    set_property(GLOBAL APPEND PROPERTY dialogues_release "${name}")
endfunction()

# Notes a build's compiler and binutils, for the toolchain record.
function(built_with build)
    cached("${build}" CMAKE_STRIP strip)
    if(strip)
        set_property(GLOBAL APPEND PROPERTY dialogues_tools "${strip}")
    endif()
    compiler_of("${build}" compiler)
    set_property(GLOBAL APPEND PROPERTY dialogues_compilers "${compiler}")
endfunction()

# The first word of a compiler's target, as x86_64 in x86_64-linux-gnu: the
# processor that a package's programs are for, which the machine the build
# runs on (uname) need not say.
function(target_processor compiler out)
    execute_process(COMMAND "${compiler}" -dumpmachine OUTPUT_VARIABLE machine
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "-.*" "" processor "${machine}")
    set(${out} "${processor}" PARENT_SCOPE)
endfunction()

# The C++ compiler of a build, as CMake found it: a toolchain file's does
# not reach the cache.
function(compiler_of build out)
    include("${build}/CMakeFiles/${CMAKE_VERSION}/CMakeCXXCompiler.cmake")
    set(${out} "${CMAKE_CXX_COMPILER}" PARENT_SCOPE)
endfunction()

# A value from a build's CMakeCache.txt.
function(cached build name out)
    file(STRINGS "${build}/CMakeCache.txt" line REGEX "^${name}:[A-Z]+=")
    string(REGEX REPLACE "^[^=]*=" "" value "${line}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Configures, builds and installs the exported tree into prefix, as a user
# would, for the toolchain file given (none for this machine's compiler), the
# programs stripped as strip.cmake strips them. Sets <name>_build to its
# build folder.
function(build_and_install name prefix)
    set(build "${work}/${name}/build")
    set(log "${logs}/${name}.log")
    fresh("${build}")
    file(REMOVE_RECURSE "${prefix}")
    run("${log}" COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${build}" -G "${GENERATOR}"
        -DCMAKE_BUILD_TYPE=Release -DDIALOGUES_TESTS=OFF ${ARGN})
    run("${log}" COMMAND "${CMAKE_COMMAND}" --build "${build}" --parallel ${jobs})
    run("${log}" COMMAND "${CMAKE_COMMAND}" --install "${build}" --prefix "${prefix}")
    set(${name}_build "${build}" PARENT_SCOPE)
endfunction()

# A binary tarball of the static-pie programs for processor, built with the
# toolchain file given (none for this machine's compiler), with their manual
# pages and documents, and the install that puts them under a prefix and
# records them for its uninstall.
function(binary_tarball processor toolchain)
    set(name "linux-${processor}")
    # This machine's is the compiler the package preset found.
    set(options "-DCMAKE_CXX_COMPILER=${NATIVE_CXX}")
    set(how "built")
    if(toolchain)
        set(options "-DCMAKE_TOOLCHAIN_FILE=${tree}/cmake/${toolchain}.cmake")
        set(how "cross-built")
    endif()
    say("Binary tarball for ${processor} Linux, ${how} (log: ${logs}/${name}.log)")
    set(stage "${work}/${name}/stage")
    set(top "dialogues-${version}-${name}")
    build_and_install(${name} "${stage}/${top}" ${options})
    set(build "${${name}_build}")
    compiler_of("${build}" compiler)
    target_processor("${compiler}" target)
    if(NOT target STREQUAL processor)
        message(FATAL_ERROR "The build for ${name} has a compiler for ${target}: ${compiler}")
    endif()
    cached("${build}" DIALOGUES_CAN_LINK_STATIC_PIE static_pie)
    if(NOT static_pie)
        message(FATAL_ERROR "The binary tarballs hold static-pie programs, and the build in ${build} "
            "does not link them so: see ${logs}/${name}.log. Debian and Ubuntu need the C and "
            "C++ libraries' static parts, which the compiler's package brings.")
    endif()
    built_with("${build}")
    # What the licence asks to go with every copy, and what changed; the
    # install at the top, and the uninstall that it puts beside its manifest.
    file(COPY "${tree}/LICENSE" "${tree}/NEWS" DESTINATION "${stage}/${top}/share/doc/dialogues")
    set(script FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    file(COPY "${tree}/packaging/install" DESTINATION "${stage}/${top}" ${script})
    file(COPY "${tree}/packaging/uninstall" DESTINATION "${stage}/${top}/share/dialogues" ${script})
    pack_tar("${stage}" "${top}" "${BINARY_DIR}/${top}.tar.gz")
    made("${top}.tar.gz")
endfunction()

# The Windows ZIP: the programs, README.txt and LICENSE.txt at its root, so
# that Explorer's Extract All, which makes a folder named after the ZIP,
# gives one folder that holds them.
function(windows_zip)
    set(name windows-x86_64)
    say("Windows ZIP: cross-build, install (log: ${logs}/${name}.log)")
    set(stage "${work}/${name}/stage")
    build_and_install(${name} "${stage}"
        "-DCMAKE_TOOLCHAIN_FILE=${tree}/cmake/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_BINDIR=.)
    built_with("${${name}_build}")
    set(zip "dialogues-${version}-${name}.zip")
    # Every member by name, folders too, in name order. zip keeps the modes
    # it finds, and the folders were made under the umask; it writes each
    # member's time as local time, so in UTC it is the same everywhere.
    file(GLOB_RECURSE members RELATIVE "${stage}" LIST_DIRECTORIES true "${stage}/*")
    list(SORT members)
    foreach(member IN LISTS members)
        if(IS_DIRECTORY "${stage}/${member}")
            file(CHMOD "${stage}/${member}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        endif()
    endforeach()
    execute_process(COMMAND "${TOUCH}" -h -d "@${epoch}" -- ${members}
        WORKING_DIRECTORY "${stage}" COMMAND_ERROR_IS_FATAL ANY)
    list(JOIN members "\n" list)
    file(WRITE "${work}/${name}/members" "${list}\n")
    file(REMOVE "${BINARY_DIR}/${zip}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${ZIP}" -X -9 -q -y "${BINARY_DIR}/${zip}" -@
        INPUT_FILE "${work}/${name}/members"
        WORKING_DIRECTORY "${stage}"
        COMMAND_ERROR_IS_FATAL ANY)
    made("${zip}")
endfunction()

# The Debian package, built by dpkg-buildpackage as a packager builds it, in
# a copy of the tree of its own, which it writes into; the suite runs as it
# builds. Its output, the -dbgsym package of the programs' symbols among it,
# is written beside that copy; the package itself is copied out.
function(debian_package)
    set(log "${logs}/deb.log")
    say("Debian package: dpkg-buildpackage, which runs the suite (log: ${log})")
    set(dir "${work}/deb")
    fresh("${dir}")
    file(COPY "${tree}/" DESTINATION "${dir}/dialogues")
    run("${log}" COMMAND "${DPKG_BUILDPACKAGE}" -us -uc -b -j${jobs}
        WORKING_DIRECTORY "${dir}/dialogues")
    file(GLOB debs RELATIVE "${dir}" "${dir}/dialogues_*.deb")
    list(LENGTH debs count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "dpkg-buildpackage was to make one dialogues_*.deb in ${dir}, and made: ${debs}")
    endif()
    file(COPY "${dir}/${debs}" DESTINATION "${BINARY_DIR}")
    file(GLOB build LIST_DIRECTORIES true "${dir}/dialogues/obj-*")
    built_with("${build}")
    made("${debs}")
endfunction()

# The packages that hold a file, as dpkg-query -S says them, added to the
# list named by out; a file that no package holds is added to unpackaged.
# A path through a symbolic link is asked for as it is resolved too, since
# the link and what it points to may come from two packages, and on a
# system whose /bin and /lib are links into /usr, without /usr.
macro(owner_of file out)
    get_filename_component(resolved "${file}" REALPATH)
    set(asks "${file}" "${resolved}")
    if(resolved MATCHES "^/usr(/(bin|sbin|lib[^/]*)/.*)$")
        list(APPEND asks "${CMAKE_MATCH_1}")
    endif()
    list(REMOVE_DUPLICATES asks)
    set(found "")
    foreach(ask IN LISTS asks)
        execute_process(COMMAND "${DPKG_QUERY}" -S "${ask}" OUTPUT_VARIABLE lines
            RESULT_VARIABLE status ERROR_QUIET)
        if(status EQUAL 0)
            string(REGEX MATCHALL "[^\n]+" lines "${lines}")
            foreach(line IN LISTS lines)
                # "g++-12: /usr/bin/...", "libc6-dev:amd64: /usr/lib/...", or
                # "a, b: /usr/..." for a folder that several hold.
                if(NOT line MATCHES "^diversion " AND line MATCHES "^([^ :]+(:[a-z0-9]+)?(, [^ :]+(:[a-z0-9]+)?)*): ")
                    string(REPLACE ", " ";" names "${CMAKE_MATCH_1}")
                    list(APPEND found ${names})
                endif()
            endforeach()
        endif()
    endforeach()
    if(found)
        list(APPEND ${out} ${found})
    else()
        list(APPEND unpackaged "${file}")
    endif()
endmacro()

# dialogues-VERSION.buildinfo: what built the release, in the manner of a
# Debian .buildinfo, so that a rebuild can be made with the same: the
# package and version of each compiler, the programs it runs, and the C and
# C++ libraries it links, for each build, and of the tools that packed them.
# Nothing in it says where or when.
function(write_buildinfo)
    say("Toolchain record")
    set(packages "")
    set(unpackaged "")
    get_property(compilers GLOBAL PROPERTY dialogues_compilers)
    list(REMOVE_DUPLICATES compilers)
    foreach(compiler IN LISTS compilers)
        owner_of("${compiler}" packages)
        foreach(program cc1plus as ld)
            execute_process(COMMAND "${compiler}" -print-prog-name=${program}
                OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(NOT IS_ABSOLUTE "${path}")
                find_program(path_${program} NAMES "${path}" NO_CACHE)
                set(path "${path_${program}}")
                unset(path_${program})
            endif()
            if(path)
                owner_of("${path}" packages)
            endif()
        endforeach()
        foreach(library libc.a libstdc++.a libgcc.a libc.so libstdc++.so libmsvcrt.a libkernel32.a)
            execute_process(COMMAND "${compiler}" -print-file-name=${library}
                OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
            # A library the compiler does not find comes back as its bare name.
            if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
                owner_of("${path}" packages)
            endif()
        endforeach()
    endforeach()
    get_property(tools GLOBAL PROPERTY dialogues_tools)
    foreach(tool IN LISTS tools ITEMS "${CMAKE_COMMAND}" "${DPKG_BUILDPACKAGE}" "${DPKG_DEB}" "${DH}"
            "${DWZ}" "${TAR}" "${GZIP}" "${ZIP}" "${TOUCH}")
        # One that was not found has no part in the release.
        if(tool)
            owner_of("${tool}" packages)
        endif()
    endforeach()
    list(REMOVE_DUPLICATES packages)
    list(SORT packages)
    set(depends "")
    foreach(package IN LISTS packages)
        execute_process(COMMAND "${DPKG_QUERY}" -W "-f=\${Version}" "${package}"
            OUTPUT_VARIABLE package_version COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND depends "\n ${package} (= ${package_version}),")
    endforeach()
    string(REGEX REPLACE ",$" "" depends "${depends}")
    execute_process(COMMAND "${DPKG}" --print-architecture OUTPUT_VARIABLE architecture
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(text "Format: 1.0\nSource: dialogues\nVersion: ${version}\n")
    string(APPEND text "Build-Architecture: ${architecture}\nInstalled-Build-Depends:${depends}\n")
    if(unpackaged)
        list(SORT unpackaged)
        list(JOIN unpackaged "\n " files)
        string(APPEND text "Unpackaged-Build-Tools:\n ${files}\n")
    endif()
    set(name "dialogues-${version}.buildinfo")
    file(WRITE "${BINARY_DIR}/${name}" "${text}")
    made("${name}")
endfunction()

# The time every member carries, as dpkg-buildpackage gives it too: the
# caller's SOURCE_DATE_EPOCH, or else the date of the changelog's top entry.
macro(set_epoch changelog)
    if("$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    else()
        dialogues_changelog_date("${changelog}" epoch)
    endif()
endmacro()

# ---------------------------------------------------------------------------

execute_process(COMMAND nproc OUTPUT_VARIABLE jobs OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT jobs MATCHES "^[0-9]+$")
    set(jobs 1)
endif()

# The tree. With git, the commit checked out, and a tree that differs from
# it is refused, naming the files, unless UNCOMMITTED asks for the working
# tree's tracked files, whose release then says so in its version.
set(suffix "")
if(GIT)
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
        OUTPUT_VARIABLE changed COMMAND_ERROR_IS_FATAL ANY)
    set(commit HEAD)
    if(changed AND NOT UNCOMMITTED)
        # Each line of git's is two letters of status, a space and the name.
        string(REGEX MATCHALL "[^\n]+" lines "${changed}")
        set(changed "")
        foreach(line IN LISTS lines)
            string(SUBSTRING "${line}" 3 -1 name)
            string(APPEND changed "  ${name}\n")
        endforeach()
        message(FATAL_ERROR "These files differ from the commit checked out in ${SOURCE_DIR}, and a "
            "release is made of a commit:\n${changed}Commit them, or put them aside (git stash), and "
            "build the packages again. To try packaging work not committed, configure with "
            "-DDIALOGUES_PACK_UNCOMMITTED=ON: its packages then say +uncommitted in their version. "
            "Nothing was packed.")
    elseif(changed)
        # A commit of the working tree's tracked files that no branch holds;
        # git wants a name for it, which reaches no package.
        execute_process(COMMAND "${CMAKE_COMMAND}" -E env GIT_AUTHOR_NAME=dialogues
                GIT_AUTHOR_EMAIL=dialogues@invalid GIT_COMMITTER_NAME=dialogues
                GIT_COMMITTER_EMAIL=dialogues@invalid
                "${GIT}" -C "${SOURCE_DIR}" stash create
            OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        set(suffix "+uncommitted")
    endif()
endif()

# Past the refusal, a package made before stays no release of this one,
# whatever happens next.
file(GLOB old "${BINARY_DIR}/dialogues_*.deb" "${BINARY_DIR}/dialogues-*.tar.gz"
    "${BINARY_DIR}/dialogues-*.zip" "${BINARY_DIR}/dialogues-*.buildinfo" "${BINARY_DIR}/SHA256SUMS")
if(old)
    file(REMOVE ${old})
endif()
fresh("${work}")
fresh("${logs}")
set(export "${work}/export")

if(GIT)
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --short=12 ${commit}
        OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(MAKE_DIRECTORY "${export}")
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" archive --format=tar --prefix=tree/ ${commit}
        COMMAND "${TAR}" -x -C "${export}"
        COMMAND_ERROR_IS_FATAL ANY)
    if(suffix)
        set(from "the tracked files of ${SOURCE_DIR} with their changes not committed, by git archive")
    else()
        set(from "the commit ${id}, by git archive")
    endif()
else()
    # Without the build folders: build/, and whichever one holds BINARY_DIR.
    file(RELATIVE_PATH inside "${SOURCE_DIR}" "${BINARY_DIR}")
    string(REGEX REPLACE "/.*" "" inside "${inside}")
    file(GLOB entries RELATIVE "${SOURCE_DIR}" LIST_DIRECTORIES true "${SOURCE_DIR}/*" "${SOURCE_DIR}/.*")
    list(REMOVE_ITEM entries . .. .git build "${inside}")
    list(TRANSFORM entries PREPEND "${SOURCE_DIR}/")
    file(COPY ${entries} DESTINATION "${export}/tree")
    set(from "${SOURCE_DIR}, which is no git checkout, without its build folders")
endif()
# Work not committed is given a version of its own, in the one place every
# package takes it from, so that it shows in each: names, pages, the Debian
# package's version and changelog.
dialogues_changelog_version("${export}/tree/debian/changelog" version)
if(suffix)
    file(READ "${export}/tree/debian/changelog" changelog)
    string(REPLACE "dialogues (${version}) " "dialogues (${version}${suffix}) " changelog "${changelog}")
    file(WRITE "${export}/tree/debian/changelog" "${changelog}")
    set(version "${version}${suffix}")
endif()
set_epoch("${export}/tree/debian/changelog")
set(tree "${work}/dialogues-${version}")
file(RENAME "${export}/tree" "${tree}")
file(REMOVE_RECURSE "${export}")
message(STATUS "dialogues ${version}, from ${from}, in ${tree}")

if(GIT)
    say("Source tarball")
    pack_tar("${work}" "dialogues-${version}" "${BINARY_DIR}/dialogues-${version}.tar.gz")
    made("dialogues-${version}.tar.gz")
else()
    message(STATUS "No source tarball: it is packed from a git checkout, and the one this tree came from is the release's own")
endif()

# The quick builds first, so that a missing cross compiler is named before
# the long one. A binary tarball for this machine's processor, and one for
# aarch64 (arm64), cross-built where this machine is another.
target_processor("${NATIVE_CXX}" native)
binary_tarball(${native} "")
if(NOT native STREQUAL "aarch64")
    binary_tarball(aarch64 aarch64-linux-gnu)
endif()
windows_zip()
debian_package()
write_buildinfo()

get_property(release GLOBAL PROPERTY dialogues_release)
list(SORT release)
set(sums "")
foreach(name IN LISTS release)
    file(SHA256 "${BINARY_DIR}/${name}" sum)
    string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE "${BINARY_DIR}/SHA256SUMS" "${sums}")
message(STATUS "The release, in ${BINARY_DIR}, listed in its SHA256SUMS; the builds' logs in ${logs}")
