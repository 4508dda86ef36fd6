# Cross build for 64-bit ARM Linux (aarch64), the processor of the phones the
# game is made for: Debian's cross compiler (g++-aarch64-linux-gnu) against
# the arm64 libraries that scripts/arm64-sysroot unpacks into
# build/arm64-sysroot, and every program of the build (the sprite tool, the
# test executables) run through qemu-aarch64-static. scripts/test-arm64 does
# all of it; SANDBOX_ARM64_SYSROOT names another sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(DEFINED ENV{SANDBOX_ARM64_SYSROOT})
  set(CMAKE_SYSROOT $ENV{SANDBOX_ARM64_SYSROOT})
else()
  get_filename_component(CMAKE_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot ABSOLUTE)
endif()
if(NOT EXISTS ${CMAKE_SYSROOT}/usr/include/SDL2/SDL.h)
  message(FATAL_ERROR "${CMAKE_SYSROOT} holds no arm64 libraries: run scripts/arm64-sysroot")
endif()

# Libraries, headers and CMake packages come from the sysroot only; the
# programs the build runs on this machine (pkg-config, java) from here.
set(CMAKE_FIND_ROOT_PATH ${CMAKE_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${CMAKE_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
  "${CMAKE_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")

# qemu looks up the program's loader and every absolute path it opens in the
# sysroot first, so the arm64 libraries, Mesa's drivers among them, load.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${CMAKE_SYSROOT})
