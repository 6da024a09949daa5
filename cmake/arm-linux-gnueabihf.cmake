# Cross-builds 32-bit ARM Linux programs with the hard-float ABI (Debian's
# armhf) with Debian's cross compiler; they run here under qemu-user.
#   Debian and Ubuntu: apt-get install g++-arm-linux-gnueabihf qemu-user
set(dialogues_triplet arm-linux-gnueabihf)
set(dialogues_processor armv7l)
set(dialogues_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
