# The WebAssembly build (the web preset): the core, the window's description and the module's
# exports, with the core's own test suites run under node's WASI.

set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wasi-run)

# The core's tests are built from Debian's GoogleTest sources for wasm32. WASI has no threads,
# and neither dup() for stream redirection nor fork() for death tests; libc++ for wasm32 has no
# exceptions.
if(BUILD_TESTING)
    set(INSTALL_GTEST OFF)
    set(BUILD_GMOCK OFF)
    set(gtest_disable_pthreads ON)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    target_compile_definitions(gtest PUBLIC GTEST_HAS_EXCEPTIONS=0 GTEST_HAS_STREAM_REDIRECTION=0
        GTEST_HAS_POSIX_RE=0)
    # GoogleTest asks for -fexceptions itself.
    foreach(library gtest gtest_main)
        target_compile_options(${library} PRIVATE -fno-exceptions -Wno-character-conversion)
    endforeach()
    include(GoogleTest)
endif()
