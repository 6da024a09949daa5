# Cross-builds s390x Linux programs (Debian's s390x) with Debian's cross
# compiler; they run here under qemu-user.
#   Debian and Ubuntu: apt-get install g++-s390x-linux-gnu qemu-user
set(dialogues_triplet s390x-linux-gnu)
set(dialogues_processor s390x)
set(dialogues_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
