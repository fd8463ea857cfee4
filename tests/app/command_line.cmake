# Runs the program with a command line and checks how it ends:
#
#     cmake -DPROGRAM=<command;...> -DARGUMENTS=<arg;...> -DEXIT_CODE=<n> -DSECONDS=<n>
#           [-DSTDOUT=<regex>] [-DSTDERR=<regex>] -P command_line.cmake
#
# An output without its regex must be empty. The program is stopped after SECONDS, and fails.
# The lists come with escaped separators, so that the test's command line kept each one argument.
string(REPLACE "\\;" ";" PROGRAM "${PROGRAM}")
string(REPLACE "\\;" ";" ARGUMENTS "${ARGUMENTS}")
execute_process(COMMAND ${PROGRAM} ${ARGUMENTS}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${SECONDS})
# Qt's notice of a missing runtime folder is no answer of the program's.
string(REGEX REPLACE "QStandardPaths: XDG_RUNTIME_DIR not set[^\n]*\n" "" err "${err}")
set(faults)
if(NOT "${result}" STREQUAL "${EXIT_CODE}")
    list(APPEND faults "ended with ${result}, not ${EXIT_CODE}")
endif()
foreach(stream out err)
    string(TOUPPER "STD${stream}" expected)
    if(DEFINED ${expected})
        if(NOT "${${stream}}" MATCHES "${${expected}}")
            list(APPEND faults "std${stream} does not match ${${expected}}")
        endif()
    elseif(NOT "${${stream}}" STREQUAL "")
        list(APPEND faults "std${stream} is not empty")
    endif()
endforeach()
if(faults)
    list(JOIN faults "; " faults)
    message(FATAL_ERROR "vornalt ${ARGUMENTS}: ${faults}\nstdout:\n${out}\nstderr:\n${err}")
endif()
