# The kinds of target. Each is made of all the sources below one folder.

# Only headers that never change are precompiled, so editing ours rebuilds no more than it must.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(_add_folder target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;HIDES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_module(<target> <folder> USES <what its headers need> HIDES <what only its sources need>)
function(add_module target folder)
    add_library(${target} STATIC)
    _add_folder(${target} ${folder} ${ARGN})
endfunction()

# embed_texts(<target> <folder> <file to #include>) lists a folder's files as `{"name", "text"},` lines.
function(embed_texts target folder output)
    file(GLOB paths CONFIGURE_DEPENDS ${folder}/*)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${paths})
    set(entries "")
    foreach(path IN LISTS paths)
        cmake_path(GET path FILENAME name)
        file(READ ${path} text)
        string(APPEND entries "{\"${name}\", R\"text(${text})text\"},\n")
    endforeach()
    file(CONFIGURE OUTPUT embedded/${output} CONTENT "@entries@" @ONLY)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded)
endfunction()

# add_program(<target> <main.cpp> <modules>...)
function(add_program target main)
    add_executable(${target} ${main} ${sanitizer_sources})
    target_link_libraries(${target} PRIVATE ${ARGN})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_tests(<target> <folder> USES <modules under test>)
include(GoogleTest)
function(add_tests target folder)
    add_executable(${target} ${sanitizer_sources})
    _add_folder(${target} ${folder} ${ARGN})
    target_link_libraries(${target} PRIVATE test_support)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# Each walkthrough must pass at other frame rates, in Russian, on other screens and with other seeds. CI runs each
# once more in one of these, taken in turn, so that every option is tried by at least two walkthroughs.
set(walkthrough_variants
    "--fps 30 --language ru"
    "--fps 120 --size 1024x768"
    "--fps 30 --size 1600x720"
    "--fps 120 --seed 7")

# add_play_tests(<folder>): each script below it is a test. Walkthroughs may only do what a player can.
function(add_play_tests folder)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.play)
    set(walkthroughs 0)
    foreach(script IN LISTS scripts)
        set(runs "${script}")
        if(script MATCHES "^walkthroughs/")
            list(LENGTH walkthrough_variants count)
            math(EXPR turn "${walkthroughs} % ${count}")
            math(EXPR walkthroughs "${walkthroughs} + 1")
            list(GET walkthrough_variants ${turn} variant)
            set(runs "${script}" "${script} ${variant}")
        endif()
        foreach(run IN LISTS runs)
            separate_arguments(options UNIX_COMMAND "${run}")
            list(POP_FRONT options)
            if(script MATCHES "^walkthroughs/")
                list(PREPEND options --fingers-only)
            endif()
            add_test(NAME ${run} COMMAND playtest ${options} ${folder}/${script})
            # They are the longest tests, so they go first.
            set_tests_properties(${run} PROPERTIES TIMEOUT 900 COST 100)
        endforeach()
    endforeach()
endfunction()
