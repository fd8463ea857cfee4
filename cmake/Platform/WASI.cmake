# The WebAssembly System Interface as a CMake platform: static libraries only, and programs that
# are .wasm modules, run by the crosscompiling emulator.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
