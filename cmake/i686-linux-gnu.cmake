# Cross-builds i686 Linux programs (Debian's i386) with Debian's cross
# compiler; an x86-64 Linux runs them itself.
#   Debian and Ubuntu: apt-get install g++-i686-linux-gnu
set(dialogues_triplet i686-linux-gnu)
set(dialogues_processor i686)
set(dialogues_qemu "")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
