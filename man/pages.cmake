# The manual pages, their version filled in, asked anew at every build as
# git's GIT-VERSION-GEN asks it, so that a change made since configuring
# shows in the footers; a page whose text is the same is left as it is. Run
# by the build as
#
#   cmake -DPAGES=NAME;... -DFROM=DIR -DTO=DIR -DFROM_CHANGELOG=ON|OFF -P man/pages.cmake
cmake_minimum_required(VERSION 3.25)
set(DIALOGUES_VERSION_FROM_CHANGELOG ${FROM_CHANGELOG})
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/version.cmake)
dialogues_version(DIALOGUES_VERSION)
foreach(page IN LISTS PAGES)
    configure_file(${FROM}/${page}.1 ${TO}/${page}.1 @ONLY)
endforeach()
