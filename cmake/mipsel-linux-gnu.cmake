# Cross-builds 32-bit little-endian MIPS Linux programs (Debian's mipsel)
# with Debian's cross compiler; they run here under qemu-user.
#   Debian and Ubuntu: apt-get install g++-mipsel-linux-gnu qemu-user
set(dialogues_triplet mipsel-linux-gnu)
set(dialogues_processor mips)
set(dialogues_qemu qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
