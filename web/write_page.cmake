# Runs the page generator (under the emulator, when cross-built) and keeps what it writes:
#     cmake -D EMULATOR=... -D PROGRAM=... -D PART=html|css -D OUTPUT=file -P write_page.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${PART}
    OUTPUT_FILE ${OUTPUT}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "${PROGRAM} ${PART}: ${result}")
endif()
