# Cross-compiles for WebAssembly with Debian's clang-22, against wasi-libc and LLVM's libc++ for
# wasm32, whose headers and libraries Debian installs where clang looks for the wasm32-wasi
# target. No Emscripten: the module's few imports are WASI's.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# Platform/WASI.cmake, which this CMake does not ship.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

set(CMAKE_C_COMPILER clang-22)
set(CMAKE_CXX_COMPILER clang++-22)
# clang-22 calls this triple deprecated in favour of wasm32-wasip1, for which Debian has no
# sysroot; the driver's warning is in the -Wdeprecated group, so the group is off and its
# deprecated-declarations part back on.
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_C_FLAGS_INIT "-Wno-deprecated -Wdeprecated-declarations")
# Nothing in the core throws: without exceptions the module is smaller, and libc++ for wasm32
# is built without them.
set(CMAKE_CXX_FLAGS_INIT "-Wno-deprecated -Wdeprecated-declarations -fno-exceptions")
set(CMAKE_AR llvm-ar-22 CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib-22 CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi /usr/include/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
