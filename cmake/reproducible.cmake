# The same bytes from every build of a commit, wherever, whenever and by whomever it is built.
#
# Every time a build writes into what it makes (the PE header's link time, the times Qt's
# resource compiler stores, the copyright year, the packages' file times) is SOURCE_DATE_EPOCH:
# the caller's, or else the time of the last commit, or, outside a git checkout, the time of
# this file. The value is set in the environment of configure (string(TIMESTAMP) reads it), of
# every link and custom command (the linker and rcc read it) and of cpack.

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(VORNALT_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE VORNALT_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE gitStatus ERROR_QUIET)
        # A commit or a checkout moves HEAD's log: the next build configures again and takes
        # the new time.
        execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute
                --git-path logs/HEAD
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE headLog OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(EXISTS "${headLog}")
            set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
                CMAKE_CONFIGURE_DEPENDS ${headLog})
        endif()
    endif()
    if(NOT VORNALT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        file(TIMESTAMP ${CMAKE_CURRENT_LIST_FILE} VORNALT_SOURCE_DATE_EPOCH "%s" UTC)
    endif()
endif()
if(NOT VORNALT_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${VORNALT_SOURCE_DATE_EPOCH}\", not a number")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${VORNALT_SOURCE_DATE_EPOCH})
message(STATUS "SOURCE_DATE_EPOCH: ${VORNALT_SOURCE_DATE_EPOCH}")

set(withEpoch "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VORNALT_SOURCE_DATE_EPOCH}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK ${withEpoch})
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM ${withEpoch})

# Before include(CPack): the packages take their times from the same epoch, and the files they
# hold their modes from their kind (folders and programs 755, the rest 644), not from the umask
# of whoever built them.
macro(vornalt_reproducible_cpack)
    set(CPACK_VORNALT_SOURCE_DATE_EPOCH ${VORNALT_SOURCE_DATE_EPOCH})
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_reproducible.cmake)
    set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack_normalize_stage.cmake)
    set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack_normalize_package.cmake)
    set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endmacro()

# What ships is built as Release or MinSizeRel: there the source and build folders are mapped out
# of the binaries (assertions' file names, debug information), so that where it was built leaves
# no trace. The other builds keep the full paths a debugger looks for.
add_compile_options("$<$<CONFIG:Release,MinSizeRel>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>"
    "$<$<CONFIG:Release,MinSizeRel>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>")
