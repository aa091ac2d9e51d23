# Cross-building for 32-bit Arm phones (armhf) with Debian's arm-linux-gnueabihf g++, against a sysroot of
# Debian's armhf packages that scripts/armhf unpacks. Programs and tests then run under qemu-arm.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

if(NOT VASKOR_SYSROOT)
    set(VASKOR_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/armhf-sysroot)
endif()
cmake_path(ABSOLUTE_PATH VASKOR_SYSROOT NORMALIZE)
if(NOT EXISTS ${VASKOR_SYSROOT}/usr/include)
    message(FATAL_ERROR "There is no armhf sysroot in ${VASKOR_SYSROOT}: scripts/armhf makes it")
endif()
set(CMAKE_SYSROOT ${VASKOR_SYSROOT})
# g++ notes that some arguments pass differently from g++ 6 and older; everything here is built by one compiler.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

# Headers, libraries and packages come from the sysroot alone; programs that the build runs, from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${VASKOR_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${VASKOR_SYSROOT}/usr/lib/arm-linux-gnueabihf/pkgconfig:${VASKOR_SYSROOT}/usr/share/pkgconfig)

# ctest, and the listing of each test binary's cases, run the armhf programs through this.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L ${VASKOR_SYSROOT})
