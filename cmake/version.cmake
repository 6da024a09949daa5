# The version of a release, as packaging/version reads it from the top
# entry of debian/changelog, the one place that says it, so that CMake, the
# packages and dpkg-buildpackage agree.

# The upstream version: the three numbers, and the marks that the package
# workflow writes after them for a commit that is not the release's.
function(dialogues_changelog_version changelog out)
    execute_process(COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/version --changelog ${changelog} --upstream
        OUTPUT_VARIABLE version ERROR_VARIABLE error RESULT_VARIABLE status
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${error}")
    endif()
    set(${out} ${version} PARENT_SCOPE)
endfunction()
