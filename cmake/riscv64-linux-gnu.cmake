# Cross-builds 64-bit RISC-V Linux programs (Debian's riscv64) with Debian's
# cross compiler; they run here under qemu-user.
#   Debian and Ubuntu: apt-get install g++-riscv64-linux-gnu qemu-user
set(dialogues_triplet riscv64-linux-gnu)
set(dialogues_processor riscv64)
set(dialogues_qemu qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
