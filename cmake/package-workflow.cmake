# The package workflow's release, which the build tree owns: made by
# packaging/release in a new folder of the tree, and only once it is whole
# put in place of the earlier one, which is then removed. Run by the
# target packages as
#
#   cmake -DSOURCE=DIR -DTREE=DIR -DRELEASE_DIR=DIR -DPACK_UNCOMMITTED=ON|OFF
#         -DMAKES_OWN=ON|OFF -P cmake/package-workflow.cmake
#
# TREE is the build tree, RELEASE_DIR the workflow's release folder
# (build/package), PACK_UNCOMMITTED packaging/export's
# DIALOGUES_PACK_UNCOMMITTED, and MAKES_OWN ON where a make runs this, whose
# own MAKEFLAGS, MAKELEVEL and MFLAGS are no caller's to be named. A run
# killed outright leaves TREE/next, which the next run replaces, and at
# most packaging/release's staging folder beside it.
include(${CMAKE_CURRENT_LIST_DIR}/package-lock.cmake)
dialogues_package_lock(${TREE})

set(next ${TREE}/next)
set(earlier ${TREE}/earlier)
# Never through a mount, which file(REMOVE_RECURSE) would go into.
function(remove_tree)
    execute_process(COMMAND ${SOURCE}/packaging/remove-tree ${ARGN} RESULT_VARIABLE removed)
    if(NOT removed EQUAL 0)
        message(FATAL_ERROR "release: ${ARGN} could not be removed (said above)")
    endif()
endfunction()
remove_tree(${next} ${earlier})
set(makes_own "")
if(MAKES_OWN)
    set(makes_own --unset=MAKEFLAGS --unset=MAKELEVEL --unset=MFLAGS)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${makes_own} DIALOGUES_PACK_UNCOMMITTED=${PACK_UNCOMMITTED}
        ${SOURCE}/packaging/release -- ${next}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    # packaging/release has said why, and that it made nothing.
    message(FATAL_ERROR "release: failed; ${RELEASE_DIR} is as it was")
endif()
if(EXISTS ${RELEASE_DIR} OR IS_SYMLINK ${RELEASE_DIR})
    file(RENAME ${RELEASE_DIR} ${earlier} RESULT rename)
    if(NOT rename EQUAL 0)
        message(FATAL_ERROR "release: the earlier release, ${RELEASE_DIR}, could not be moved aside "
            "(${rename}); the new one is in ${next}")
    endif()
endif()
file(RENAME ${next} ${RELEASE_DIR} RESULT rename)
if(NOT rename EQUAL 0)
    message(FATAL_ERROR "release: ${next} could not be renamed ${RELEASE_DIR} (${rename}); "
        "the earlier release is in ${earlier}")
endif()
remove_tree(${earlier})
message("release: ${RELEASE_DIR} holds the release")
