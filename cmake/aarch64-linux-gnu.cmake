# Cross-builds aarch64 Linux programs (Debian's arm64) with Debian's cross
# compiler; they run here under qemu-user.
#   Debian and Ubuntu: apt-get install g++-aarch64-linux-gnu qemu-user
set(dialogues_triplet aarch64-linux-gnu)
set(dialogues_processor aarch64)
set(dialogues_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
