# Cross-builds s390x Linux programs (Debian's s390x) with Debian's cross compiler;
# they run here under qemu-user. They are ordinary PIEs, linked dynamically:
# Debian 12's C library for s390x (glibc 2.36) comes without rcrt1.o, the
# start file of a static-pie, so -static-pie does not link, as
# cmake/linking.cmake finds when configuring; -static alone would give up
# position independence.
#   Debian and Ubuntu: apt-get install g++-s390x-linux-gnu qemu-user
set(dialogues_triplet s390x-linux-gnu)
set(dialogues_processor s390x)
set(dialogues_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
