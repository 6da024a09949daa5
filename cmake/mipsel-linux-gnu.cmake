# Cross-builds 32-bit little-endian MIPS Linux programs (Debian's mipsel)
# with Debian's cross compiler; they run here under qemu-user. They are
# ordinary PIEs, linked dynamically: Debian 12's C library for mipsel
# comes without rcrt1.o, which -static-pie links (cmake/linking.cmake).
#   Debian and Ubuntu: apt-get install g++-mipsel-linux-gnu qemu-user
set(dialogues_triplet mipsel-linux-gnu)
set(dialogues_processor mips)
set(dialogues_qemu qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
