cmake_minimum_required(VERSION 3.25)

# Runs the cases natively and as WebAssembly, and fails unless both print the same:
#     cmake -Dnative=<program> -Demulator=<runner> -Dmodule=<program.wasm> -Dseed=<n>
#           -Dcount=<n> -Doutput=<path prefix> -P same_digits.cmake
foreach(build native wasm)
    if(build STREQUAL "native")
        set(command ${native})
    else()
        set(command ${emulator} ${module})
    endif()
    execute_process(COMMAND ${command} ${seed} 0 ${count} OUTPUT_FILE ${output}.${build}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the ${build} run ended with ${result}")
    endif()
endforeach()

file(STRINGS ${output}.native summary REGEX "^cases ")
message(STATUS "seed ${seed}: ${summary}")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${output}.native ${output}.wasm
    RESULT_VARIABLE differ)
if(differ)
    execute_process(COMMAND diff ${output}.native ${output}.wasm OUTPUT_VARIABLE differences)
    string(SUBSTRING "${differences}" 0 4000 differences)
    message(FATAL_ERROR "the native and WebAssembly answers differ:\n${differences}")
endif()
file(SIZE ${output}.native size)
message(STATUS "both builds printed the same ${size} bytes")
file(REMOVE ${output}.native ${output}.wasm)
