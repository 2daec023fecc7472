# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DAZHE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DAZHE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DAZHE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${DAZHE_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${DAZHE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Every function and datum in its own section, so that the linker can drop
# what the program never reaches; the exe links the C and C++ runtimes and
# winpthreads in, so it needs no DLL beyond Windows' own.
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--gc-sections")
