# Cross-builds 64-bit little-endian MIPS Linux programs (Debian's mips64el)
# with Debian's cross compiler; they run here under qemu-user.
#   Debian and Ubuntu: apt-get install g++-mips64el-linux-gnuabi64 qemu-user
set(dialogues_triplet mips64el-linux-gnuabi64)
set(dialogues_processor mips64)
set(dialogues_qemu qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
