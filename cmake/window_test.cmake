# Registers the window's Qt Test suites for the platform being built:
#
#     vornalt_add_window_test(<name> COMMAND <target> [<arg>...]
#         [ENVIRONMENT <var=value>...] [ENVIRONMENT_MODIFICATION <op>...] [WINDOWS_PLATFORM])
#
# On Linux the suite runs offscreen. For Windows it runs under Wine, headless on the minimal
# platform (Wine passes no QT_* variable, so the platform is an argument), and with
# WINDOWS_PLATFORM a second time as <name>_windows on the windows platform under Xvfb, where Wine
# draws through its GDI. A suite that cannot run under Wine is named beforehand with
#
#     vornalt_skip_under_wine(<name> "<reason>")
#
# and reported as skipped with its reason.
include_guard(GLOBAL)

if(VORNALT_UNDER_WINE)
    add_test(NAME wine_display_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start-display)
    add_test(NAME wine_display_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop-display)
    set_tests_properties(wine_display_start PROPERTIES FIXTURES_SETUP wine_display)
    set_tests_properties(wine_display_stop PROPERTIES FIXTURES_CLEANUP wine_display)
endif()

function(vornalt_skip_under_wine name reason)
    set_property(GLOBAL PROPERTY vornalt_wine_skip_${name} "${reason}")
endfunction()

function(vornalt_add_window_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWS_PLATFORM" ""
        "COMMAND;ENVIRONMENT;ENVIRONMENT_MODIFICATION")
    set(runs ${name})
    if(NOT WIN32)
        add_test(NAME ${name} COMMAND ${arg_COMMAND})
        list(PREPEND arg_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    else()
        get_property(skip GLOBAL PROPERTY vornalt_wine_skip_${name})
        if(skip)
            add_test(NAME ${name} COMMAND sh -c "echo \"skipped under Wine: $1\"; exit 77" sh
                     "${skip}")
            set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
            return()
        endif()
        list(GET arg_COMMAND 0 target)
        get_target_property(imported ${target} vornalt_minimal_imported)
        if(NOT imported)
            qt_import_plugins(${target} INCLUDE Qt6::QMinimalIntegrationPlugin
                              EXCLUDE_BY_TYPE imageformats)
            set_target_properties(${target} PROPERTIES vornalt_minimal_imported ON)
        endif()
        # enable_fonts: Windows' own font database, as on the windows platform.
        add_test(NAME ${name} COMMAND ${arg_COMMAND} -platform minimal:enable_fonts)
        if(arg_WINDOWS_PLATFORM)
            add_test(NAME ${name}_windows COMMAND ${arg_COMMAND})
            # Every suite's windows share one display without a window manager, where each
            # window shown takes the focus from the others: one suite at a time on it.
            set_tests_properties(${name}_windows PROPERTIES
                ENVIRONMENT VORNALT_WINE_DISPLAY=1 FIXTURES_REQUIRED wine_display
                RESOURCE_LOCK wine_display_focus)
            list(APPEND runs ${name}_windows)
        endif()
    endif()
    foreach(run IN LISTS runs)
        if(arg_ENVIRONMENT)
            set_property(TEST ${run} APPEND PROPERTY ENVIRONMENT ${arg_ENVIRONMENT})
        endif()
        if(arg_ENVIRONMENT_MODIFICATION)
            set_property(TEST ${run} PROPERTY ENVIRONMENT_MODIFICATION
                ${arg_ENVIRONMENT_MODIFICATION})
        endif()
    endforeach()
endfunction()
