# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the POSIX
# thread model, which the C++ standard library's threads and mutexes need).
# Used to build Qt for Windows; the program itself is configured through
# the cross-built Qt's qt-cmake, which chains to this file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QVX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QVX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QVX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QVX_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${QVX_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${QVX_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_STRIP ${QVX_MINGW_TRIPLE}-strip CACHE FILEPATH "")

# Headers and libraries come from the MinGW-w64 root (and, once installed,
# from Qt's prefix, which Qt's own toolchain file adds); programs run on the
# build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${QVX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
