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
import_library(ebur128 libebur128)
import_library(fmt fmt)
import_library(freetype freetype2)
import_library(gles glesv2)
import_library(gtest gmock gtest_main)
import_library(openal openal)
import_library(sdl sdl2)
import_library(stb stb)
import_library(tinygltf tinygltf)
import_library(yaml yaml-0.1)
# A recognizer of US English speech, which tests what the bake made of Martin's lines. The bake and its tests
# run only where they are built, and the armhf sysroot has neither.
if(NOT CMAKE_CROSSCOMPILING)
    import_library(pocketsphinx pocketsphinx)
    # Its description names a folder of headers that Debian moved under the machine's architecture.
    get_target_property(folders lib::pocketsphinx INTERFACE_INCLUDE_DIRECTORIES)
    list(FILTER folders EXCLUDE REGEX "^/usr/include/sphinxbase$")
    set_target_properties(lib::pocketsphinx PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${folders}")
    pkg_get_variable(pocketsphinx_models pocketsphinx modeldir)
endif()

# Recast and Detour come without a description for CMake or pkg-config.
find_path(recast_headers Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
function(import_recast name)
    add_library(lib::${name} INTERFACE IMPORTED)
    target_include_directories(lib::${name} INTERFACE ${recast_headers})
    foreach(library IN LISTS ARGN)
        find_library(${library}_file ${library} REQUIRED)
        target_link_libraries(lib::${name} INTERFACE ${${library}_file})
    endforeach()
endfunction()

import_recast(detour DetourCrowd Detour)
import_recast(recast Recast Detour)
