# Every library is a Debian package (see packages.txt). Each becomes a target named lib::<name>.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Headers are found on the system's include path or as system headers, so that their warnings stay theirs,
# and no compile definition leaks out, so that one precompiled header fits every target.
function(import_library name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(lib::${name} INTERFACE IMPORTED)
    target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

import_library(bullet bullet)
import_library(fmt fmt)
import_library(freetype freetype2)
import_library(gles glesv2)
import_library(gtest gmock gtest_main)
import_library(openal openal)
import_library(sdl sdl2)
import_library(stb stb)
import_library(tinygltf tinygltf)
import_library(yaml yaml-0.1)
