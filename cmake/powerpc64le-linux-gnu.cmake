# Cross-builds 64-bit little-endian POWER Linux programs (Debian's ppc64el)
# with Debian's cross compiler; they run here under qemu-user.
#   Debian and Ubuntu: apt-get install g++-powerpc64le-linux-gnu qemu-user
set(dialogues_triplet powerpc64le-linux-gnu)
set(dialogues_processor ppc64le)
set(dialogues_qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
