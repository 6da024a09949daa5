# One package workflow at a time in a build tree: its configure and its
# build each hold the tree's lock until they end, and a second one, of
# either, is refused at once, naming the holder, before it detects a
# compiler or writes a file of the first's. Included by CMakeLists.txt
# before project() and by cmake/package-workflow.cmake, as
#
#   include(cmake/package-lock.cmake)
#   dialogues_package_lock(BUILD_TREE)
function(dialogues_package_lock tree)
    file(MAKE_DIRECTORY ${tree})
    file(LOCK ${tree}/package.lock GUARD PROCESS TIMEOUT 0 RESULT_VARIABLE locked)
    if(NOT locked EQUAL 0)
        set(owner "")
        if(EXISTS ${tree}/package.owner)
            file(READ ${tree}/package.owner owner)
            string(STRIP "${owner}" owner)
            set(owner " (${owner})")
        endif()
        message(NOTICE "release: another package workflow is running in ${tree}${owner}: "
            "one at a time for one build tree")
        message(FATAL_ERROR "another package workflow is running (above)")
    endif()
    # The shell's parent is this CMake.
    execute_process(COMMAND sh -c "echo $PPID" OUTPUT_VARIABLE pid OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(TIMESTAMP now "%Y-%m-%d %H:%M:%S UTC" UTC)
    file(WRITE ${tree}/package.owner "pid ${pid}, started ${now}")
endfunction()
