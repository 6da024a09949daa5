# Builds with Clang and its own C++ library, libc++, as on macOS.
#   Debian and Ubuntu: apt-get install clang libc++-dev libc++abi-dev
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
