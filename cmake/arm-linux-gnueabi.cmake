# Cross-builds 32-bit ARM Linux programs with the soft-float ABI (Debian's
# armel) with Debian's cross compiler; they run here under qemu-user.
#   Debian and Ubuntu: apt-get install g++-arm-linux-gnueabi qemu-user
set(dialogues_triplet arm-linux-gnueabi)
set(dialogues_processor armv5tel)
set(dialogues_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
