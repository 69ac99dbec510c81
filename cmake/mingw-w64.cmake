# Cross-building for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix): the
# POSIX thread model, so that std::thread and its kin work, and everything linked statically, so
# that the .exe needs no DLL beside it. Used by `make windows` and scripts/windows-deps.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VESTREL_MINGW_HOST x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${VESTREL_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VESTREL_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${VESTREL_MINGW_HOST}-windres)

# Libraries and headers of the target only (MinGW's own and, when VESTREL_WINDOWS_PREFIX names
# it, the folder scripts/windows-deps installs into); programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${VESTREL_MINGW_HOST} ${VESTREL_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# A release .exe without its symbol table: half the size, and nothing reads the symbols.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
