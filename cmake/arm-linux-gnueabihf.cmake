# Cross-builds 32-bit ARM Linux programs with the hard-float ABI (Debian's
# armhf) with Debian's cross compiler; they run here under qemu-user. They
# are ordinary PIEs, linked dynamically: Debian 12's C library for armhf
# comes without rcrt1.o, which -static-pie links (cmake/linking.cmake).
#   Debian and Ubuntu: apt-get install g++-arm-linux-gnueabihf qemu-user
set(dialogues_triplet arm-linux-gnueabihf)
set(dialogues_processor armv7l)
set(dialogues_qemu qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
