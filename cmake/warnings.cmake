# The compiler's warnings on the project's own targets, and with VORNALT_WERROR as errors (the CI
# presets turn it on). Not through add_compile_options: that would reach the third-party code
# built beside ours (GoogleTest's sources in the Windows build), whose warnings are not ours to
# fix. Called once, at the end of the top-level CMakeLists.txt, it covers every target defined
# under the source tree, so a new target needs nothing of its own.
include_guard(GLOBAL)

option(VORNALT_WERROR "Treat compiler warnings in the project's own targets as errors" OFF)

set(vornaltWarnings -Wall -Wextra -Wpedantic $<$<BOOL:${VORNALT_WERROR}>:-Werror>)
# GCC 12 at -O3 (the Release configuration) takes the assignment of a one-character literal to a
# std::string for an overlapping copy of 2^63 bytes (its bug 105329): with -Werror the Windows
# build would fail. Only there, as clang-tidy reads the other builds' flags and knows no such
# option.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    list(APPEND vornaltWarnings $<$<CONFIG:Release>:-Wno-restrict>)
endif()

function(vornalt_add_warnings directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            target_compile_options(${target} PRIVATE ${vornaltWarnings})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdirectory} NORMALIZE ours)
        if(ours)
            vornalt_add_warnings(${subdirectory})
        endif()
    endforeach()
endfunction()
