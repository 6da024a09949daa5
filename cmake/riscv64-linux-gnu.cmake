# Cross-builds 64-bit RISC-V Linux programs (Debian's riscv64) with Debian's
# cross compiler; they run here under qemu-user. They are ordinary PIEs,
# linked dynamically: Debian 12's C library for riscv64 comes without
# rcrt1.o, which -static-pie links (cmake/linking.cmake).
#   Debian and Ubuntu: apt-get install g++-riscv64-linux-gnu qemu-user
set(dialogues_triplet riscv64-linux-gnu)
set(dialogues_processor riscv64)
set(dialogues_qemu qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
