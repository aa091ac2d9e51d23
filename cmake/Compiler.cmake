# Language, warnings and sanitizers, the same for every target.

option(VASKOR_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wshadow=local -Werror)
# Tables of designated initialisers leave their defaults out on purpose.
add_compile_options(-Wno-missing-field-initializers)
# g++ 12 sees overlapping copies inside std::string that are not there.
add_compile_options(-Wno-restrict)
# Fused multiply-adds would make a run depend on the processor.
add_compile_options(-ffp-contract=off)
# 32-bit Arm opens and measures files of 2 GiB and more too, so that one in the data folder is set aside and
# not left in the way.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_compile_definitions(_FILE_OFFSET_BITS=64)
endif()

if(VASKOR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # The instrumented standard library trips g++'s search for uninitialised values.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    set(sanitizer_sources ${CMAKE_CURRENT_LIST_DIR}/KeepLibrariesLoaded.cpp)
endif()
